#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QJsonObject>
#include <QStringList>

// A shift-closing report taken into the register's memory instead of onto paper, until it is printed.
class ZReportBuffer final : public StatePart
{
public:
    bool isEmpty() const { return FLines.isEmpty(); }
    const QStringList &lines() const { return FLines; }
    void store(const QStringList &lines) { FLines = lines; touch(); }
    void clear() { FLines.clear(); touch(); }

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    QStringList FLines;
};
