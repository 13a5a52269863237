#include "WareBase.h"

#include <QJsonArray>

namespace {

QJsonArray amountsToJson(const std::array<Currency, 4> &amounts)
{
    QJsonArray array;
    for (const Currency &amount : amounts)
        array.append(QString::number(static_cast<qlonglong>(amount.scaled())));
    return array;
}

std::array<Currency, 4> amountsFromJson(const QJsonArray &array)
{
    std::array<Currency, 4> amounts{};
    for (int i = 0; i < 4 && i < array.size(); ++i)
        amounts[static_cast<std::size_t>(i)] = Currency::fromScaled(array.at(i).toString().toLongLong());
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
}

bool WareBase::remove(int code)
{
    FRegisters.remove(code);
    return FWares.remove(code) > 0;
}

void WareBase::closeShift()
{
    for (CashRegisters &registers : FRegisters)
        registers.shift = {};
}

QJsonObject WareBase::toJson() const
{
    QJsonArray wares;
    for (auto it = FWares.cbegin(); it != FWares.cend(); ++it) {
        QJsonArray taxes;
        for (int tax : it->taxes)
            taxes.append(tax);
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
    FWares.clear();
    FRegisters.clear();
    for (const QJsonValue &value : json.value(QStringLiteral("wares")).toArray()) {
        const QJsonObject object = value.toObject();
        const int code = object.value(QStringLiteral("code")).toInt();
        Ware ware;
        ware.department = object.value(QStringLiteral("department")).toInt();
        ware.price = Currency::fromScaled(object.value(QStringLiteral("price")).toString().toLongLong());
        const QJsonArray taxes = object.value(QStringLiteral("taxes")).toArray();
        for (int i = 0; i < 4 && i < taxes.size(); ++i)
            ware.taxes[static_cast<std::size_t>(i)] = taxes.at(i).toInt();
        ware.name = object.value(QStringLiteral("name")).toString();
        FWares.insert(code, ware);
        FRegisters.insert(code, {amountsFromJson(object.value(QStringLiteral("receipt")).toArray()),
                                 amountsFromJson(object.value(QStringLiteral("shift")).toArray())});
    }
}
