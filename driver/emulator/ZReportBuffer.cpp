#include "ZReportBuffer.h"

#include <QJsonArray>

QJsonObject ZReportBuffer::toJson() const
{
    return {{QStringLiteral("lines"), QJsonArray::fromStringList(FLines)}};
}

void ZReportBuffer::fromJson(const QJsonObject &json)
{
    FLines.clear();
    for (const QJsonValue &line : json.value(QStringLiteral("lines")).toArray())
        FLines.append(line.toString());
}
