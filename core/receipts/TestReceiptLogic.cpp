/*
 * Drives two register stress tests through the driver: TTestReceiptPrint prints sale lines into
 * one receipt and closes it, and TTestReceiptRun prints day after day of fiscal receipts from
 * TTestReceiptParams. Both start with Begin, which locks the port and cancels a receipt left open;
 * the caller then calls PrintSale or PrintNext repeatedly and, for the print test, Close. Calls
 * that can answer a busy code go through RepeatWhileBusy, and every result passes TDriver::Check.
 * TTestReceiptRun keeps its own per-day counters and writes day and receipt totals into the shared
 * TReceiptTestState.
 */
#include "TestReceiptLogic.h"

#include "core/FFDCodeLists.h"
#include "core/LangUtils.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace {

using CurrencySetter = void (TZelfa::*)(const Currency &);

// Entry n - 1 writes Summn; SetPaymentType clears all twenty and fills one.
constexpr std::array<CurrencySetter, 20> PaymentSetters = {
    &TZelfa::put_Summ1,  &TZelfa::put_Summ2,  &TZelfa::put_Summ3,  &TZelfa::put_Summ4,  &TZelfa::put_Summ5,
    &TZelfa::put_Summ6,  &TZelfa::put_Summ7,  &TZelfa::put_Summ8,  &TZelfa::put_Summ9,  &TZelfa::put_Summ10,
    &TZelfa::put_Summ11, &TZelfa::put_Summ12, &TZelfa::put_Summ13, &TZelfa::put_Summ14, &TZelfa::put_Summ15,
    &TZelfa::put_Summ16, &TZelfa::put_Summ17, &TZelfa::put_Summ18, &TZelfa::put_Summ19, &TZelfa::put_Summ20};

// Tax amounts 1 to 10, all cleared before each close.
constexpr std::array<CurrencySetter, 10> TaxValueSetters = {
    &TZelfa::put_TaxValue1, &TZelfa::put_TaxValue2, &TZelfa::put_TaxValue3, &TZelfa::put_TaxValue4,
    &TZelfa::put_TaxValue5, &TZelfa::put_TaxValue6, &TZelfa::put_TaxValue7, &TZelfa::put_TaxValue8,
    &TZelfa::put_TaxValue9, &TZelfa::put_TaxValue10};

// Position names are cut to this many characters before printing.
constexpr int MaxPositionName = 128;
// Upper bound of a random receipt count per day.
constexpr int RandomReceiptsPerDay = 100;
// Upper bound of a random operation count per receipt.
constexpr int RandomOperationsPerReceipt = 20;
// Random barcodes are drawn from 0 to one less than this.
constexpr quint32 BarcodeBound = 1234567890;

// With includingFirst false, Tax1 keeps the tax chosen for the item and only Tax2 to Tax4 are
// zeroed.
void clearTaxes(TZelfa &d, bool includingFirst)
{
    if (includingFirst)
        d.put_Tax1(0);
    d.put_Tax2(0);
    d.put_Tax3(0);
    d.put_Tax4(0);
}

// A receipt can only be started with nothing open: a receipt left open by an earlier run is cancelled.
void prepareRegister(TZelfa &d)
{
    // The status is refreshed first so ECRMode reflects the register now.
    TDriver::Check(d.GetECRStatus());
    constexpr int32_t ReceiptOpenMode = 8;
    if (d.get_ECRMode() == ReceiptOpenMode)
        TDriver::Check(d.SysAdminCancelCheck());
}

} // namespace

int GetCycleValue(int index, int bound)
{
    if (bound < 1)
        throw Exception(QCoreApplication::translate("TestReceipt", "Значение \"Перебирать до\" должно быть не меньше 1"));
    // Cycles from 1 to bound: with bound 3, indexes 1, 3, 4, 5 give 1, 3, 1, 2.
    return ((index - 1) % bound) + 1;
}

int CheckTypeToOldType(int receiptType)
{
    // Maps receipt types to the older CheckType codes: 2 stays 2, 3 becomes 1, 4 becomes 3, and 1
    // or anything else becomes 0.
    switch (receiptType) {
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    default: return 0;
    }
}

