#include "ShiftModel.h"

#include <climits>

void ShiftModel::open(const QDateTime &now)
{
    FOpen = true;
    ++FNumber;
    FOpenedAt = now;
    touch();
}

QJsonObject ShiftModel::toJson() const
{
    return {{QStringLiteral("open"), FOpen},
            {QStringLiteral("number"), FNumber},
            {QStringLiteral("openedAt"), StoredRecord::isoText(FOpenedAt)}};
}

void ShiftModel::fromJson(const QJsonObject &json)
{
    FOpen = StoredRecord::boolean(json, "open");
    FNumber = static_cast<int>(StoredRecord::integer(json, "number", 0, INT_MAX));
    FOpenedAt = StoredRecord::dateTime(json, "openedAt");
}
