/*
 * Runs the test-receipt series page: a form of receipt settings, each list paired with an
 * apply-type list choosing an exact, random or cycled value, plus start and stop buttons and
 * read-only counters. OnUpdatePage enables each input according to its random or apply-type
 * choice. btnStartClick resets FState, seeds a QRandomGenerator, reads the form into
 * TTestReceiptParams through ReadParams and drives a TTestReceiptRun until it reports no next
 * receipt or the loop is stopped. While it runs, FCounterTimer refreshes the shift, receipt and
 * elapsed counters from FState.
 */
#include "fmuTestMultiReceipt.h"

#include "core/FFDCodeLists.h"
#include "core/receipts/ReceiptFields.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "toolkit/PrintPageWidgets.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QTime>

namespace {

// Every 300 ms FCounterTimer copies FState into the counter fields while a run is going.
constexpr int CounterRefreshMs = 300;
constexpr int MaxPositionName = 128;
// The largest 32-bit int, used as the maximum of each count spin.
constexpr int MaxCount = 2147483647;

// The apply type a list's companion list selects.
TApplyType applyTypeOf(const TPageControls &controls, TComboId name)
{
    // A list with no choice, index -1, counts as the first apply type; the index is cast straight
    // to TApplyType, so the applyTypes items must keep the enum's order.
    return static_cast<TApplyType>(std::max(controls.index(name), 0));
}

QString elapsedText(const QDateTime &start)
{
    // No run has started yet, so the elapsed field is left empty.
    if (!start.isValid())
        return {};
    const qint64 ms = start.msecsTo(QDateTime::currentDateTime());
    // Whole seconds are split into unpadded hours and two-digit minutes and seconds, e.g. 3725000
    // ms gives 3725 s and "1:02:05".
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TfmTestMultiReceipt::TfmTestMultiReceipt(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTestMultiReceipt"));
    setWindowTitle(tr("Тестовые чеки"));
    BuildControlsOrDefer();
}

void TfmTestMultiReceipt::BuildControls()
{
    const QStringList applyTypes{tr("Точное значение"), tr("Случайное значение"), tr("Перебирать до")};
    QStringList departments;
    // Departments 0 to 15; ReadParams uses the index itself as the department number.
    for (int i = 0; i <= 15; ++i)
        departments.append(QString::number(i));
    QStringList payments{tr("1 - наличные"), tr("2 - безналичные")};
    for (int i = 3; i <= 13; ++i)
        payments.append(tr("%1 - иной тип оплаты").arg(i));
    // With 3 to 13 added, the list holds 16 payment types, so index + 1 in ReadParams equals the
    // number in each caption.
    payments << tr("14 - аванс") << tr("15 - кредит") << tr("16 - встречн. предост.");
    const auto update = [this] { OnUpdatePage(); };
    const auto applyType = [&](TComboId name) {
        return TFieldRow{.name = name, .items = applyTypes, .onChange = update};
    };
    const auto count = [](TSpinId name, const QString &caption) {
        return TFieldRow{.name = name, .caption = caption, .value = 1, .minimum = 1, .maximum = MaxCount};
    };
    const auto option = [&](TCheckId name, const QString &caption) {
        return TFieldRow{.name = name, .caption = caption, .value = false, .onChange = update};
    };
    const auto list = [](TComboId name, const QString &caption, const QStringList &items) {
        return TFieldRow{.name = name, .caption = caption, .items = items};
    };

    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    form.addPairedRows({
        {list(cbReceiptType, tr("Тип чека:"), {tr("приход"), tr("возврат прихода"), tr("расход"), tr("возврат расхода")}),
         applyType(cbReceiptTypeApplyType)},
        {list(cbDepartment, tr("Отдел:"), departments), applyType(cbDepartmentApplyType)},
        {{.name = edtQuantity, .caption = tr("Количество:"), .value = QStringLiteral("1")},
         option(chbRandomQuantity, tr("Случайное количество"))},
        {{.name = edtPrice, .caption = tr("Цена:"), .value = QStringLiteral("100")}, option(chbRandomPrice, tr("Случайная цена"))},
        {count(seOperationCount, tr("Операций в чеке:")), option(chbRandomOperationCount, tr("Случайное количество операций"))},
        {count(seReceiptCount, tr("Количество чеков:")), option(chbRandomReceiptCount, tr("Случайное количество чеков"))},
    });
    // Closing the shift gates both the shift count and the unlimited option in OnUpdatePage.
    form.addRow(option(chbCloseDay, tr("Закрывать смену")));
    form.addPairedRows({
        {count(seDayCount, tr("Количество смен:")), option(chbUnlimitedDayCount, tr("Бесконечное количество смен"))},
        {list(cbPaymentType, tr("Тип оплаты:"), payments), applyType(cbPaymentApplyType)},
        {list(cbSNO, tr("СНО:"), {tr("ОСН"), tr("УСН доход"), tr("УСН доход - расход"), tr("ЕНВД"), tr("ЕСХН"), tr("Патент")}),
         applyType(cbSNOApplyType)},
        {{.name = edtPositionName, .caption = tr("Наименов. позиции:"), .value = tr("Товар"), .maximum = MaxPositionName},
         {.name = chbPositionAddNumber, .caption = tr("Добавить номер"), .value = true}},
        {list(cbTax, tr("НДС:"), {tr("НДС 20%"), tr("НДС 10%"), tr("НДС 0%"), tr("БЕЗ НДС"), tr("НДС 20/120"), tr("НДС 10/110")}),
         applyType(cbTaxApplyType)},
        {CodedCombo({.name = cbItemType, .caption = tr("Способ. расч.:")}, PaymentTypeSigns()), applyType(cbItemTypeApplyType)},
        {CodedCombo({.name = cbItemSign, .caption = tr("Предм. расч.:")}, TestReceiptItemSigns()), applyType(cbItemSignApplyType)},
    });
    form.addRow({.name = chbQueryDocumentStatus, .caption = tr("Запрашивать док. и статус обмена")});

    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({
        {"btnStart", tr("Начать"), nullptr, [this] { btnStartClick(); }},
        {btnStop, tr("Прервать"), nullptr, [this] { FStopFlag = true; }},
    });
    buttons.addStretch();
    FControls.setEnabled(btnStop, false);

    // The counters are filled only by showCounters, so they are read-only and marked NotPersisted.
    const unsigned counterOptions = FieldOption::ReadOnly | FieldOption::NotPersisted;
    page.addLayout(TLayoutKind::Form).addRows({
        {.name = edtDayCountDone, .caption = tr("Количество смен:"), .options = counterOptions},
        {.name = edtRecCountDone, .caption = tr("Количество чеков:"), .options = counterOptions},
        {.name = edtElapsed, .caption = tr("Прошло:"), .options = counterOptions},
    });
    page.addStretch();

    FCounterTimer.setInterval(CounterRefreshMs);
    connect(&FCounterTimer, &QTimer::timeout, this, &TfmTestMultiReceipt::showCounters);
    // Brings the enabled state in line with the default values right after the controls are built.
    OnUpdatePage();
}

void TfmTestMultiReceipt::OnUpdatePage()
{
    const std::pair<TComboId, TComboId> valueLists[] = {
        {cbReceiptType, cbReceiptTypeApplyType}, {cbDepartment, cbDepartmentApplyType},
        {cbPaymentType, cbPaymentApplyType},     {cbSNO, cbSNOApplyType},
        {cbTax, cbTaxApplyType},                 {cbItemType, cbItemTypeApplyType},
        {cbItemSign, cbItemSignApplyType}};
    const TPageControls &c = FControls;
    for (const auto &[values, applyType] : valueLists)
        c.setEnabled(values, applyTypeOf(c, applyType) != TApplyType::Random);
    c.setEnabled(edtQuantity, !c.isChecked(chbRandomQuantity));
    c.setEnabled(edtPrice, !c.isChecked(chbRandomPrice));
    c.setEnabled(seOperationCount, !c.isChecked(chbRandomOperationCount));
    c.setEnabled(seReceiptCount, !c.isChecked(chbRandomReceiptCount));
    // The shift count matters only when shifts are closed and their number is limited.
    c.setEnabled(seDayCount, c.isChecked(chbCloseDay) && !c.isChecked(chbUnlimitedDayCount));
    c.setEnabled(chbUnlimitedDayCount, c.isChecked(chbCloseDay));
}

void TfmTestMultiReceipt::showCounters()
{
    FControls.setText(edtElapsed, elapsedText(FState.StartTime));
    FControls.setText(edtDayCountDone, QString::number(FState.DayCount));
    FControls.setText(edtRecCountDone, QString::number(FState.RecCount));
}

void TfmTestMultiReceipt::FormShow()
{
    OnUpdatePage();
}

void TfmTestMultiReceipt::UpdatePage()
{
    OnUpdatePage();
    // Before the first run FState holds no start time, so the counters keep their empty text.
    if (!FState.StartTime.isValid())
        return;
    showCounters();
}

void TfmTestMultiReceipt::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        FControls.setEnabled(btnStop, false);
}

TTestReceiptParams TfmTestMultiReceipt::ReadParams() const
{
    const TPageControls &c = FControls;
    TTestReceiptParams p;
    // Lists stored as 1-based codes add 1 to the index, e.g. the first receipt type gives 1 and "2
    // - безналичные" gives 2.
    p.ReceiptType = c.index(cbReceiptType) + 1;
    p.Department = c.index(cbDepartment);
    p.DepartmentApplyType = applyTypeOf(c, cbDepartmentApplyType);
    p.Quantity = StrToFloat(c.text(edtQuantity));
    p.RandomQuantity = c.isChecked(chbRandomQuantity);
    p.Price = GetSumm(c.text(edtPrice), tr("Цена:"));
    p.RandomPrice = c.isChecked(chbRandomPrice);
    p.OperationCount = c.number(seOperationCount);
    p.RandomOperationCount = c.isChecked(chbRandomOperationCount);
    p.ReceiptCount = c.number(seReceiptCount);
    p.RandomReceiptCount = c.isChecked(chbRandomReceiptCount);
    p.CloseDay = c.isChecked(chbCloseDay);
    p.DayCount = c.number(seDayCount);
    p.UnlimitedDayCount = c.isChecked(chbUnlimitedDayCount);
    p.PaymentApplyType = applyTypeOf(c, cbPaymentApplyType);
    p.PaymentType = c.index(cbPaymentType) + 1;
    p.SNO = SetSNO(c.index(cbSNO) + 1);
    p.SNOApplyType = applyTypeOf(c, cbSNOApplyType);
    p.PositionName = c.text(edtPositionName);
    p.PositionAddNumber = c.isChecked(chbPositionAddNumber);
    p.Tax = c.index(cbTax) + 1;
    p.TaxApplyType = applyTypeOf(c, cbTaxApplyType);
    p.ReceiptTypeApplyType = applyTypeOf(c, cbReceiptTypeApplyType);
    p.ItemType = c.index(cbItemType) + 1;
    // The item sign is taken from the item's stored code, not from its position as the item type
    // is.
    p.ItemSign = c.itemData(cbItemSign).toInt();
    p.ItemTypeApplyType = applyTypeOf(c, cbItemTypeApplyType);
    p.ItemSignApplyType = applyTypeOf(c, cbItemSignApplyType);
    p.QueryDocumentStatus = c.isChecked(chbQueryDocumentStatus);
    return p;
}

void TfmTestMultiReceipt::btnStartClick()
{
    runHandler([this](TDriver &d) {
        TPageLoop loop(this, FStopFlag, FControls.get(btnStop));
        // Counters and the start time are reset for each run, so nothing carries over from a
        // previous one.
        FState = TReceiptTestState();
        FState.StartTime = QDateTime::currentDateTime();
        // A seed from setRandomSeed makes the run repeatable; otherwise the clock's milliseconds,
        // cut to 32 bits, seed it.
        QRandomGenerator random(FSeed.value_or(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())));
        const TTestReceiptParams params = ReadParams();
        FCounterTimer.start();
        struct TimerStop
        {
            QTimer &timer;
            ~TimerStop() { timer.stop(); }
        } timerStop{FCounterTimer};
        TBusyRetry retry;
        retry.pauseMs = FBusyPauseMs;
        // Busy repeats ask the same loop, so "Прервать" also ends a wait on a busy register.
        retry.keepGoing = [&loop] { return loop.keepGoing(); };
        TTestReceiptRun run(d, params, random, FState, FStopFlag, std::move(retry));
        try {
            run.Begin();
            while (loop.keepGoing() && run.PrintNext())
                showCounters();
        } catch (...) {
            // The counters show how far the run got before the error is passed on.
            showCounters();
            throw;
        }
        showCounters();
    }, [](TDriver &d) { d.UnlockPort(); });
}
