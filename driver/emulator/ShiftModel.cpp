#include "ShiftModel.h"

void ShiftModel::open(const QDateTime &now)
{
    FOpen = true;
    ++FNumber;
    FOpenedAt = now;
}

QJsonObject ShiftModel::toJson() const
{
    return {{QStringLiteral("open"), FOpen},
            {QStringLiteral("number"), FNumber},
            {QStringLiteral("openedAt"), FOpenedAt.toString(Qt::ISODate)}};
}

void ShiftModel::fromJson(const QJsonObject &json)
{
    FOpen = json.value(QStringLiteral("open")).toBool();
    FNumber = json.value(QStringLiteral("number")).toInt();
    FOpenedAt = QDateTime::fromString(json.value(QStringLiteral("openedAt")).toString(), Qt::ISODate);
}
