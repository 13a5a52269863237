#include "fmuTestMultiReceipt.h"

#include "core/receipts/ReceiptFields.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int CounterRefreshMs = 300;
constexpr int MaxPositionName = 128;
constexpr int MaxCount = 2147483647;

QComboBox *addCombo(QWidget *page, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QCheckBox *addCheck(QWidget *page, const char *name, const QString &text, bool checked = false)
{
    auto *box = new QCheckBox(text, page);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

QLineEdit *addEdit(QWidget *page, const char *name, const QString &text)
{
    auto *edit = new QLineEdit(text, page);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QSpinBox *addSpin(QWidget *page, const char *name, int value)
{
    auto *spin = new QSpinBox(page);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(1, MaxCount);
    spin->setValue(value);
    return spin;
}

void addRow(QFormLayout *form, const QString &caption, QWidget *value, QWidget *option)
{
    auto *row = new QHBoxLayout;
    row->addWidget(value, 1);
    row->addWidget(option);
    form->addRow(caption, row);
}

TApplyType applyTypeOf(const QComboBox *box)
{
    return static_cast<TApplyType>(std::max(box->currentIndex(), 0));
}

QString elapsedText(const QDateTime &start)
{
    if (!start.isValid())
        return {};
    const qint64 ms = start.msecsTo(QDateTime::currentDateTime());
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
    const QStringList applyTypes{tr("Точное значение"), tr("Случайное значение"), tr("Перебирать до")};
    auto *form = new QFormLayout;

    cbReceiptType = addCombo(this, "cbReceiptType", {tr("приход"), tr("возврат прихода"), tr("расход"), tr("возврат расхода")});
    cbReceiptTypeApplyType = addCombo(this, "cbReceiptTypeApplyType", applyTypes);
    addRow(form, tr("Тип чека:"), cbReceiptType, cbReceiptTypeApplyType);
    QStringList departments;
    for (int i = 0; i <= 15; ++i)
        departments.append(QString::number(i));
    cbDepartment = addCombo(this, "cbDepartment", departments);
    cbDepartmentApplyType = addCombo(this, "cbDepartmentApplyType", applyTypes);
    addRow(form, tr("Отдел:"), cbDepartment, cbDepartmentApplyType);
    edtQuantity = addEdit(this, "edtQuantity", QStringLiteral("1"));
    chbRandomQuantity = addCheck(this, "chbRandomQuantity", tr("Случайное количество"));
    addRow(form, tr("Количество:"), edtQuantity, chbRandomQuantity);
    edtPrice = addEdit(this, "edtPrice", QStringLiteral("100"));
    chbRandomPrice = addCheck(this, "chbRandomPrice", tr("Случайная цена"));
    addRow(form, tr("Цена:"), edtPrice, chbRandomPrice);
    seOperationCount = addSpin(this, "seOperationCount", 1);
    chbRandomOperationCount = addCheck(this, "chbRandomOperationCount", tr("Случайное количество операций"));
    addRow(form, tr("Операций в чеке:"), seOperationCount, chbRandomOperationCount);
    seReceiptCount = addSpin(this, "seReceiptCount", 1);
    chbRandomReceiptCount = addCheck(this, "chbRandomReceiptCount", tr("Случайное количество чеков"));
    addRow(form, tr("Количество чеков:"), seReceiptCount, chbRandomReceiptCount);
    chbCloseDay = addCheck(this, "chbCloseDay", tr("Закрывать смену"));
    form->addRow(chbCloseDay);
    seDayCount = addSpin(this, "seDayCount", 1);
    chbUnlimitedDayCount = addCheck(this, "chbUnlimitedDayCount", tr("Бесконечное количество смен"));
    addRow(form, tr("Количество смен:"), seDayCount, chbUnlimitedDayCount);
    QStringList payments{tr("1 - наличные"), tr("2 - безналичные")};
    for (int i = 3; i <= 13; ++i)
        payments.append(tr("%1 - иной тип оплаты").arg(i));
    payments << tr("14 - аванс") << tr("15 - кредит") << tr("16 - встречн. предост.");
    cbPaymentType = addCombo(this, "cbPaymentType", payments);
    cbPaymentApplyType = addCombo(this, "cbPaymentApplyType", applyTypes);
    addRow(form, tr("Тип оплаты:"), cbPaymentType, cbPaymentApplyType);
    cbSNO = addCombo(this, "cbSNO", {tr("ОСН"), tr("УСН доход"), tr("УСН доход - расход"), tr("ЕНВД"), tr("ЕСХН"), tr("Патент")});
    cbSNOApplyType = addCombo(this, "cbSNOApplyType", applyTypes);
    addRow(form, tr("СНО:"), cbSNO, cbSNOApplyType);
    edtPositionName = addEdit(this, "edtPositionName", tr("Товар"));
    edtPositionName->setMaxLength(MaxPositionName);
    chbPositionAddNumber = addCheck(this, "chbPositionAddNumber", tr("Добавить номер"), true);
    addRow(form, tr("Наименов. позиции:"), edtPositionName, chbPositionAddNumber);
    cbTax = addCombo(this, "cbTax", {tr("НДС 20%"), tr("НДС 10%"), tr("НДС 0%"), tr("БЕЗ НДС"), tr("НДС 20/120"), tr("НДС 10/110")});
    cbTaxApplyType = addCombo(this, "cbTaxApplyType", applyTypes);
    addRow(form, tr("НДС:"), cbTax, cbTaxApplyType);
    cbItemType = addCombo(this, "cbItemType",
                          {tr("1. Предоплата 100%"), tr("2. Частичная предоплата"), tr("3. Аванс"), tr("4. Полный расчет"),
                           tr("5. Частичный расчет и кредит"), tr("6. Передача в кредит"), tr("7. Оплата кредита")});
    cbItemTypeApplyType = addCombo(this, "cbItemTypeApplyType", applyTypes);
    addRow(form, tr("Способ. расч.:"), cbItemType, cbItemTypeApplyType);
    cbItemSign = addCombo(this, "cbItemSign", {});
    for (const TItemSign &sign : ItemSigns())
        cbItemSign->addItem(QCoreApplication::translate("TestReceipt", sign.text), sign.code);
    cbItemSignApplyType = addCombo(this, "cbItemSignApplyType", applyTypes);
    addRow(form, tr("Предм. расч.:"), cbItemSign, cbItemSignApplyType);
    chbQueryDocumentStatus = addCheck(this, "chbQueryDocumentStatus", tr("Запрашивать док. и статус обмена"));
    form->addRow(chbQueryDocumentStatus);

    auto *buttons = new QHBoxLayout;
    btnStart = AddButton(this, buttons, "btnStart", tr("Начать"));
    btnStop = AddButton(this, buttons, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    buttons->addStretch();

    auto *counters = new QFormLayout;
    edtDayCountDone = addEdit(this, "edtDayCountDone", {});
    edtRecCountDone = addEdit(this, "edtRecCountDone", {});
    edtElapsed = addEdit(this, "edtElapsed", {});
    for (QLineEdit *edit : {edtDayCountDone, edtRecCountDone, edtElapsed}) {
        edit->setReadOnly(true);
        ControlTag::set(edit, ControlTag::NotPersisted);
    }
    counters->addRow(tr("Количество смен:"), edtDayCountDone);
    counters->addRow(tr("Количество чеков:"), edtRecCountDone);
    counters->addRow(tr("Прошло:"), edtElapsed);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addLayout(counters);
    layout->addStretch();

    for (QCheckBox *box : {chbRandomQuantity, chbRandomPrice, chbRandomOperationCount, chbRandomReceiptCount, chbCloseDay,
                           chbUnlimitedDayCount})
        connect(box, &QCheckBox::toggled, this, [this] { OnUpdatePage(); });
    for (QComboBox *box : {cbReceiptTypeApplyType, cbDepartmentApplyType, cbPaymentApplyType, cbSNOApplyType,
                           cbTaxApplyType, cbItemTypeApplyType, cbItemSignApplyType})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { OnUpdatePage(); });
    connect(btnStart, &QPushButton::clicked, this, &TfmTestMultiReceipt::btnStartClick);
    connect(btnStop, &QPushButton::clicked, this, [this] { FStopFlag = true; });
    FCounterTimer.setInterval(CounterRefreshMs);
    connect(&FCounterTimer, &QTimer::timeout, this, &TfmTestMultiReceipt::showCounters);
    OnUpdatePage();
}

void TfmTestMultiReceipt::OnUpdatePage()
{
    const std::pair<QComboBox *, QComboBox *> valueLists[] = {
        {cbReceiptType, cbReceiptTypeApplyType}, {cbDepartment, cbDepartmentApplyType}, {cbPaymentType, cbPaymentApplyType},
        {cbSNO, cbSNOApplyType},                 {cbTax, cbTaxApplyType},               {cbItemType, cbItemTypeApplyType},
        {cbItemSign, cbItemSignApplyType}};
    for (const auto &[values, applyType] : valueLists)
        values->setEnabled(applyTypeOf(applyType) != TApplyType::Random);
    edtQuantity->setEnabled(!chbRandomQuantity->isChecked());
    edtPrice->setEnabled(!chbRandomPrice->isChecked());
    seOperationCount->setEnabled(!chbRandomOperationCount->isChecked());
    seReceiptCount->setEnabled(!chbRandomReceiptCount->isChecked());
    seDayCount->setEnabled(chbCloseDay->isChecked() && !chbUnlimitedDayCount->isChecked());
    chbUnlimitedDayCount->setEnabled(chbCloseDay->isChecked());
}

void TfmTestMultiReceipt::showCounters()
{
    edtElapsed->setText(elapsedText(FState.StartTime));
    edtDayCountDone->setText(QString::number(FState.DayCount));
    edtRecCountDone->setText(QString::number(FState.RecCount));
}

void TfmTestMultiReceipt::UpdatePage()
{
    OnUpdatePage();
    if (!FState.StartTime.isValid())
        return;
    showCounters();
    QCoreApplication::processEvents();
}

void TfmTestMultiReceipt::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        btnStop->setEnabled(false);
}

TTestReceiptParams TfmTestMultiReceipt::ReadParams() const
{
    TTestReceiptParams p;
    p.ReceiptType = cbReceiptType->currentIndex() + 1;
    p.Department = cbDepartment->currentIndex();
    p.DepartmentApplyType = applyTypeOf(cbDepartmentApplyType);
    p.Quantity = StrToFloat(edtQuantity->text());
    p.RandomQuantity = chbRandomQuantity->isChecked();
    p.Price = GetSumm(edtPrice->text(), tr("Цена:"));
    p.RandomPrice = chbRandomPrice->isChecked();
    p.OperationCount = seOperationCount->value();
    p.RandomOperationCount = chbRandomOperationCount->isChecked();
    p.ReceiptCount = seReceiptCount->value();
    p.RandomReceiptCount = chbRandomReceiptCount->isChecked();
    p.CloseDay = chbCloseDay->isChecked();
    p.DayCount = seDayCount->value();
    p.UnlimitedDayCount = chbUnlimitedDayCount->isChecked();
    p.PaymentApplyType = applyTypeOf(cbPaymentApplyType);
    p.PaymentType = cbPaymentType->currentIndex() + 1;
    p.SNO = SetSNO(cbSNO->currentIndex() + 1);
    p.SNOApplyType = applyTypeOf(cbSNOApplyType);
    p.PositionName = edtPositionName->text();
    p.PositionAddNumber = chbPositionAddNumber->isChecked();
    p.Tax = cbTax->currentIndex() + 1;
    p.TaxApplyType = applyTypeOf(cbTaxApplyType);
    p.ReceiptTypeApplyType = applyTypeOf(cbReceiptTypeApplyType);
    p.ItemType = cbItemType->currentIndex() + 1;
    p.ItemSign = cbItemSign->currentData().toInt();
    p.ItemTypeApplyType = applyTypeOf(cbItemTypeApplyType);
    p.ItemSignApplyType = applyTypeOf(cbItemSignApplyType);
    p.QueryDocumentStatus = chbQueryDocumentStatus->isChecked();
    return p;
}

void TfmTestMultiReceipt::btnStartClick()
{
    runHandler([this](TDriver &d) {
        TPageLoop loop(this, FStopFlag, btnStop);
        FState = TReceiptTestState();
        FState.StartTime = QDateTime::currentDateTime();
        QRandomGenerator random(FSeed.value_or(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())));
        const TTestReceiptParams params = ReadParams();
        FCounterTimer.start();
        struct TimerStop
        {
            QTimer &timer;
            ~TimerStop() { timer.stop(); }
        } timerStop{FCounterTimer};
        TTestReceiptRun::Hooks hooks;
        hooks.retry.pauseMs = FBusyPauseMs;
        hooks.retry.keepGoing = [&loop] { return loop.keepGoing(); };
        hooks.receiptDone = [this] { UpdatePage(); };
        TTestReceiptRun run(d, params, random, FState, FStopFlag, std::move(hooks));
        try {
            run.Run();
        } catch (...) {
            showCounters();
            throw;
        }
        showCounters();
    });
}
