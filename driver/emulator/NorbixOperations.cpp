/*
 * Emulates a payment processing service behind the Norbix operations. A create action makes a
 * payment with random 16-digit ids, keeps it in the device model's NorbixPayments and leaves its
 * server id in NorbixServerPaymentID. Status polls, cancel and refund find the payment again
 * through that property, so they act on the payment whose id it holds. Each answer goes both into
 * separate result properties and, as compact JSON, into NorbixProcessingResponse. A refusal fills
 * the error properties instead and returns its result code.
 */
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/NorbixPayments.h"
#include "driver/emulator/OperationHelpers.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Emulator;

namespace {

// The emulated processing hands out links of a reserved domain, so nothing real is ever paid.
const QString LinkBase = QStringLiteral("https://qr.emulated.invalid/");

// The processing counts money in kopecks.
qint64 kopecks(Currency amount)
{
    // Currency::Scale / 100 scaled units make one kopeck, so 12.34 becomes 1234; any fraction of a
    // kopeck is dropped by the integer division.
    return amount.scaled() / (Currency::Scale / 100);
}

NorbixPayments &payments(OperationContext &ctx)
{
    return model(ctx).norbix;
}

QString randomText(OperationContext &ctx, int length, const QString &alphabet)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(ctx.device.random().bounded(static_cast<int>(alphabet.size()))));
    return text;
}

QString randomDigits(OperationContext &ctx, int length)
{
    // The first digit is 1 to 9, so the text never starts with 0 and keeps exactly length digits.
    // For example, a length of 16 spans 1000000000000000 to 9999999999999999.
    return QString::number(1 + ctx.device.random().bounded(9)) + randomText(ctx, length - 1, QStringLiteral("0123456789"));
}

QString randomCode(OperationContext &ctx, const char *prefix)
{
    // The prefix followed by 30 characters drawn from A–Z and 0–9.
    return QLatin1String(prefix) + randomText(ctx, 30, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
}

void answerResponse(OperationContext &ctx, const QJsonObject &response)
{
    ctx.props.set<ZelfaProperty::NorbixProcessingResponse>(
        QString::fromUtf8(QJsonDocument(response).toJson(QJsonDocument::Compact)));
}

// What the processing said about a payment, in the driver's result properties.
void answerPayment(OperationContext &ctx, const QString &serverPaymentId, const NorbixPayments::Payment &payment)
{
    ctx.props.set<ZelfaProperty::NorbixServerPaymentID>(serverPaymentId);
    ctx.props.set<ZelfaProperty::NorbixClientPaymentID>(payment.clientPaymentId);
    ctx.props.set<ZelfaProperty::NorbixPayStatus>(payment.status);
    ctx.props.set<ZelfaProperty::NorbixIsStatusFinal>(NorbixPayments::isFinal(payment.status));
    // A successful answer clears any error left by an earlier refusal.
    ctx.props.set<ZelfaProperty::NorbixErrorCode>(0);
    ctx.props.set<ZelfaProperty::NorbixErrorMessage>(QString());
    answerResponse(ctx, {{QStringLiteral("serverPaymentId"), serverPaymentId},
                         {QStringLiteral("clientPaymentId"), payment.clientPaymentId},
                         {QStringLiteral("status"), payment.status},
                         {QStringLiteral("isStatusFinal"), NorbixPayments::isFinal(payment.status)},
                         {QStringLiteral("amount"), kopecks(payment.amount)},
                         {QStringLiteral("refunded"), kopecks(payment.refunded)}});
}

// The processing refused the request: its reason in the error properties and the response.
int32_t refuse(OperationContext &ctx, int32_t result, const QString &message)
{
    ctx.props.set<ZelfaProperty::NorbixErrorCode>(result);
    ctx.props.set<ZelfaProperty::NorbixErrorMessage>(message);
    answerResponse(ctx, {{QStringLiteral("errorCode"), result}, {QStringLiteral("errorMessage"), message}});
    return result;
}

int32_t createPayment(OperationContext &ctx, const QString &payData)
{
    const Currency amount = ctx.props.get<ZelfaProperty::Summ1>();
    // Zero and negative amounts are refused before anything is stored.
    if (amount <= Currency())
        return refuse(ctx, ResultCodes::InvalidParameters, QStringLiteral("amount must be above zero"));
    NorbixPayments::Payment payment;
    payment.clientPaymentId = randomDigits(ctx, 16);
    payment.amount = amount;
    payment.payData = payData;
    // store keys the payment by this id and replaces an entry already held under the same id.
    const QString serverPaymentId = randomDigits(ctx, 16);
    payments(ctx).store(serverPaymentId, payment);
    // The pay link is also returned in BarCode.
    ctx.props.set<ZelfaProperty::BarCode>(payData);
    answerPayment(ctx, serverPaymentId, payment);
    return ResultCodes::Ok;
}

int32_t createPayData(OperationContext &ctx)
{
    const qint64 sum = kopecks(ctx.props.get<ZelfaProperty::Summ1>());
    // Summ1 of 150.00 gives sum=15000. The link is built before createPayment checks the amount,
    // so a refused amount still draws random characters.
    return createPayment(ctx, LinkBase + randomCode(ctx, "AD") + QStringLiteral("?type=02&sum=%1&cur=RUB").arg(sum));
}

// A payment on the register's own cash link: the link must carry a code after its last "/".
int32_t createPayDataByCode(OperationContext &ctx)
{
    const QString link = ctx.props.get<ZelfaProperty::NorbixCashRegisterCode>();
    // Only the part before the first '?' is checked: "a/AS12?x=1" passes, while a link ending in
    // '/' or holding no '/' is refused. The whole link, query included, becomes payData.
    const QString path = link.section(QLatin1Char('?'), 0, 0);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == path.size() - 1)
        return refuse(ctx, ResultCodes::InvalidParameters, QStringLiteral("no cash link"));
    return createPayment(ctx, link);
}

