/*
 * Drives a repeated status-command test through a TConnectionTestRunner owned by the page, plus a
 * separate timed print test. Start copies the FN check and the status-command choice into the
 * driver, then starts the runner and a 300 ms timer. Each tick takes a snapshot of the runner's
 * counts and shows figures derived from them. The runner's Finished signal stops the timer and
 * re-enables the options; its Failed signal shows an error prompt. Closing or destroying the page
 * asks the runner to stop.
 */
#include "pages/connection/fmuConnectionTest.h"

#include "core/connection/StressTests.h"
#include "driver/untDriver.h"
#include "toolkit/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLocale>
#include <QTimer>

namespace {

constexpr int TestConnectionLines = 100;
constexpr int TimerIntervalMs = 300;
// Passed to put_StatusCommand: the short request when chkUseShortStatus is checked, otherwise the
// full one.
constexpr int32_t ShortStatusCommand = 1;
constexpr int32_t FullStatusCommand = 2;

// Each counter is a label that shows 0 until the first timer tick.
TFieldRow counterRow(TLabelId counter, const QString &caption)
{
    return {.name = counter, .caption = caption, .value = QStringLiteral("0")};
}

} // namespace

TfmConnectionTest::TfmConnectionTest(QWidget *owner)
    : TPage(owner), FRunner(new TConnectionTestRunner(this))
{
    setObjectName(QStringLiteral("fmConnectionTest"));
    setWindowTitle(tr("Проверка связи"));
    BuildControlsOrDefer();
}

void TfmConnectionTest::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder test = page.addGroup({tr("Проверка связи")}, TLayoutKind::Form);
    test.addRows({
        counterRow(lblRepCount, tr("Количество повторов:")),
        counterRow(lblErrCount, tr("Количество ошибок:")),
        counterRow(lblTxSpeed, tr("Скорость, команд/c:")),
        counterRow(lblErrRate, tr("Процент ошибок:")),
        counterRow(lblTimeLeft, tr("Время теста, секунд:")),
        counterRow(lblCommandTime, tr("Время команды, мс.:")),
    });
    // The short-status box stays enabled during a run because SetRunning leaves it out, and each
    // change goes to the runner at once.
    test.addRows({
        {.name = chbStopOnError, .caption = tr("Остановка при ошибке"), .value = false},
        {.name = lblCheck, .value = tr("Проверять:")},
        {.name = chkCheckFM, .caption = tr("Связь с ФН"), .value = false},
        {.name = chkUseShortStatus, .caption = tr("Использовать короткий запрос"),
         .value = false, .onChange = [this] { FRunner->SetUseShortStatus(FControls.isChecked(chkUseShortStatus)); }},
    });
    TPageBuilder run = test.addLayout(TLayoutKind::Horizontal);
    run.addButtons({
        {btnStart, tr("Начать"), nullptr, [this] { btnStartClick(); }},
        {btnStop, tr("Прервать"), nullptr, [this] { btnStopClick(); }},
    });
    run.addStretch();

    TPageBuilder connection = page.addGroup({tr("Тест соединения")}, TLayoutKind::Form);
    connection.addRow({.name = lblTestConnect,
                       .value = tr("Тест печатает 100 строк и выдает общее время печати."),
                       .options = FieldOption::WordWrap | FieldOption::FullWidth});
    connection.addButtons({{"btnTestConnect", tr("Тест соединения"), "PrintString", [this] { btnTestConnectClick(); }}});
    connection.addRow({.name = edtTime, .caption = tr("Время теста, мс:"),
                       .options = FieldOption::ReadOnly | FieldOption::NotPersisted});
    page.addStretch();
    // Stop is usable only while a run is under way.
    FControls.setEnabled(btnStop, false);

    // Created stopped; btnStartClick starts it and TestFinished stops it.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(TimerIntervalMs);
    connect(Timer, &QTimer::timeout, this, &TfmConnectionTest::TimerTimer);
    connect(FRunner, &TDriverWorker::Finished, this, &TfmConnectionTest::TestFinished);
    connect(FRunner, &TDriverWorker::Failed, this,
            [this](const QString &message) { PromptError(this, windowTitle(), message); });
}

TfmConnectionTest::~TfmConnectionTest()
{
    FRunner->RequestStop();
}

void TfmConnectionTest::closeEvent(QCloseEvent *event)
{
    FRunner->RequestStop();
    TPage::closeEvent(event);
}

void TfmConnectionTest::SetRunning(bool running)
{
    FControls.setEnabled(btnStop, running);
    FControls.setEnabled(btnStart, !running);
    for (const TCheckId option : {chkCheckFM, chbStopOnError})
        FControls.setEnabled(option, !running);
}

void TfmConnectionTest::btnStartClick()
{
    // A second Start while the runner is busy does nothing.
    if (FRunner->Running())
        return;
    const bool checkFM = FControls.isChecked(chkCheckFM);
    const bool useShortStatus = FControls.isChecked(chkUseShortStatus);
    {
        // The enclosing braces close the transaction before the runner starts.
        const DriverTransaction transaction;
        transaction.driver().put_CheckFMConnection(checkFM);
        transaction.driver().put_StatusCommand(useShortStatus ? ShortStatusCommand : FullStatusCommand);
    }
    // The short-status choice goes to the runner as well as to the driver.
    FRunner->Start(checkFM, useShortStatus, FControls.isChecked(chbStopOnError));
    SetRunning(true);
    Timer->start();
}

void TfmConnectionTest::btnStopClick()
{
    FRunner->RequestStop();
}

void TfmConnectionTest::TimerTimer()
{
    // One snapshot per tick, so all six labels show the same moment.
    const TConnectionTestCounts counts = FRunner->Counts();
    const TConnectionTestFigures figures = ConnectionTestFigures(counts);
    FControls.setText(lblRepCount, QString::number(counts.repCount));
    FControls.setText(lblErrCount, QString::number(counts.errCount));
    FControls.setText(lblTxSpeed, QString::number(figures.commandsPerSecond));
    // Only the error percentage is formatted with the user's locale, to two decimals.
    FControls.setText(lblErrRate, QLocale().toString(figures.errorPercent, 'f', 2));
    FControls.setText(lblTimeLeft, QString::number(figures.seconds));
    FControls.setText(lblCommandTime, QString::number(figures.msPerCommand));
}

void TfmConnectionTest::TestFinished()
{
    // The labels keep the last tick's values; the runner has disconnected the driver.
    Timer->stop();
    SetRunning(false);
}

void TfmConnectionTest::btnTestConnectClick()
{
    runHandler([this](TDriver &d) {
        // Prints the test string TestConnectionLines times and shows the elapsed time in the
        // read-only field.
        const int64_t elapsed = TimePrinting(d, tr("Строка для печати"), TestConnectionLines);
        FControls.setText(edtTime, QString::number(elapsed));
    });
}
