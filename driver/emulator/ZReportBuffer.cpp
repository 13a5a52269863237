/*
 * Saves the buffered report lines as a JSON string array under "lines" and restores them from it.
 */
#include "ZReportBuffer.h"

#include <QJsonArray>

QJsonObject ZReportBuffer::toJson() const
{
    return {{QStringLiteral("lines"), QJsonArray::fromStringList(FLines)}};
}

void ZReportBuffer::fromJson(const QJsonObject &json)
{
    // Cleared first, so loading replaces the lines rather than appending to them.
    FLines.clear();
    for (const QJsonValue &line : StoredRecord::array(json, "lines"))
        FLines.append(StoredRecord::text(line, "lines"));
}