uint8_t SetSNO(int number)
{
    // Out-of-range numbers give 0; otherwise a single bit, e.g. 3 gives 4.
    if (number < 1 || number > 8)
        return 0;
    return static_cast<uint8_t>(1u << (number - 1));
}

int32_t RepeatWhileBusy(const std::function<int32_t()> &call, int32_t busyCode, const TBusyRetry &retry)
{
    // The first call is always made and at most maxAttempts calls in all: with 3 attempts a busy
    // answer is retried twice, each after a pause. keepGoing returning false throws EAbort after
    // the pause; the last result is returned even if still busy.
    int32_t result = call();
    for (int attempt = 1; result == busyCode && attempt < retry.maxAttempts; ++attempt) {
        if (retry.pauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(retry.pauseMs));
        if (retry.keepGoing && !retry.keepGoing())
            throw EAbort();
        result = call();
    }
    return result;
}

TTestReceiptPrint::TTestReceiptPrint(TZelfa &driver, int lineCount, TBusyRetry retry)
    : FDriver(driver), FLineCount(lineCount), FRetry(std::move(retry)),
      FSaleText(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Продажа"))),
      FLineText(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "строка")))
{
}

void TTestReceiptPrint::Begin()
{
    TDriver::Check(FDriver.LockPort());
    prepareRegister(FDriver);
}

void TTestReceiptPrint::PrintSale(int s)
{
    TZelfa &d = FDriver;
    // Waits for earlier printing before writing the next sale's properties.
    TDriver::Check(d.WaitForPrinting());
    d.put_Price(Currency::fromScaled(100));
    d.put_Quantity(0.001);
    d.put_Department(1);
    clearTaxes(d, true);
    d.put_StringForPrinting(QStringLiteral("%1 № %2").arg(FSaleText).arg(s));
    // The sale is retried while the register answers BusyPrinting.
    TDriver::Check(RepeatWhileBusy([&] { return d.Sale(); }, BusyPrinting, FRetry));
    // The extra lines go to the receipt ribbon only, not the journal.
    d.put_UseJournalRibbon(false);
    d.put_UseReceiptRibbon(true);
    for (int l = 1; l <= FLineCount; ++l) {
        d.put_StringForPrinting(QStringLiteral("%1 № %2, %3 %4").arg(FSaleText).arg(s).arg(FLineText).arg(l));
        TDriver::Check(d.PrintString());
    }
}

void TTestReceiptPrint::Close()
{
    // Closes with a zero Summ1 and empty text; CloseCheck is retried while printing is busy.
    FDriver.put_Summ1(Currency());
    FDriver.put_StringForPrinting(QString());
    TDriver::Check(RepeatWhileBusy([this] { return FDriver.CloseCheck(); }, BusyPrinting, FRetry));
}

TCodedItems TestReceiptItemSigns()
{
    // Only the item with code 18 gets a different caption; the rest are PaymentItemSigns as they
    // are.
    constexpr int32_t ResortFee = 18;
    TCodedItems signs = PaymentItemSigns();
    for (TCodedItem &sign : signs)
        if (sign.code == ResortFee)
            sign.text = QCoreApplication::translate("TestReceipt", "18. Курортный сбор");
    return signs;
}

TTestReceiptRun::TTestReceiptRun(TZelfa &driver, const TTestReceiptParams &params, QRandomGenerator &random,
                                 TReceiptTestState &state, const bool &stopFlag, TBusyRetry retry)
    : FDriver(driver), FParams(params), FRandom(random), FState(state), FStopFlag(stopFlag), FRetry(std::move(retry))
{
}

int32_t TTestReceiptRun::busy(const std::function<int32_t()> &call, int32_t busyCode) const
{
    return RepeatWhileBusy(call, busyCode, FRetry);
}

void TTestReceiptRun::abortWhenStopped() const
{
    // FStopFlag is held by reference and read at each call, so setting it elsewhere stops the run
    // at the next item.
    if (FStopFlag)
        throw EAbort();
}

int TTestReceiptRun::choose(TApplyType applyType, int exact, int randomLow, int randomHigh, int receiptNumber) const
{
    switch (applyType) {
    // bounded excludes its upper end, hence + 1: the range is randomLow to randomHigh inclusive.
    // Cycle uses exact as its bound.
    case TApplyType::Random: return static_cast<int>(FRandom.bounded(randomLow, randomHigh + 1));
    case TApplyType::Cycle: return GetCycleValue(receiptNumber, exact);
    case TApplyType::Exact: break;
    }
    return exact;
}

