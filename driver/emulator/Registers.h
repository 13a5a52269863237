#pragma once

#include "driver/Currency.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>

// The four receipt types of the register: sale (приход), purchase (расход) and their returns.
enum class ReceiptType { Sale = 0, Buy = 1, ReturnSale = 2, ReturnBuy = 3 };

// Cash registers (money) and operation registers (counts), with their names.
// Cash registers: 0-63 receipt type x department 1-16; 64-67 discounts and 68-71 charges per type;
// 72-87 payment types 1-16 per shift (sales); 88-91 shift totals per type; 92-95 grand totals per type
// (never cleared); 96 cash in, 97 cash out (shift); 98 cash in the drawer.
// Operation registers: 0-3 receipts per type (shift), 4 cash-ins, 5 cash-outs, 6 cancelled receipts,
// 7 shift-closing reports (never cleared).
class Registers final : public StatePart
{
    Q_DECLARE_TR_FUNCTIONS(Registers)

public:
    static constexpr int CashCount = 99;
    static constexpr int OperationCount = 8;
    static constexpr int DrawerCash = 98;

    std::optional<Currency> cash(int number) const;
    // The extended cash registers (4096-4490): the model keeps no such counters, so they read as zero.
    static constexpr int FirstExtendedCash = 4096;
    static constexpr int LastExtendedCash = 4490;
    static std::optional<Currency> extendedCash(int number);
    static QString extendedCashName(int number);
    std::optional<int32_t> operations(int number) const;
    static QString cashName(int number);
    static QString operationName(int number);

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
    void addReceipt(const ClosedReceipt &receipt);
    // Never cleared: the payment amounts (Summ1..16) of every receipt type, and correction totals by
    // calculation sign 1-4.
    const std::array<Currency, 16> &nonClearablePayments(ReceiptType type) const
    {
        return FNonClearablePayments[static_cast<std::size_t>(type)];
    }
    const std::array<Currency, 4> &corrections() const { return FCorrections; }
    void addCorrection(int calculationSign, Currency amount);
    void addCancelledReceipt() { ++FOperations[6]; touch(); }
    // The fiscal storage's counters are the reference the grand totals are brought back to.
    void setGrandTotal(ReceiptType type, Currency total)
    {
        FCash[static_cast<std::size_t>(92 + static_cast<int>(type))] = total;
        touch();
    }
    void addCashIn(Currency amount);
    void addCashOut(Currency amount);
    // The shift-closing report clears the shift registers.
    void closeShift();

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    std::array<Currency, CashCount> FCash{};
    std::array<int32_t, OperationCount> FOperations{};
    std::array<std::array<Currency, 16>, 4> FNonClearablePayments{};
    std::array<Currency, 4> FCorrections{};
};
