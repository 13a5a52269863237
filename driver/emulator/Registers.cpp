#include "Registers.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

const char *const TypeNames[] = {QT_TRANSLATE_NOOP("Registers", "приходов"), QT_TRANSLATE_NOOP("Registers", "расходов"),
                                 QT_TRANSLATE_NOOP("Registers", "возвратов прихода"),
                                 QT_TRANSLATE_NOOP("Registers", "возвратов расхода")};

bool isCleared(int number)
{
    return number < 92 || number == 96 || number == 97;
}

} // namespace

std::optional<Currency> Registers::cash(int number) const
{
    if (number < 0 || number >= CashCount)
        return std::nullopt;
    return FCash[static_cast<std::size_t>(number)];
}

std::optional<Currency> Registers::extendedCash(int number)
{
    if (number < FirstExtendedCash || number > LastExtendedCash)
        return std::nullopt;
    return Currency();
}

QString Registers::extendedCashName(int number)
{
    return tr("Расширенный регистр %1").arg(number);
}

std::optional<int32_t> Registers::operations(int number) const
{
    if (number < 0 || number >= OperationCount)
        return std::nullopt;
    return FOperations[static_cast<std::size_t>(number)];
}

QString Registers::cashName(int number)
{
    if (number < 64)
        return tr("Накопление %1 в %2 отдел за смену").arg(tr(TypeNames[number / 16])).arg(number % 16 + 1);
    if (number < 68)
        return tr("Накопление скидок с %1 за смену").arg(tr(TypeNames[number - 64]));
    if (number < 72)
        return tr("Накопление надбавок на %1 за смену").arg(tr(TypeNames[number - 68]));
    if (number < 88)
        return tr("Накопление оплат типом %1 в приходах за смену").arg(number - 71);
    if (number < 92)
        return tr("Итог %1 за смену").arg(tr(TypeNames[number - 88]));
    if (number < 96)
        return tr("Необнуляемый итог %1").arg(tr(TypeNames[number - 92]));
    if (number == 96)
        return tr("Накопление внесений за смену");
    if (number == 97)
        return tr("Накопление выплат за смену");
    if (number == DrawerCash)
        return tr("Наличность в кассе");
    return {};
}

QString Registers::operationName(int number)
{
    if (number < 4)
        return tr("Количество чеков %1 за смену").arg(tr(TypeNames[number]));
    switch (number) {
    case 4: return tr("Количество внесений за смену");
    case 5: return tr("Количество выплат за смену");
    case 6: return tr("Количество аннулированных чеков за смену");
    case 7: return tr("Количество отчетов о закрытии смены");
    default: return {};
    }
}

void Registers::addReceipt(const ClosedReceipt &receipt)
{
    const int type = static_cast<int>(receipt.type);
    for (int department = 0; department < 16; ++department)
        FCash[static_cast<std::size_t>(type * 16 + department)] += receipt.byDepartment[static_cast<std::size_t>(department)];
    FCash[static_cast<std::size_t>(64 + type)] += receipt.discounts;
    FCash[static_cast<std::size_t>(68 + type)] += receipt.charges;
    // The change goes back in cash: the payment registers count what stays paid.
    std::array<Currency, 16> paid = receipt.payments;
    paid[0] -= receipt.change;
    if (receipt.type == ReceiptType::Sale)
        for (int i = 0; i < 16; ++i)
            FCash[static_cast<std::size_t>(72 + i)] += paid[static_cast<std::size_t>(i)];
    FCash[static_cast<std::size_t>(88 + type)] += receipt.total;
    FCash[static_cast<std::size_t>(92 + type)] += receipt.total;
    for (std::size_t i = 0; i < paid.size(); ++i)
        FNonClearablePayments[static_cast<std::size_t>(type)][i] += paid[i];
    // Cash paid for sales and purchase returns stays in the drawer; the others take it out.
    const Currency cashPart = paid[0];
    const bool cashComesIn = receipt.type == ReceiptType::Sale || receipt.type == ReceiptType::ReturnBuy;
    FCash[DrawerCash] += cashComesIn ? cashPart : -cashPart;
    ++FOperations[static_cast<std::size_t>(type)];
    touch();
}

void Registers::addCorrection(int calculationSign, Currency amount)
{
    // Calculation signs 1-4 are sale, sale return, purchase, purchase return; a correction is a receipt of its type.
    static constexpr ReceiptType typeOfSign[] = {ReceiptType::Sale, ReceiptType::ReturnSale, ReceiptType::Buy,
                                                 ReceiptType::ReturnBuy};
    if (calculationSign >= 1 && calculationSign <= 4) {
        FCorrections[static_cast<std::size_t>(calculationSign - 1)] += amount;
        ++FOperations[static_cast<std::size_t>(typeOfSign[calculationSign - 1])];
    }
    touch();
}

void Registers::addCashIn(Currency amount)
{
    FCash[96] += amount;
    FCash[DrawerCash] += amount;
    ++FOperations[4];
    touch();
}

void Registers::addCashOut(Currency amount)
{
    FCash[97] += amount;
    FCash[DrawerCash] -= amount;
    ++FOperations[5];
    touch();
}

void Registers::closeShift()
{
    for (int i = 0; i < CashCount; ++i)
        if (isCleared(i))
            FCash[static_cast<std::size_t>(i)] = Currency();
    for (int i = 0; i < 7; ++i)
        FOperations[static_cast<std::size_t>(i)] = 0;
    ++FOperations[7];
    touch();
}

QJsonObject Registers::toJson() const
{
    QJsonArray cash;
    for (const Currency &value : FCash)
        cash.append(QString::number(value.scaled()));
    QJsonArray counts;
    for (int32_t value : FOperations)
        counts.append(value);
    QJsonArray payments;
    for (const auto &byType : FNonClearablePayments)
        for (const Currency &value : byType)
            payments.append(QString::number(value.scaled()));
    QJsonArray corrections;
    for (const Currency &value : FCorrections)
        corrections.append(QString::number(value.scaled()));
    return {{QStringLiteral("cash"), cash}, {QStringLiteral("operations"), counts},
            {QStringLiteral("nonClearablePayments"), payments}, {QStringLiteral("corrections"), corrections}};
}

void Registers::fromJson(const QJsonObject &json)
{
    const QJsonArray cash = StoredRecord::array(json, "cash", CashCount);
    for (int i = 0; i < CashCount; ++i)
        FCash[static_cast<std::size_t>(i)] = StoredRecord::money(cash.at(i), "cash");
    const QJsonArray counts = StoredRecord::array(json, "operations", OperationCount);
    for (int i = 0; i < OperationCount; ++i)
        FOperations[static_cast<std::size_t>(i)] =
            static_cast<int32_t>(StoredRecord::integer(counts.at(i), "operations", 0, INT32_MAX));
    const QJsonArray payments = StoredRecord::array(json, "nonClearablePayments", 64);
    for (std::size_t i = 0; i < 64; ++i)
        FNonClearablePayments[i / 16][i % 16] = StoredRecord::money(payments.at(int(i)), "nonClearablePayments");
    const QJsonArray corrections = StoredRecord::array(json, "corrections", 4);
    for (std::size_t i = 0; i < FCorrections.size(); ++i)
        FCorrections[i] = StoredRecord::money(corrections.at(int(i)), "corrections");
}
