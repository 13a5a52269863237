/*
 * Keeps wares by code, together with a separate map of per-ware cash registers holding four
 * receipt amounts and four shift amounts. Every change calls touch(). toJson writes each ware with
 * its registers. fromJson replaces both maps completely, reading each field through StoredRecord
 * within its allowed range.
 */
#include "WareBase.h"

#include "driver/emulator/RegisterLimits.h"

#include <QJsonArray>

namespace {

QJsonArray amountsToJson(const std::array<Currency, 4> &amounts)
{
    QJsonArray array;
    for (const Currency &amount : amounts)
        array.append(QString::number(static_cast<qlonglong>(amount.scaled())));
    return array;
}

std::array<Currency, 4> amountsFromJson(const QJsonObject &json, const char *key)
{
    const QJsonArray array = StoredRecord::array(json, key, 4);
    std::array<Currency, 4> amounts{};
    for (int i = 0; i < 4; ++i)
        amounts[static_cast<std::size_t>(i)] = StoredRecord::money(array.at(i), key, Currency(), RegisterLimits::MaxCash);
    return amounts;
}

} // namespace

std::optional<WareBase::Ware> WareBase::find(int code) const
{
    const auto it = FWares.constFind(code);
    if (it == FWares.cend())
        return std::nullopt;
    return *it;
}

void WareBase::update(int code, const Ware &ware)
{
    FWares.insert(code, ware);
    touch();
}

bool WareBase::remove(int code)
{
    // The ware's registers are dropped even when the code has no ware. The result tells whether a
    // ware was removed.
    FRegisters.remove(code);
    touch();
    return FWares.remove(code) > 0;
}

void WareBase::closeShift()
{
    // Only the shift amounts are cleared; the receipt amounts of every ware are kept.
    for (CashRegisters &registers : FRegisters)
        registers.shift = {};
    touch();
}

QJsonObject WareBase::toJson() const
{
    QJsonArray wares;
    for (auto it = FWares.cbegin(); it != FWares.cend(); ++it) {
        QJsonArray taxes;
        for (int tax : it->taxes)
            taxes.append(tax);
        // A ware with no register entry is written with a default-constructed one.
        const CashRegisters registers = FRegisters.value(it.key());
        wares.append(QJsonObject{{QStringLiteral("code"), it.key()},
                                 {QStringLiteral("department"), it->department},
                                 {QStringLiteral("price"), QString::number(static_cast<qlonglong>(it->price.scaled()))},
                                 {QStringLiteral("taxes"), taxes},
                                 {QStringLiteral("name"), it->name},
                                 {QStringLiteral("receipt"), amountsToJson(registers.receipt)},
                                 {QStringLiteral("shift"), amountsToJson(registers.shift)}});
    }
    return {{QStringLiteral("wares"), wares}};
}

void WareBase::fromJson(const QJsonObject &json)
{
    // Both maps are cleared first, so wares that are missing from the JSON do not survive a load.
    FWares.clear();
    FRegisters.clear();
    for (const QJsonValue &value : StoredRecord::array(json, "wares")) {
        const QJsonObject object = StoredRecord::object(value, "wares");
        // Codes run from 1 to MaxCode. When a code appears twice, insert makes the later entry
        // replace the earlier one in both maps.
        const auto code = static_cast<int>(StoredRecord::integer(object, "code", 1, MaxCode));
        Ware ware;
        ware.department = static_cast<int>(StoredRecord::integer(object, "department", 0, MaxDepartment));
        // A price is limited to MaxCommandAmount, while stored register amounts may reach MaxCash.
        ware.price = StoredRecord::money(object, "price", Currency(), RegisterLimits::MaxCommandAmount);
        const QJsonArray taxes = StoredRecord::array(object, "taxes", 4);
        for (int i = 0; i < 4; ++i)
            ware.taxes[static_cast<std::size_t>(i)] = static_cast<int>(StoredRecord::integer(taxes.at(i), "taxes", 0, 255));
        ware.name = StoredRecord::text(object, "name");
        FWares.insert(code, ware);
        FRegisters.insert(code, {amountsFromJson(object, "receipt"), amountsFromJson(object, "shift")});
    }
}
