#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QDateTime>
#include <QJsonObject>

// The register's shift: open or closed, its number and when it was opened (the 24-hour limit).
class ShiftModel final : public StatePart
{
public:
    bool isOpen() const { return FOpen; }
    // The number of the open shift, or of the last closed one.
    int number() const { return FNumber; }
    QDateTime openedAt() const { return FOpenedAt; }
    bool isOver24Hours(const QDateTime &now) const { return FOpen && FOpenedAt.secsTo(now) >= 24 * 3600; }

    // Throws EAccumulationOverflow, the shift left closed, when the number has reached its last.
    void open(const QDateTime &now);
    void close() { FOpen = false; touch(); }

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    bool FOpen = false;
    int FNumber = 0;
    QDateTime FOpenedAt;
};
