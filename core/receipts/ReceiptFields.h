#pragma once

#include "driver/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TZelfa;

// What the legacy receipt page's fields hold, as typed; the writers below turn them into driver
// properties in the order the register's operations expect them.
struct TReceiptPageFields
{
    QString price;
    QString quantity;
    std::array<QString, 4> summs;
    QString discountOnCheck;
    QString stringForPrint;
    QString name;
    QString barcode;
    QString discountValue;
    QString chargeValue;
    int department = 1;
    std::array<int, 4> taxes{};
    bool useWareCode = false;
    int wareCode = 1;
    std::optional<int> checkType;      // the value of the chosen receipt type, none when nothing is chosen
    std::optional<int> operationType;  // the value of the chosen excisable operation
    int exciseCode = 1;
};

// Payment types 5 to 16 for the extended close.
using TExtraPayments = std::array<Currency, 12>;

// Which close the fields are for: plain or with KPK (A), extended (B), with absolute discount and charge (C).
enum class TCloseKind { Plain, Extended, Belarusian };

// Goods line: quantity check, Summ1, Price, Quantity, Department, Tax1-Tax4, UseWareCode, WareCode, a
// Connect (its result does not matter), StringForPrinting from the name.
void SetItemParams(TZelfa &driver, const TReceiptPageFields &fields);
// Cash in and out: Summ1.
void SetCashParams(TZelfa &driver, const TReceiptPageFields &fields);
// The closes; the extended one also writes Summ5-Summ16 from extraPayments.
void SetCloseParams(TZelfa &driver, const TReceiptPageFields &fields, TCloseKind kind,
                    const TExtraPayments &extraPayments = {});
void SetExciseParams(TZelfa &driver, const TReceiptPageFields &fields);
// CheckType for opening a receipt.
void SetCheckTypeParams(TZelfa &driver, const TReceiptPageFields &fields);

// The amount texts of payment types firstIndex, firstIndex + 1, ..., parsed from the lowest index up;
// a refused text raises GetSumm's message naming "Summ<index>".
QList<Currency> ParseAmounts(const QStringList &texts, int firstIndex);

// Captions of the storno, storno-charge, storno-discount and cancel buttons: a model whose parameter 31
// is 3 corrects and cancels receipts instead.
struct TStornoCaptions
{
    QString storno;
    QString stornoCharge;
    QString stornoDiscount;
    QString cancelCheck;
};
TStornoCaptions StornoCaptions(int modelParam31);
