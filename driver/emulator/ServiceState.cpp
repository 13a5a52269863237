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
            {QStringLiteral("authKeyDigest"), QString::fromLatin1(FAuthKeyDigest.toHex())},
            {QStringLiteral("okpKeysUpdated"), FOkpKeysUpdated},
            {QStringLiteral("ethernet100Mbit"), FEthernet100Mbit}};
}

void ServiceState::fromJson(const QJsonObject &json)
{
    // A century either way is far beyond any clock a register accepts.
    constexpr qint64 Century = 100LL * 366 * 24 * 3600;
    FClockOffset = StoredRecord::integer(json, "clockOffset", -Century, Century);
    FPendingDate = StoredRecord::date(json, "pendingDate");
    FAuthKeyDigest = StoredRecord::hex(json, "authKeyDigest");
    // Records written before these settings existed lack them: the register's defaults hold.
    FOkpKeysUpdated = json.contains(QStringLiteral("okpKeysUpdated")) && StoredRecord::boolean(json, "okpKeysUpdated");
    FEthernet100Mbit = json.contains(QStringLiteral("ethernet100Mbit")) && StoredRecord::boolean(json, "ethernet100Mbit");
}
