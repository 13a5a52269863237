#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>

// The register's service settings: its clock against the host's, the date waiting for confirmation, and
// the authorization key (kept only as a digest: the register never hands it back).
class ServiceState final : public StatePart
{
public:
    qint64 clockOffset() const { return FClockOffset; }
    void setClockOffset(qint64 seconds) { FClockOffset = seconds; touch(); }

    QDate pendingDate() const { return FPendingDate; }
    void setPendingDate(const QDate &date) { FPendingDate = date; touch(); }

    bool hasAuthKey() const { return !FAuthKeyDigest.isEmpty(); }
    void setAuthKey(const QByteArray &key);
    void clearAuthKey() { FAuthKeyDigest.clear(); touch(); }

    // The OKP keys are updated once; a second update finds nothing to do.
    bool okpKeysUpdated() const { return FOkpKeysUpdated; }
    void setOkpKeysUpdated() { FOkpKeysUpdated = true; touch(); }

    bool ethernet100Mbit() const { return FEthernet100Mbit; }
    void setEthernet100Mbit(bool on) { FEthernet100Mbit = on; touch(); }

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    qint64 FClockOffset = 0;
    QDate FPendingDate;
    QByteArray FAuthKeyDigest;
    bool FOkpKeysUpdated = false;
    bool FEthernet100Mbit = false;
};
