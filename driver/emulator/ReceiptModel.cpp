#include "ReceiptModel.h"

#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/PrintableText.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/TagFormat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>

namespace {

constexpr double MaxItemQuantity = 9999999.0;
// Well inside what Currency holds, so the amount's rounding and scaling cannot overflow.
constexpr double MaxItemAmountScaled = 0x1p62;
constexpr int Departments = 16;

bool withinReceipt(std::optional<Currency> total)
{
    return total && *total >= Currency() && *total <= RegisterLimits::MaxCash;
}

// The subtotal of lines, discounts and charges each within what a receipt carries.
std::optional<Currency> receiptSubtotal(Currency items, Currency discounts, Currency charges)
{
    const std::optional<Currency> total = items.checkedAdd(charges);
    return total ? total->checkedAdd(-discounts) : std::nullopt;
}

// Any amount the money type holds: what earlier releases' calls stored in a line, a discount or a charge, without
// the bounds later releases added.
constexpr Currency AnyAmount = Currency::fromScaled(std::numeric_limits<int64_t>::max());

bool wholeKopecks(Currency amount)
{
    return amount.scaled() % RegisterLimits::ScaledPerKopeck == 0;
}

// An amount as the messages show it: kopecks, or all four decimals of one that is not whole kopecks.
QString amountText(Currency amount)
{
    return amount.toString(wholeKopecks(amount) ? 2 : 4);
}

QString quantityText(double quantity)
{
    return QString::number(quantity, 'g', QLocale::FloatingPointShortest);
}

// Why a stored line would be refused by this release's calls, if it would.
std::optional<QString> lineFault(const ReceiptItem &item)
{
    const auto isByte = [](int value) { return value >= 0 && value <= RegisterLimits::MaxByte; };
    if (!validItemTerms(item.price, item.quantity))
        return QCoreApplication::translate("Emulator", "цена %1 при количестве %2 не принимается ККТ")
            .arg(amountText(item.price), quantityText(item.quantity));
    if (!isByte(item.tax) || !isByte(item.paymentTypeSign) || !isByte(item.paymentItemSign))
        return QCoreApplication::translate("Emulator", "налог %1 или признаки расчёта %2 и %3 не умещаются в байт")
            .arg(item.tax)
            .arg(item.paymentTypeSign)
            .arg(item.paymentItemSign);
    if (roundQuantity(item.quantity, quantityDecimals(true)) != item.quantity)
        return QCoreApplication::translate("Emulator", "количество %1 точнее, чем хранит ККТ")
            .arg(quantityText(item.quantity));
    if (!wholeKopecks(item.price) || !wholeKopecks(item.amount))
        return QCoreApplication::translate("Emulator", "цена %1 или сумма %2 не в целых копейках")
            .arg(amountText(item.price), amountText(item.amount));
    try {
        checkPrintable(item.name);
    } catch (const EUnprintableText &e) {
        return QCoreApplication::translate("Emulator", "название: %1").arg(e.message());
    }
    return unprintableTag(item.tags);
}

} // namespace

bool validItemTerms(Currency price, double quantity)
{
    // NaN fails every comparison, and an infinity or a huge quantity the bounds.
    return price >= Currency() && price <= RegisterLimits::MaxCommandAmount && quantity > 0.0
           && quantity <= MaxItemQuantity && static_cast<double>(price.scaled()) <= MaxItemAmountScaled / quantity;
}

bool validItem(const ReceiptItem &item)
{
    const auto isByte = [](int value) { return value >= 0 && value <= RegisterLimits::MaxByte; };
    return validItemTerms(item.price, item.quantity) && item.department >= 1 && item.department <= Departments
           && isByte(item.tax) && isByte(item.paymentTypeSign) && isByte(item.paymentItemSign);
}

Currency itemAmount(Currency price, double quantity)
{
    const double kopecks = std::round(static_cast<double>(price.scaled()) * quantity / 100.0);
    return Currency::fromScaled(static_cast<int64_t>(kopecks) * 100);
}

int quantityDecimals(bool increasedPrecision)
{
    return increasedPrecision ? 6 : 3;
}

