#pragma once

#include "core/CodedItem.h"
#include "driver/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class QRandomGenerator;
class TZelfa;

// How a value of a multi-receipt run is chosen for each receipt.
enum class TApplyType { Exact = 0, Random = 1, Cycle = 2 };

// The settings of one multi-receipt run, read from the page once at its start.
struct TTestReceiptParams
{
    int ReceiptType = 1;  // 1 sale, 2 sale return, 3 purchase, 4 purchase return
    int Department = 0;
    TApplyType DepartmentApplyType = TApplyType::Exact;
    double Quantity = 1.0;
    bool RandomQuantity = false;
    Currency Price = Currency::fromUnits(100);
    bool RandomPrice = false;
    int OperationCount = 1;
    bool RandomOperationCount = false;
    int ReceiptCount = 1;
    bool RandomReceiptCount = false;
    bool CloseDay = false;
    int DayCount = 1;
    bool UnlimitedDayCount = false;
    TApplyType PaymentApplyType = TApplyType::Exact;
    int PaymentType = 1;  // 1 .. 16
    uint8_t SNO = 1;      // a single bit: the tax system
    TApplyType SNOApplyType = TApplyType::Exact;
    QString PositionName = QStringLiteral("Товар");
    bool PositionAddNumber = true;
    int Tax = 1;  // 1 .. 6
    TApplyType TaxApplyType = TApplyType::Exact;
    TApplyType ReceiptTypeApplyType = TApplyType::Exact;
    int ItemType = 1;  // 1 .. 7
    int ItemSign = 1;  // the code of the chosen item sign
    TApplyType ItemTypeApplyType = TApplyType::Exact;
    TApplyType ItemSignApplyType = TApplyType::Exact;
    bool QueryDocumentStatus = false;  // "Запрашивать док. и статус обмена"
};

struct TReceiptTestState
{
    int DayCount = 0;
    int RecCount = 0;
    QDateTime StartTime;
};

// ((I - 1) mod N) + 1; a bound below 1 has no cycle and raises Exception.
int GetCycleValue(int index, int bound);
// Receipt type (1 .. 4) to the older check type: sale 0, purchase 1, sale return 2, purchase return 3.
int CheckTypeToOldType(int receiptType);
// The byte with only bit number - 1 set.
uint8_t SetSNO(int number);

// How a call answered "busy" is repeated: a short pause, a bound, and the page's stop request.
struct TBusyRetry
{
    int maxAttempts = 1200;
    int pauseMs = 50;
    // Lets the window process events; false when the user asked to stop.
    std::function<bool()> keepGoing;
};
// Repeats the call while it answers busyCode; a stop request ends it with the silent abort. Returns the
// last result (still busyCode once the bound is reached).
int32_t RepeatWhileBusy(const std::function<int32_t()> &call, int32_t busyCode, const TBusyRetry &retry);

inline constexpr int32_t BusyPrinting = 80;
inline constexpr int32_t BusyFiscalStorage = 50;

// "Тестовый чек": one receipt of one-kopeck sales, each followed by text lines, printed a sale at a time so
// that the page shows its progress and stops between sales.
class TTestReceiptPrint final
{
public:
    TTestReceiptPrint(TZelfa &driver, int lineCount, TBusyRetry retry);

    // Locks the port (the caller unlocks it after the status line has read the result) and cancels a
    // receipt left open.
    void Begin();
    // Sale number `sale`, counted from 1, with its lines.
    void PrintSale(int sale);
    void Close();

private:
    TZelfa &FDriver;
    const int FLineCount;
    const TBusyRetry FRetry;
    const QString FSaleText;
    const QString FLineText;
};

// The payment item signs as the multi-receipt page lists them: the shared list, with item 18 under the
// name that page gives it.
TCodedItems TestReceiptItemSigns();

// "Тестовые чеки": shifts of FN receipts, printed a receipt at a time, until the planned shifts are done or
// a stop is asked for.
class TTestReceiptRun final
{
public:
    // retry.keepGoing also runs after every operation of a receipt; a stop request ends a receipt with the
    // silent abort.
    TTestReceiptRun(TZelfa &driver, const TTestReceiptParams &params, QRandomGenerator &random,
                    TReceiptTestState &state, const bool &stopFlag, TBusyRetry retry);

    // Locks the port (the caller unlocks it after the status line) and cancels an open receipt.
    void Begin();
    // Prints the next receipt and, after a shift's last one, closes the shift when asked to; false once the
    // planned shifts are done. A non-zero result ends it with the silent abort.
    bool PrintNext();

    void PrintReceipt(int receiptNumber, int receiptType);
    void PrintReceiptItem(int itemNumber, int receiptNumber, int receiptType);
    void SetPaymentType(Currency amount, int receiptNumber);
    int32_t currentDocumentNumber() const { return FCurrentDocumentNumber; }

private:
    int32_t busy(const std::function<int32_t()> &call, int32_t busyCode = BusyPrinting) const;
    void abortWhenStopped() const;
    bool plannedDaysDone() const;
    void finishDay();
    int choose(TApplyType applyType, int exact, int randomLow, int randomHigh, int receiptNumber) const;
    int receiptTypeOf(int receiptNumber) const;

    TZelfa &FDriver;
    const TTestReceiptParams FParams;
    QRandomGenerator &FRandom;
    TReceiptTestState &FState;
    const bool &FStopFlag;
    const TBusyRetry FRetry;
    int32_t FCurrentDocumentNumber = 0;
    // The receipts of the current shift: planned when its first is printed, and printed so far.
    int FDayReceipts = 0;
    int FDayReceiptsDone = 0;
};
