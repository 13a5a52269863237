#pragma once

#include "driver/Currency.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/StoredRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <vector>

struct ReceiptItem
{
    QString name;
    Currency price;
    double quantity = 1.0;
    Currency amount;     // negative for a storno
    int department = 1;  // 1 to 16
    int tax = 0;         // the first tax group given, 0 for none
    int paymentTypeSign = 4;
    int paymentItemSign = 1;
    QByteArray tags;     // TLV sent for this item (FNSendTagOperation)
};

// The document open on the register: none, a receipt of one type with its lines, or a non-fiscal document.
// The newest lines ride in the receipt's record, which the state page holds; once they fill it they all move
// to rows of their own in one write. So a short receipt writes no page but the state's, and a long one does not
// rewrite its earlier lines.
class ReceiptModel final : public StatePart
{
public:
    enum class Document { None, Receipt, NonFiscal };

    Document document() const { return FDocument; }
    bool isReceiptOpen() const { return FDocument == Document::Receipt; }
    ReceiptType type() const { return FType; }

    // A correction receipt is stored as its own document type.
    void open(ReceiptType type, bool correction = false);
    bool isCorrection() const { return FCorrection; }
    void openNonFiscal();
    void close();

    // Each throws EAccumulationOverflow, with nothing changed, when a total of the receipt, or its subtotal after
    // discounts and charges, would leave 0 to RegisterLimits::MaxCash; and EStoredStateRefused for a stored receipt
    // that can only be cancelled (storedFault).
    void addItem(ReceiptItem item);
    void addDiscount(Currency amount);
    void addCharge(Currency amount);
    // Item tags go to the last item, their text checked as the document's tags are; false when the receipt has none.
    bool addItemTags(const QByteArray &tlv);

    // What keeps the open receipt, as it was read from the store, from being added to or closed: a line, a total, a
    // discount or a charge that an earlier release's calls took and this release's refuse (a subtotal below zero,
    // an amount not in whole kopecks, text the register cannot print, a quantity finer than it keeps). Empty when
    // nothing does; the receipt can then only be cancelled.
    const QString &storedFault() const { return FStoredFault; }
    // Throws EStoredStateRefused naming the stored fault, if there is one: every call that adds to the receipt, or
    // uses its total (the subtotal, a discount or charge, a storno, the close), calls it before anything else.
    void checkUsable() const;

    const std::vector<ReceiptItem> &items() const { return FItems; }
    Currency itemsTotal() const { return FItemsTotal; }
    Currency discounts() const { return FDiscounts; }
    Currency charges() const { return FCharges; }
    Currency total() const { return itemsTotal() - FDiscounts + FCharges; }
    int operationCount() const { return static_cast<int>(FItems.size()); }
    const std::array<Currency, 16> &totalsByDepartment() const { return FDepartmentTotals; }

    QJsonObject toJson() const override;
    QByteArray record() const override;
    void fromJson(const QJsonObject &json) override;
    void loadRows(QSqlDatabase &db) override;
    void saveRows(QSqlDatabase &db) override;
    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

    // A line's row as it is stored. A line read back holds what some release's calls stored: a price not below
    // zero, a quantity above zero and up to the largest, a department 1-16, whole tags. Whether this release's calls
    // take it (validItem, a quantity the register keeps, whole kopecks, printable text) is the receipt's stored
    // fault, not damage.
    static QByteArray itemRecord(const ReceiptItem &item);
    static ReceiptItem itemFromJson(const QJsonObject &json);

    // The newest lines move to rows when there are more than this many, or their names and tags pass
    // NewestTextLimit characters: the record must leave the state page room for the other parts.
    static constexpr std::size_t NewestItemsLimit = 4;
    static constexpr qsizetype NewestTextLimit = 300;

private:
    bool newestOverflow() const;
    // Adds the line to the totals; false, with them unchanged, when one would leave what a receipt carries.
    bool addToTotals(const ReceiptItem &item);
    // The totals of the lines read back, and the stored fault of the receipt they make. The totals hold the
    // receipt's sums only when it has no stored fault: its lines may add up past what the money type holds.
    void sumStoredItems();

    Document FDocument = Document::None;
    ReceiptType FType = ReceiptType::Sale;
    bool FCorrection = false;
    std::vector<ReceiptItem> FItems;
    Currency FDiscounts;
    Currency FCharges;
    Currency FItemsTotal;
    std::array<Currency, 16> FDepartmentTotals{};
    QString FStoredFault;
    // Lines [0, FRowItems) are the table's first rows, of which [0, FCleanItems) are stored as they are in
    // memory; the lines after them are the record's.
    std::size_t FRowItems = 0;
    std::size_t FCleanItems = 0;
    std::size_t FRowsToRead = 0; // the rows before the record's lines, from reading the record to reading them
};

// Whether the register takes a line of these terms: a price of a command's width, a quantity above 0 and up to
// its largest, and a product far from overflowing. Only such terms are multiplied.
bool validItemTerms(Currency price, double quantity);
// The terms, a department 1-16, and a tax group and payment signs of one byte each.
bool validItem(const ReceiptItem &item);
// An amount of price x quantity, rounded to kopecks half away from zero.
Currency itemAmount(Currency price, double quantity);
// The decimals a register keeps of an item quantity: 3, or 6 with increased quantity precision.
int quantityDecimals(bool increasedPrecision);
// A quantity as the register keeps it: rounded half away from zero to the decimals.
double roundQuantity(double quantity, int decimals);