double roundQuantity(double quantity, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Nine more decimals first, so a decimal half such as 0.0005 stored just below it still rounds up.
    const double units = std::round(quantity * scale * 1e9) / 1e9;
    return std::round(units) / scale;
}

void ReceiptModel::open(ReceiptType type, bool correction)
{
    close();
    FDocument = Document::Receipt;
    FType = type;
    FCorrection = correction;
    touch();
}

void ReceiptModel::openNonFiscal()
{
    close();
    FDocument = Document::NonFiscal;
    touch();
}

void ReceiptModel::checkUsable() const
{
    if (!FStoredFault.isEmpty())
        throw EStoredStateRefused(QCoreApplication::translate("Emulator",
                                                              "Чек, сохранённый в базе данных эмулятора, нельзя "
                                                              "дополнить или закрыть: %1. Чек можно аннулировать.")
                                      .arg(FStoredFault));
}

void ReceiptModel::addItem(ReceiptItem item)
{
    checkUsable();
    // The name goes into the fiscal document whole, line breaks included.
    checkPrintable(item.name);
    const std::optional<Currency> items = FItemsTotal.checkedAdd(item.amount);
    if (!items || !withinReceipt(receiptSubtotal(*items, FDiscounts, FCharges)) || !addToTotals(item))
        throw EAccumulationOverflow();
    FItems.push_back(std::move(item));
    touch();
}

void ReceiptModel::addDiscount(Currency amount)
{
    checkUsable();
    const Currency discounts = RegisterLimits::accumulated(FDiscounts, amount, RegisterLimits::MaxCash);
    if (!withinReceipt(receiptSubtotal(FItemsTotal, discounts, FCharges)))
        throw EAccumulationOverflow();
    FDiscounts = discounts;
    touch();
}

void ReceiptModel::addCharge(Currency amount)
{
    checkUsable();
    const Currency charges = RegisterLimits::accumulated(FCharges, amount, RegisterLimits::MaxCash);
    if (!withinReceipt(receiptSubtotal(FItemsTotal, FDiscounts, charges)))
        throw EAccumulationOverflow();
    FCharges = charges;
    touch();
}

bool ReceiptModel::addToTotals(const ReceiptItem &item)
{
    Currency &department = FDepartmentTotals[static_cast<std::size_t>(item.department - 1)];
    const std::optional<Currency> items = FItemsTotal.checkedAdd(item.amount);
    const std::optional<Currency> inDepartment = department.checkedAdd(item.amount);
    if (!withinReceipt(items) || !withinReceipt(inDepartment))
        return false;
    FItemsTotal = *items;
    department = *inDepartment;
    return true;
}

void ReceiptModel::sumStoredItems()
{
    // Earlier releases' calls took lines, discounts and charges that this release's refuse; such a receipt loads,
    // and the calls that would add to it or close it name the first of them.
    FItemsTotal = Currency();
    FDepartmentTotals = {};
    FStoredFault.clear();
    bool totalKnown = true;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const ReceiptItem &item = FItems[i];
        if (const std::optional<QString> fault = lineFault(item); fault && FStoredFault.isEmpty())
            FStoredFault = QCoreApplication::translate("Emulator", "строка %1: %2").arg(i + 1).arg(*fault);
        Currency &department = FDepartmentTotals[static_cast<std::size_t>(item.department - 1)];
        const std::optional<Currency> items = FItemsTotal.checkedAdd(item.amount);
        const std::optional<Currency> inDepartment = department.checkedAdd(item.amount);
        if (!items || !inDepartment) {
            totalKnown = false;
            continue;
        }
        FItemsTotal = *items;
        department = *inDepartment;
    }
    const std::optional<Currency> subtotal =
        totalKnown ? receiptSubtotal(FItemsTotal, FDiscounts, FCharges) : std::nullopt;
    if (!FStoredFault.isEmpty())
        return;
    const QString range = QStringLiteral("0..%1").arg(RegisterLimits::MaxCash.toString(2));
    const bool departmentsWithin = std::all_of(FDepartmentTotals.begin(), FDepartmentTotals.end(),
                                               [](Currency total) { return withinReceipt(total); });
    if (!subtotal || !withinReceipt(FItemsTotal) || !departmentsWithin)
        FStoredFault =
            QCoreApplication::translate("Emulator", "итог строк чека или его отдела вне диапазона %1").arg(range);
    else if (*subtotal < Currency())
        FStoredFault =
            QCoreApplication::translate("Emulator", "промежуточный итог чека %1 ниже нуля").arg(amountText(*subtotal));
    else if (!withinReceipt(subtotal))
        FStoredFault = QCoreApplication::translate("Emulator", "промежуточный итог чека %1 вне диапазона %2")
                           .arg(amountText(*subtotal), range);
    else if (!wholeKopecks(FDiscounts) || !wholeKopecks(FCharges))
        FStoredFault = QCoreApplication::translate("Emulator", "скидки %1 или надбавки %2 не в целых копейках")
                           .arg(amountText(FDiscounts), amountText(FCharges));
}

