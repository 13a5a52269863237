/*
 * Runs the soak test on a TSoakTestRunner worker and shows its progress on the page. Start reads
 * the cycle count and the stop-on-error choice and hands them to the runner, then a 300 ms timer
 * copies the runner's counts into two labels. The runner's Finished signal stops the timer,
 * refreshes the counts once more and, when stopping on error, shows the failing result. Start and
 * Прервать are never enabled together, and the runner is asked to stop when the page closes or is
 * destroyed.
 */
#include "pages/connection/fmuTest.h"

#include "core/connection/StressTests.h"
#include "core/untUtil.h"
#include "toolkit/Prompts.h"

#include <QCloseEvent>
#include <QTimer>

// FRunner is created in the initializer list, before BuildControlsOrDefer, because BuildControls
// connects the runner's signals.
TfmTest::TfmTest(QWidget *owner)
    : TPage(owner), FRunner(new TSoakTestRunner(this))
{
    setObjectName(QStringLiteral("fmTest"));
    setWindowTitle(tr("Тест"));
    BuildControlsOrDefer();
}

void TfmTest::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder test = page.addGroup({tr("Открытие/отмена чека")}, TLayoutKind::Form);
    test.addRows({
        {.name = edtCount, .caption = tr("Количество циклов:"), .value = QStringLiteral("10")},
        {.name = chkStopOnError, .caption = tr("Останавливать при ошибке"), .value = false},
        {.name = lblRepCount, .caption = tr("Количество повторов:"), .value = QStringLiteral("0")},
        {.name = lblErrorCount, .caption = tr("Кол-во ошибок:"), .value = QStringLiteral("0")},
        {.name = lblError, .caption = tr("Выполнено:"), .options = FieldOption::WordWrap},
    });
    TPageBuilder run = test.addLayout(TLayoutKind::Horizontal);
    run.addButtons({
        {btnStart, tr("Начать"), nullptr, [this] { btnStartClick(); }},
        {btnStop, tr("Прервать"), nullptr, [this] { FRunner->RequestStop(); }},
    });
    run.addStretch();
    page.addStretch();
    // Nothing runs until Start, so Прервать begins disabled.
    FControls.setEnabled(btnStop, false);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(300);
    connect(Timer, &QTimer::timeout, this, &TfmTest::TimerTimer);
    // Failures are reported as an error prompt with the page title, separately from the counts
    // that Finished shows.
    connect(FRunner, &TDriverWorker::Finished, this, &TfmTest::TestFinished);
    connect(FRunner, &TDriverWorker::Failed, this,
            [this](const QString &message) { PromptError(this, windowTitle(), message); });
}

// Stops a test that may still be running when the page goes away.
TfmTest::~TfmTest()
{
    FRunner->RequestStop();
}

void TfmTest::closeEvent(QCloseEvent *event)
{
    FRunner->RequestStop();
    TPage::closeEvent(event);
}

void TfmTest::SetRunning(bool running)
{
    FControls.setEnabled(btnStop, running);
    FControls.setEnabled(btnStart, !running);
}

void TfmTest::btnStartClick()
{
    // A click while the runner is still busy is ignored, so two runs never overlap.
    if (FRunner->Running())
        return;
    // Not a whole number: the conversion error is shown and nothing starts.
    const int64_t totalCount = StrToInt(FControls.text(edtCount));
    // The previous run's error text is cleared before the new run starts.
    FControls.setText(lblError, QString());
    // The choice is kept in a field because TestFinished needs it after the run, when the check
    // box may already show another value.
    FStopOnError = FControls.isChecked(chkStopOnError);
    FRunner->Start(totalCount, FStopOnError);
    SetRunning(true);
    Timer->start();
}

void TfmTest::TimerTimer()
{
    const TSoakTestCounts counts = FRunner->Counts();
    FControls.setText(lblRepCount, QString::number(counts.repCount));
    FControls.setText(lblErrorCount, QString::number(counts.errCount));
}

void TfmTest::TestFinished()
{
    Timer->stop();
    SetRunning(false);
    // Called once more after the stop, so the labels show the final counts rather than those of
    // the last tick, which can be up to 300 ms old.
    TimerTimer();
    const TSoakTestCounts counts = FRunner->Counts();
    // The error is shown only when stopping on error; a resultCode of 0 leaves lblError empty
    // either way.
    if (counts.resultCode != 0 && FStopOnError)
        FControls.setText(lblError, tr("Ошибка: ") + QString::number(counts.resultCode) + QStringLiteral(", ")
                                          + counts.resultDescription);
}
