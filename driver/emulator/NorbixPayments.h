#pragma once

#include "driver/Currency.h"
#include "driver/emulator/StoredRecord.h"

#include <QMap>
#include <QString>

#include <optional>

// The payments the register's payment manager made through its processing service, by server payment id.
class NorbixPayments final : public StatePart
{
public:
    // The processing's status values.
    enum Status {
        New = 1,
        Created = 2,
        InProgress = 3,
        Paid = 4,
        Failed = 5,
        Cancelled = 6,
        PartlyRefunded = 7,
        Refunded = 8,
        Refunding = 9
    };

    struct Payment
    {
        QString clientPaymentId;
        QString payData;
        Currency amount;
        Currency refunded;
        int status = Created;
    };

    std::optional<Payment> find(const QString &serverPaymentId) const;
    void store(const QString &serverPaymentId, const Payment &payment);
    // A paid payment stays paid; one still on its way moves one step towards paid with each poll.
    static int nextStatus(int status);
    static bool isFinal(int status);

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    QMap<QString, Payment> FPayments;
};