void ReceiptModel::close()
{
    touch();
    FStoredFault.clear();
    FRowItems = FCleanItems = 0;
    FDocument = Document::None;
    FCorrection = false;
    FItems.clear();
    FDiscounts = Currency();
    FCharges = Currency();
    FItemsTotal = Currency();
    FDepartmentTotals = {};
}

bool ReceiptModel::addItemTags(const QByteArray &tlv)
{
    if (FItems.empty())
        return false;
    checkUsable();
    checkPrintableTags(tlv);
    FItems.back().tags.append(tlv);
    FCleanItems = std::min(FCleanItems, FItems.size() - 1);
    touch();
    return true;
}

QByteArray ReceiptModel::itemRecord(const ReceiptItem &item)
{
    return StoredRecord::Writer()
        .text("name", item.name)
        .money("price", item.price)
        .number("quantity", item.quantity)
        .money("amount", item.amount)
        .integer("department", item.department)
        .integer("tax", item.tax)
        .integer("paymentTypeSign", item.paymentTypeSign)
        .integer("paymentItemSign", item.paymentItemSign)
        .hex("tags", item.tags)
        .take();
}

ReceiptItem ReceiptModel::itemFromJson(const QJsonObject &o)
{
    using namespace StoredRecord;
    // Read as any release's calls stored it: the department indexes the per-department totals, a storno's amount is
    // below zero, and an earlier release took a price, an amount or a byte field beyond today's bounds (sumStoredItems
    // names them). No release took a price below zero or a quantity outside (0, MaxItemQuantity].
    const auto anyInteger = [&](const char *key) {
        using Limits = std::numeric_limits<int32_t>;
        return static_cast<int>(integer(o, key, Limits::min(), Limits::max()));
    };
    ReceiptItem item{text(o, "name"),
                     money(o, "price", Currency(), AnyAmount),
                     number(o, "quantity"),
                     money(o, "amount", -AnyAmount, AnyAmount),
                     static_cast<int>(integer(o, "department", 1, Departments)),
                     anyInteger("tax"),
                     anyInteger("paymentTypeSign"),
                     anyInteger("paymentItemSign"),
                     hex(o, "tags")};
    if (!(item.quantity > 0.0 && item.quantity <= MaxItemQuantity))
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "строка чека с ценой %1 и количеством %2 недопустима")
                                     .arg(amountText(item.price), quantityText(item.quantity)));
    checkStoredTags(item.tags, "tags");
    return item;
}

QByteArray ReceiptModel::record() const
{
    return StoredRecord::Writer()
        .integer("document", static_cast<int>(FDocument))
        .integer("type", static_cast<int>(FType))
        .boolean("correction", FCorrection)
        .integer("itemCount", static_cast<qint64>(FItems.size()))
        .json("items", StoredRecord::arrayOf(std::span(FItems).subspan(FRowItems), itemRecord))
        .money("discounts", FDiscounts)
        .money("charges", FCharges)
        .take();
}

QJsonObject ReceiptModel::toJson() const
{
    return StoredRecord::parse(record());
}