int TTestReceiptRun::receiptTypeOf(int receiptNumber) const
{
    // A random type is one of the first three: a purchase return needs a purchase to return.
    return choose(FParams.ReceiptTypeApplyType, FParams.ReceiptType, 1, 3, receiptNumber);
}

bool TTestReceiptRun::plannedDaysDone() const
{
    // Unlimited only when both CloseDay and UnlimitedDayCount are set; without CloseDay one day is
    // planned.
    const bool limited = !(FParams.CloseDay && FParams.UnlimitedDayCount);
    const int plannedDays = FParams.CloseDay ? FParams.DayCount : 1;
    return limited && FState.DayCount >= plannedDays;
}

void TTestReceiptRun::Begin()
{
    TDriver::Check(FDriver.LockPort());
    prepareRegister(FDriver);
    TDriver::Check(FDriver.WaitForPrinting());
    if (FParams.QueryDocumentStatus) {
        TDriver::Check(FDriver.FNGetStatus());
        FCurrentDocumentNumber = FDriver.get_DocumentNumber();
    }
    FState.DayCount = 0;
    FDayReceipts = 0;
    FDayReceiptsDone = 0;
}

bool TTestReceiptRun::PrintNext()
{
    // Nothing is printed once the planned days are done.
    if (plannedDaysDone())
        return false;
    // At the start of each day the receipt count is chosen, at random from 1 to 100 or as set.
    if (FDayReceiptsDone == 0)
        FDayReceipts = FParams.RandomReceiptCount ? static_cast<int>(FRandom.bounded(1, RandomReceiptsPerDay + 1))
                                                  : FParams.ReceiptCount;
    const int k = ++FDayReceiptsDone;
    PrintReceipt(k, receiptTypeOf(k));
    ++FState.RecCount;
    // The last receipt of the day closes the day before returning.
    if (FDayReceiptsDone >= FDayReceipts)
        finishDay();
    // False after the last planned day tells the caller to stop calling.
    return !plannedDaysDone();
}

void TTestReceiptRun::finishDay()
{
    if (FParams.CloseDay) {
        TDriver::Check(busy([this] { return FDriver.PrintReportWithCleaning(); }));
        // The day report is a fiscal document too, so the expected document number moves on by
        // one.
        ++FCurrentDocumentNumber;
    }
    TDriver::Check(FDriver.WaitForPrinting());
    FDayReceiptsDone = 0;
    ++FState.DayCount;
}

