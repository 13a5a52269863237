/*
 * Keeps the emulated payments in a map by server payment id and moves them into and out of the
 * JSON state record. The static helpers define how a status advances with each poll and which
 * statuses count as final.
 */
#include "NorbixPayments.h"

#include <QJsonArray>

#include <limits>

std::optional<NorbixPayments::Payment> NorbixPayments::find(const QString &serverPaymentId) const
{
    const auto it = FPayments.constFind(serverPaymentId);
    if (it == FPayments.constEnd())
        return std::nullopt;
    return *it;
}

void NorbixPayments::store(const QString &serverPaymentId, const Payment &payment)
{
    // insert replaces any payment stored under the same id, and touch() follows each store.
    FPayments.insert(serverPaymentId, payment);
    touch();
}

int NorbixPayments::nextStatus(int status)
{
    // New and Created move forward, InProgress becomes Paid and Refunding becomes Refunded. Every
    // other status, Paid and Failed included, is returned unchanged.
    switch (status) {
    case New: return Created;
    case Created: return InProgress;
    case InProgress: return Paid;
    case Refunding: return Refunded;
    default: return status;
    }
}

bool NorbixPayments::isFinal(int status)
{
    return status == Paid || status == Failed || status == Cancelled || status == PartlyRefunded || status == Refunded;
}

QJsonObject NorbixPayments::toJson() const
{
    QJsonArray payments;
    for (auto it = FPayments.cbegin(); it != FPayments.cend(); ++it)
        payments.append(QJsonObject{{QStringLiteral("serverPaymentId"), it.key()},
                                    {QStringLiteral("clientPaymentId"), it->clientPaymentId},
                                    {QStringLiteral("payData"), it->payData},
                                    {QStringLiteral("amount"), StoredRecord::moneyText(it->amount)},
                                    {QStringLiteral("refunded"), StoredRecord::moneyText(it->refunded)},
                                    {QStringLiteral("status"), it->status}});
    return {{QStringLiteral("payments"), payments}};
}

void NorbixPayments::fromJson(const QJsonObject &json)
{
    // Filled aside and assigned at the end, so FPayments is replaced only once every entry has
    // been read; a repeated serverPaymentId keeps its last entry.
    QMap<QString, Payment> payments;
    for (const QJsonValue &value : StoredRecord::array(json, "payments")) {
        const QJsonObject item = StoredRecord::object(value, "payment");
        Payment payment;
        payment.clientPaymentId = StoredRecord::text(item, "clientPaymentId");
        payment.payData = StoredRecord::text(item, "payData");
        // What is refunded never passes the amount, so what is left of it is always a Currency.
        payment.amount = StoredRecord::money(item, "amount", Currency(),
                                             Currency::fromScaled(std::numeric_limits<int64_t>::max()));
        payment.refunded = StoredRecord::money(item, "refunded", Currency(), payment.amount);
        // Bounded to New..Refunding, the full range of Status.
        payment.status = static_cast<int>(StoredRecord::integer(item, "status", New, Refunding));
        payments.insert(StoredRecord::text(item, "serverPaymentId"), payment);
    }
    FPayments = payments;
}
