#pragma once

#include "driver/Currency.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

// The four receipt types of the register: sale (приход), purchase (расход) and their returns.
enum class ReceiptType { Sale = 0, Buy = 1, ReturnSale = 2, ReturnBuy = 3 };

// The register's 256 cash registers (money) and 256 operation registers (counts). What each number holds,
// its name and whether the shift-closing report clears it are in one table (Registers.cpp):
//
// Cash registers
//   0-63    receipt type x department 1-16, shift      64-67  discounts per type, shift
//   68-71   charges per type, shift                    72-87  payment types 1-16 in sales, shift
//           (every payment register counts cash net of the change given)
//   88-91   totals per type, shift                     92-95  grand totals per type (never cleared)
//   96, 97  cash in, cash out, shift                   98     cash in the drawer
//   99-146  payment types 1-16 in purchases, sale returns and purchase returns, shift
//   147-150 change given per type, shift               151-154 corrections per calculation sign 1-4, shift
//   155-158 corrections per calculation sign 1-4 (never cleared)
//   159-191 reserve (read as zero)
//   192-255 payment types 1-16 per receipt type (never cleared)
// Operation registers
//   0-3     receipts per type, shift (a correction counts as a receipt of its type)
//   4, 5    cash-ins, cash-outs, shift                 6      cancelled receipts, shift
//   7       shift-closing reports (never cleared)
//   8-11    correction receipts per calculation sign 1-4, shift
//   12-15   receipts with a discount per type, shift   16-19  receipts with a charge per type, shift
//   20      receipts of all types (corrections included), 21 cash-ins, 22 cash-outs (never cleared, 32 bits)
//   185/186 receipts (20) as its low and high 16 bits, for readers of 16-bit registers; cash-ins (21) and
//           cash-outs (22) the same in 196/197 and 198/199 on a register with a fiscal storage, in
//           195/196 and 197/198 on one with fiscal memory
//   all other numbers: reserve (read as zero)
//
// Stored as one row per number, holding its cash and operation register, beside a small record. The numbers a
// call changes ride in the record, newer than their rows, until more than NewestNumbersLimit numbers do; then
// they all go to their rows. Receipt after receipt changes the same few numbers: they stay in the record, on
// the state page that every write stores anyway.
class Registers final : public StatePart
{
public:
    // Names are looked up in the "Registers" context; the macro leaves the section private after it.
    Q_DECLARE_TR_FUNCTIONS(Registers)

public:
    static constexpr int CashCount = 256;
    static constexpr int OperationCount = 256;
    static constexpr int DrawerCash = 98;

    static constexpr std::size_t NewestNumbersLimit = 16;

    // Everything zero; every row is to be written.
    Registers();

    std::optional<Currency> cash(int number) const;
    // The extended cash registers (4096-4490): the model keeps no such counters, so they read as zero.
    static constexpr int FirstExtendedCash = 4096;
    static constexpr int LastExtendedCash = 4490;
    static std::optional<Currency> extendedCash(int number);
    static QString extendedCashName(int number);
    // Only the 16-bit pairs depend on whether the register has a fiscal storage.
    std::optional<int32_t> operations(int number, bool fiscalStorage = true) const;
    static QString cashName(int number);
    static QString operationName(int number, bool fiscalStorage = true);
    // Whether an operation register counts nothing.
    static bool isReserveOperation(int number, bool fiscalStorage = true);

    Currency drawer() const { return FCash[DrawerCash]; }

    struct ClosedReceipt
    {
        ReceiptType type = ReceiptType::Sale;
        std::array<Currency, 16> byDepartment{};
        Currency discounts;
        Currency charges;
        Currency total;
        std::array<Currency, 16> payments{};
        Currency change;
    };
    // Each change below (from addReceipt to addCashOut) is made whole or not at all: it throws EAccumulationOverflow,
    // nothing changed, when a register would leave what it can carry (RegisterLimits). The ways out of a receipt and
    // a shift, a cancellation and the shift closing, are never refused by a count.
    void addReceipt(const ClosedReceipt &receipt);
    // A receipt opens only when its close could be counted: throws EAccumulationOverflow, naming the count that is
    // full (the shift's receipts of the type, or all receipts) and what clears it, when it could not. With no type
    // (a correction begun before its build gives it), only the count of all receipts.
    void ensureReceiptCountable(std::optional<ReceiptType> type) const;
    // The shift's receipts of the four types, corrections among them; counts read from an earlier release's file
    // may add up past 32 bits, which reads as the largest.
    int32_t receiptsInShift() const;
    // Never cleared: the payment amounts (Summ1..16) of every receipt type, and correction totals by
    // calculation sign 1-4.
    std::array<Currency, 16> nonClearablePayments(ReceiptType type) const;
    std::array<Currency, 4> corrections() const;
    void addCorrection(int calculationSign, Currency amount);
    // A cancellation past what the count carries is not counted further: no count refuses a cancellation.
    void addCancelledReceipt();
    // The fiscal storage's counters are the reference the grand totals are brought back to.
    void setGrandTotal(ReceiptType type, Currency total);
    void addCashIn(Currency amount);
    void addCashOut(Currency amount);
    // The shift-closing report clears the shift registers. It is never refused: a count of shift-closing reports
    // at its bound stays there.
    void closeShift();

    QJsonObject toJson() const override;
    QByteArray record() const override;
    void fromJson(const QJsonObject &json) override;
    void loadRows(QSqlDatabase &db) override;
    void saveRows(QSqlDatabase &db) override;

    static void createSchema(QSqlDatabase &db);
    // On a connection that may not write the file: a temporary view that reads the registers of a file of the earlier
    // layout as createSchema moves them, under the current table's name; none for a file of this layout.
    static QStringList readEarlierLayout(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

private:
    // What an operation register can count to, from 0; a cash register holds 0 to RegisterLimits::MaxCash. A count
    // is read up to RegisterLimits::MaxStoredCount.
    static int32_t maxOperations(int number);
    // The changes of one operation, checked together before any is made; each register at most once.
    struct Accumulation
    {
        std::vector<std::pair<int, Currency>> cash;
        std::vector<int> counts;

        void add(int number, Currency amount);
        void count(int number);
        void countReceipt(ReceiptType type);
    };
    void apply(const Accumulation &changes);
    // A count that is not counted past its bound: one at or past it stays as it is.
    void countUpToBound(int number);
    void setCash(int number, Currency value);
    void setOperation(int number, int32_t value);
    void readOldRecord(const QJsonObject &json);
    // A register's value in a record; a count is read up to RegisterLimits::MaxStoredCount.
    static Currency readCash(const QJsonValue &value, int number);
    static int32_t readCount(const QJsonValue &value, int number);

    std::array<Currency, CashCount> FCash{};
    std::array<int32_t, OperationCount> FOperations{};
    // The registers changed since they were last read or written.
    std::bitset<CashCount> FChangedCash;
    std::bitset<OperationCount> FChangedOperations;
    // The numbers whose values the record holds; their rows hold older ones.
    std::bitset<CashCount> FNumbersInRecord;
    // A record of the older layout carried the values: all rows are written with the next write.
    bool FValuesInRecord = false;
};