void TTestReceiptRun::PrintReceipt(int k, int receiptType)
{
    TZelfa &d = FDriver;
    // OpenCheck takes the older type code, while each item later gets the new receiptType.
    d.put_CheckType(CheckTypeToOldType(receiptType));
    TDriver::Check(d.OpenCheck());
    const int items = FParams.RandomOperationCount
                          ? static_cast<int>(FRandom.bounded(1, RandomOperationsPerReceipt + 1))
                          : FParams.OperationCount;
    for (int i = 1; i <= items; ++i) {
        abortWhenStopped();
        PrintReceiptItem(i, k, receiptType);
    }
    d.put_StringForPrinting(QStringLiteral("%1 #%2 ").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Чек"))).arg(k));
    // After the subtotal, Summ1 holds the receipt total, which becomes the chosen payment's
    // amount.
    TDriver::Check(busy([&] { return d.CheckSubTotal(); }));
    SetPaymentType(d.get_Summ1(), k);
    clearTaxes(d, true);
    d.put_RoundingSumm(0);
    for (CurrencySetter setter : TaxValueSetters)
        (d.*setter)(Currency());
    d.put_DiscountOnCheck(0.0);
    // The lowest set bit of SNO gives the cycle bound: SNO 4 gives 3, so receipts cycle through
    // SetSNO 1, 2, 4. OR-ing 0x100 keeps the count finite when SNO has no low bits, giving 9, for
    // which SetSNO yields 0.
    const int snoNumber = std::countr_zero(static_cast<unsigned>(FParams.SNO | 0x100)) + 1;
    switch (FParams.SNOApplyType) {
    case TApplyType::Exact: d.put_TaxType(FParams.SNO); break;
    // A random system from the first five, i.e. one of bits 1, 2, 4, 8, 16.
    case TApplyType::Random: d.put_TaxType(SetSNO(static_cast<int>(FRandom.bounded(5)) + 1)); break;
    case TApplyType::Cycle: d.put_TaxType(SetSNO(GetCycleValue(k, snoNumber))); break;
    }
    // The close is retried while the fiscal storage is busy.
    TDriver::Check(busy([&] { return d.FNCloseCheckEx(); }, BusyFiscalStorage));
    if (FParams.QueryDocumentStatus) {
        // Each closed receipt is expected to carry the next document number, which is then looked
        // up and its exchange status read.
        ++FCurrentDocumentNumber;
        d.put_DocumentNumber(FCurrentDocumentNumber);
        TDriver::Check(d.FNFindDocument());
        TDriver::Check(d.FNGetInfoExchangeStatus());
    }
    TDriver::Check(d.WaitForPrinting());
}

void TTestReceiptRun::PrintReceiptItem(int i, int k, int receiptType)
{
    TZelfa &d = FDriver;
    if (FParams.RandomPrice) {
        // A price from 1 up to 1001, scaled by 10000 and rounded: 12.34567 gives 123457.
        const double price = FRandom.generateDouble() * 1000.0 + 1.0;
        d.put_Price(Currency::fromScaled(std::llround(price * 10000.0)));
    } else {
        d.put_Price(FParams.Price);
    }
    // A random quantity lies from 1 up to 11.
    d.put_Quantity(FParams.RandomQuantity ? FRandom.generateDouble() * 10.0 + 1.0 : FParams.Quantity);
    // Random ranges: department 0 to 15, tax 1 to 6, payment type sign 1 to 7.
    d.put_Department(choose(FParams.DepartmentApplyType, FParams.Department, 0, 15, k));
    d.put_Tax1(choose(FParams.TaxApplyType, FParams.Tax, 1, 6, k));
    d.put_PaymentTypeSign(choose(FParams.ItemTypeApplyType, FParams.ItemType, 1, 7, k));
    const TCodedItems signs = PaymentItemSigns();
    switch (FParams.ItemSignApplyType) {
    case TApplyType::Exact: d.put_PaymentItemSign(FParams.ItemSign); break;
    case TApplyType::Random: d.put_PaymentItemSign(signs[static_cast<int>(FRandom.bounded(signs.size()))].code); break;
    case TApplyType::Cycle:
        // Cycles through the list up to ItemSign's own entry: if ItemSign is at index 2, receipts
        // 1 to 4 use entries 0, 1, 2, 0.
        d.put_PaymentItemSign(signs[GetCycleValue(k, static_cast<int>(CodedItemIndex(signs, FParams.ItemSign)) + 1) - 1].code);
        break;
    }
    clearTaxes(d, false);
    d.put_Summ1(Currency());
    d.put_Summ2(Currency());
    d.put_BarCode(QString::number(FRandom.bounded(BarcodeBound)));
    d.put_Summ1Enabled(false);
    d.put_TaxValueEnabled(false);
    // Each item gets the new-style receipt type, unlike OpenCheck's older code.
    d.put_CheckType(receiptType);
    const QString name = FParams.PositionAddNumber ? QStringLiteral("%1 %2").arg(i).arg(FParams.PositionName)
                                                   : FParams.PositionName;
    d.put_StringForPrinting(name.left(MaxPositionName));
    TDriver::Check(busy([&] { return d.FNOperation(); }));
    if (FRetry.keepGoing)
        FRetry.keepGoing();
}

void TTestReceiptRun::SetPaymentType(Currency amount, int k)
{
    // All twenty payments are zeroed first, so only the chosen one carries the amount.
    for (CurrencySetter setter : PaymentSetters)
        (FDriver.*setter)(Currency());
    const int payment = choose(FParams.PaymentApplyType, FParams.PaymentType, 1, 16, k);
    // A payment outside 1 to 20 leaves every payment at zero.
    if (payment >= 1 && payment <= static_cast<int>(PaymentSetters.size()))
        (FDriver.*PaymentSetters[static_cast<std::size_t>(payment - 1)])(amount);
}
