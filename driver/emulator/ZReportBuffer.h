#pragma once

#include <QJsonObject>
#include <QStringList>

// A shift-closing report taken into the register's memory instead of onto paper, until it is printed.
class ZReportBuffer final
{
public:
    bool isEmpty() const { return FLines.isEmpty(); }
    const QStringList &lines() const { return FLines; }
    void store(const QStringList &lines) { FLines = lines; }
    void clear() { FLines.clear(); }

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &json);

private:
    QStringList FLines;
};
