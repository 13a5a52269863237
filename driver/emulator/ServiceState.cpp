#include "ServiceState.h"

#include <QCryptographicHash>

void ServiceState::setAuthKey(const QByteArray &key)
{
    FAuthKeyDigest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
}

QJsonObject ServiceState::toJson() const
{
    return {{QStringLiteral("clockOffset"), FClockOffset},
            {QStringLiteral("pendingDate"), FPendingDate.toString(Qt::ISODate)},
            {QStringLiteral("authKeyDigest"), QString::fromLatin1(FAuthKeyDigest.toHex())}};
}

void ServiceState::fromJson(const QJsonObject &json)
{
    FClockOffset = json.value(QStringLiteral("clockOffset")).toInteger();
    FPendingDate = QDate::fromString(json.value(QStringLiteral("pendingDate")).toString(), Qt::ISODate);
    FAuthKeyDigest = QByteArray::fromHex(json.value(QStringLiteral("authKeyDigest")).toString().toLatin1());
}