void ReceiptModel::fromJson(const QJsonObject &json)
{
    using namespace StoredRecord;
    FDocument = static_cast<Document>(integer(json, "document", 0, 2));
    FType = static_cast<ReceiptType>(integer(json, "type", 0, 3));
    FCorrection = boolean(json, "correction");
    // Earlier releases bounded them only by the receipt's total; the subtotal they make is checked with the lines.
    FDiscounts = money(json, "discounts", Currency(), AnyAmount);
    FCharges = money(json, "charges", Currency(), AnyAmount);
    FItems.clear();
    // The record's lines are the newest; the rows before them are read next. A record of an older file holds
    // either all its lines (no count) or none (all in rows, no array).
    const QJsonArray newestItems = json.contains(QLatin1String("items")) ? array(json, "items") : QJsonArray();
    const qint64 count =
        json.contains(QLatin1String("itemCount")) ? integer(json, "itemCount", 0, INT32_MAX) : newestItems.size();
    if (count < newestItems.size())
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "в чеке %1 строк, а в записи их %2")
                                     .arg(count)
                                     .arg(newestItems.size()));
    for (const QJsonValue &value : newestItems)
        FItems.push_back(itemFromJson(object(value, "items")));
    // Only an open receipt holds lines, discounts and charges: every close clears them.
    if (FDocument != Document::Receipt && (count != 0 || FCorrection || FDiscounts != Currency() || FCharges != Currency()))
        throw EStoredRecordError(
            QCoreApplication::translate("EmulatorStore", "чек не открыт, а в его записи есть строки, скидки или надбавки"));
    FRowItems = FCleanItems = 0;
    FRowsToRead = static_cast<std::size_t>(count - newestItems.size());
    if (FRowsToRead == 0)
        sumStoredItems();
}

void ReceiptModel::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    StoredRecord::ensure(query.exec(QStringLiteral(
                             "CREATE TABLE IF NOT EXISTS receipt_items (position INTEGER PRIMARY KEY, json TEXT NOT NULL)")),
                         query);
}

void ReceiptModel::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    StoredRecord::ensure(query.exec(QStringLiteral("DELETE FROM receipt_items")), query);
}

void ReceiptModel::loadRows(QSqlDatabase &db)
{
    if (FRowsToRead == 0)
        return;
    std::vector<ReceiptItem> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Rows from the count on are left from an earlier, longer receipt.
    query.prepare(QStringLiteral("SELECT position, json FROM receipt_items WHERE position < ? ORDER BY position"));
    query.addBindValue(static_cast<qint64>(FRowsToRead));
    StoredRecord::ensure(query.exec(), query);
    while (query.next()) {
        if (query.value(0).toLongLong() != static_cast<qint64>(rows.size()))
            throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "строки чека идут не по порядку"));
        rows.push_back(itemFromJson(StoredRecord::parse(query.value(1).toString().toUtf8())));
    }
    if (rows.size() != FRowsToRead)
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "в чеке %1 строк вместо %2")
                                     .arg(rows.size() + FItems.size())
                                     .arg(FRowsToRead + FItems.size()));
    FItems.insert(FItems.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    FRowItems = FCleanItems = rows.size();
    FRowsToRead = 0;
    sumStoredItems();
}

bool ReceiptModel::newestOverflow() const
{
    qsizetype text = 0;
    for (std::size_t i = FRowItems; i < FItems.size(); ++i)
        text += FItems[i].name.size() + 2 * FItems[i].tags.size();
    return FItems.size() - FRowItems > NewestItemsLimit || text > NewestTextLimit;
}

void ReceiptModel::saveRows(QSqlDatabase &db)
{
    if (newestOverflow())
        FRowItems = FItems.size();
    // A closed receipt leaves its rows: the record's count says how many are lines, and the next receipt writes
    // over them.
    if (FCleanItems < FRowItems) {
        SqlStatement &write = EmulatorDatabase::statement(
            db, QStringLiteral("INSERT INTO receipt_items (position, json) VALUES (?, ?) "
                               "ON CONFLICT(position) DO UPDATE SET json = excluded.json"));
        for (std::size_t i = FCleanItems; i < FRowItems; ++i) {
            write.bind(0, static_cast<qint64>(i));
            write.bindText(1, itemRecord(FItems[i]));
            write.run();
        }
    }
    FCleanItems = FRowItems;
}