// The payment the driver holds from its last create action.
std::optional<NorbixPayments::Payment> heldPayment(OperationContext &ctx, QString &serverPaymentId)
{
    // The id is read from the property, so setting it beforehand selects any stored payment.
    serverPaymentId = ctx.props.get<ZelfaProperty::NorbixServerPaymentID>();
    return payments(ctx).find(serverPaymentId);
}

int32_t getPayStatus(OperationContext &ctx)
{
    QString id;
    auto payment = heldPayment(ctx, id);
    if (!payment)
        return refuse(ctx, ResultCodes::InvalidParameters, QStringLiteral("unknown payment"));
    // Each poll advances one step, for example Created, then InProgress, then Paid; from Paid on
    // the status stays.
    payment->status = NorbixPayments::nextStatus(payment->status);
    payments(ctx).store(id, *payment);
    answerPayment(ctx, id, *payment);
    return ResultCodes::Ok;
}

int32_t cancel(OperationContext &ctx)
{
    QString id;
    auto payment = heldPayment(ctx, id);
    if (!payment)
        return refuse(ctx, ResultCodes::InvalidParameters, QStringLiteral("unknown payment"));
    // isFinal also covers PartlyRefunded and Refunded, so a payment with any refund cannot be
    // cancelled.
    if (NorbixPayments::isFinal(payment->status))
        return refuse(ctx, ResultCodes::WrongOperation, QStringLiteral("a finished payment cannot be cancelled"));
    payment->status = NorbixPayments::Cancelled;
    payments(ctx).store(id, *payment);
    answerPayment(ctx, id, *payment);
    return ResultCodes::Ok;
}

int32_t refund(OperationContext &ctx)
{
    QString id;
    auto payment = heldPayment(ctx, id);
    if (!payment)
        return refuse(ctx, ResultCodes::InvalidParameters, QStringLiteral("unknown payment"));
    // Refunds are taken from Paid and from PartlyRefunded, so a payment can be refunded in several
    // parts.
    if (payment->status != NorbixPayments::Paid && payment->status != NorbixPayments::PartlyRefunded)
        return refuse(ctx, ResultCodes::WrongOperation, QStringLiteral("only a paid payment can be refunded"));
    const Currency amount = ctx.props.get<ZelfaProperty::Summ1>();
    // For example, of 100.00 paid, a refund of 30.00 leaves 70.00 and status PartlyRefunded. A
    // further 70.00 makes it Refunded, after which the status test above refuses any more.
    if (amount <= Currency() || amount > payment->amount - payment->refunded)
        return refuse(ctx, ResultCodes::InvalidParameters, QStringLiteral("refund above what is left of the payment"));
    payment->refunded += amount;
    payment->status = payment->refunded == payment->amount ? NorbixPayments::Refunded : NorbixPayments::PartlyRefunded;
    payments(ctx).store(id, *payment);
    answerPayment(ctx, id, *payment);
    return ResultCodes::Ok;
}

int32_t createCashRegisterCode(OperationContext &ctx)
{
    // The new link is only returned, in NorbixCashRegisterCode and the response; nothing is
    // stored, so createPayDataByCode accepts any link of the right shape.
    const QString link = LinkBase + randomCode(ctx, "AS");
    ctx.props.set<ZelfaProperty::NorbixCashRegisterCode>(link);
    answerResponse(ctx, {{QStringLiteral("payData"), link}});
    return ResultCodes::Ok;
}

// The driver's own settings that SaveParams keeps across objects and runs.
int32_t saveParams(OperationContext &ctx)
{
    // Writes the current value of each property listed by savedParams through the device's
    // settings.
    for (ZelfaProperty property : EmulatedRegister::savedParams())
        ctx.device.saveSetting(property, ctx.props.value(property));
    return ResultCodes::Ok;
}

} // namespace

void registerNorbixOperations(OperationTable &table)
{
    table.add(ZelfaOperation::NorbixCreatePayData, createPayData);
    table.add(ZelfaOperation::NorbixCreatePayDataByCode, createPayDataByCode);
    table.add(ZelfaOperation::NorbixGetPayStatus, getPayStatus);
    table.add(ZelfaOperation::NorbixCancel, cancel);
    table.add(ZelfaOperation::NorbixRefund, refund);
    table.add(ZelfaOperation::NorbixCreateCashRegisterCode, createCashRegisterCode);
    table.add(ZelfaOperation::SaveParams, saveParams);
}
