#include "ServiceState.h"

#include <QCryptographicHash>

void ServiceState::setAuthKey(const QByteArray &key)
{
    FAuthKeyDigest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    touch();
}

QJsonObject ServiceState::toJson() const
{
    return {{QStringLiteral("clockOffset"), FClockOffset},
            {QStringLiteral("pendingDate"), FPendingDate.toString(Qt::ISODate)},
            {QStringLiteral("authKeyDigest"), QString::fromLatin1(FAuthKeyDigest.toHex())}};
}

void ServiceState::fromJson(const QJsonObject &json)
{
    // A century either way is far beyond any clock a register accepts.
    constexpr qint64 Century = 100LL * 366 * 24 * 3600;
    FClockOffset = StoredRecord::integer(json, "clockOffset", -Century, Century);
    FPendingDate = StoredRecord::date(json, "pendingDate");
    FAuthKeyDigest = StoredRecord::hex(json, "authKeyDigest");
}
