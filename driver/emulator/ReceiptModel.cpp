#include "ReceiptModel.h"

#include <QJsonArray>

#include <cmath>

Currency itemAmount(Currency price, double quantity)
{
    const double kopecks = std::round(static_cast<double>(price.scaled()) * quantity / 100.0);
    return Currency::fromScaled(static_cast<int64_t>(kopecks) * 100);
}

void ReceiptModel::open(ReceiptType type, bool correction)
{
    close();
    FDocument = Document::Receipt;
    FType = type;
    FCorrection = correction;
}

void ReceiptModel::openNonFiscal()
{
    close();
    FDocument = Document::NonFiscal;
}

void ReceiptModel::close()
{
    FDocument = Document::None;
    FCorrection = false;
    FItems.clear();
    FDiscounts = Currency();
    FCharges = Currency();
}

bool ReceiptModel::addItemTags(const QByteArray &tlv)
{
    if (FItems.empty())
        return false;
    FItems.back().tags.append(tlv);
    return true;
}

Currency ReceiptModel::itemsTotal() const
{
    Currency sum;
    for (const ReceiptItem &item : FItems)
        sum += item.amount;
    return sum;
}

std::array<Currency, 16> ReceiptModel::totalsByDepartment() const
{
    std::array<Currency, 16> totals{};
    for (const ReceiptItem &item : FItems)
        totals[static_cast<std::size_t>(item.department - 1)] += item.amount;
    return totals;
}

QJsonObject ReceiptModel::toJson() const
{
    QJsonArray items;
    for (const ReceiptItem &item : FItems)
        items.append(QJsonObject{{QStringLiteral("name"), item.name},
                                 {QStringLiteral("price"), QString::number(item.price.scaled())},
                                 {QStringLiteral("quantity"), item.quantity},
                                 {QStringLiteral("amount"), QString::number(item.amount.scaled())},
                                 {QStringLiteral("department"), item.department},
                                 {QStringLiteral("tax"), item.tax},
                                 {QStringLiteral("paymentTypeSign"), item.paymentTypeSign},
                                 {QStringLiteral("paymentItemSign"), item.paymentItemSign},
                                 {QStringLiteral("tags"), QString::fromLatin1(item.tags.toHex())}});
    return {{QStringLiteral("document"), static_cast<int>(FDocument)},
            {QStringLiteral("type"), static_cast<int>(FType)},
            {QStringLiteral("correction"), FCorrection},
            {QStringLiteral("items"), items},
            {QStringLiteral("discounts"), QString::number(FDiscounts.scaled())},
            {QStringLiteral("charges"), QString::number(FCharges.scaled())}};
}

void ReceiptModel::fromJson(const QJsonObject &json)
{
    const auto money = [](const QJsonValue &value) { return Currency::fromScaled(value.toString().toLongLong()); };
    FDocument = static_cast<Document>(json.value(QStringLiteral("document")).toInt());
    FType = static_cast<ReceiptType>(json.value(QStringLiteral("type")).toInt());
    FCorrection = json.value(QStringLiteral("correction")).toBool();
    FItems.clear();
    for (const QJsonValue &value : json.value(QStringLiteral("items")).toArray()) {
        const QJsonObject o = value.toObject();
        FItems.push_back({o.value(QStringLiteral("name")).toString(), money(o.value(QStringLiteral("price"))),
                          o.value(QStringLiteral("quantity")).toDouble(), money(o.value(QStringLiteral("amount"))),
                          o.value(QStringLiteral("department")).toInt(), o.value(QStringLiteral("tax")).toInt(),
                          o.value(QStringLiteral("paymentTypeSign")).toInt(),
                          o.value(QStringLiteral("paymentItemSign")).toInt(),
                          QByteArray::fromHex(o.value(QStringLiteral("tags")).toString().toLatin1())});
    }
    FDiscounts = money(json.value(QStringLiteral("discounts")));
    FCharges = money(json.value(QStringLiteral("charges")));
}
