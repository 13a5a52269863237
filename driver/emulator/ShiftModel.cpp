/*
 * Opens a shift under the next number and stamps its start, and saves the shift to JSON and reads
 * it back, with the number bounded to 0..MaxShiftNumber.
 */
#include "ShiftModel.h"

#include "driver/emulator/RegisterLimits.h"

void ShiftModel::open(const QDateTime &now)
{
    // This runs first, so a throw from it leaves the shift as it was.
    FNumber = RegisterLimits::incremented(FNumber, RegisterLimits::MaxShiftNumber);
    FOpen = true;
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
    FNumber = static_cast<int>(StoredRecord::integer(json, "number", 0, RegisterLimits::MaxShiftNumber));
    FOpenedAt = StoredRecord::dateTime(json, "openedAt");
}
