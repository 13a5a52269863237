#include "fmuPrintTest.h"

#include "core/receipts/PrintTextLogic.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int LockedWaitMs = 100;
constexpr int AfterUnlockWaitMs = 500;
constexpr int LockTestLines = 10;

QLabel *addResult(QWidget *parent, QFormLayout *layout, const char *name, const QString &caption)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QString::fromLatin1(name));
    layout->addRow(caption, label);
    return label;
}

// Unlocks the port whatever ends the printing under the lock.
class PortUnlock final
{
public:
    explicit PortUnlock(TDriver &driver) : FDriver(driver) {}
    ~PortUnlock()
    {
        try {
            FDriver.UnlockPort();
        } catch (...) {
            // The next cycle's lock reports a port that stays held.
        }
    }
    PortUnlock(const PortUnlock &) = delete;
    PortUnlock &operator=(const PortUnlock &) = delete;

private:
    TDriver &FDriver;
};

} // namespace

TfmPrintTest::TfmPrintTest(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintTest"));
    setWindowTitle(tr("Тесты"));

    auto *gbLock = new QGroupBox(tr("Печать с блокировкой"), this);
    gbLock->setObjectName(QStringLiteral("gbLock"));
    auto *lockLayout = new QVBoxLayout(gbLock);
    btnLockStart = AddButton(gbLock, lockLayout, "btnLockStart", tr("Начать"));
    btnLockStop = AddButton(gbLock, lockLayout, "btnLockStop", tr("Прервать"));
    btnLockStop->setEnabled(false);
    chbStopOnError = new QCheckBox(tr("Остановка при ошибке"), gbLock);
    chbStopOnError->setObjectName(QStringLiteral("chbStopOnError"));
    lockLayout->addWidget(chbStopOnError);
    auto *results = new QFormLayout;
    lblCycles = addResult(gbLock, results, "lblCycles", tr("Количество повторов:"));
    lblErrors = addResult(gbLock, results, "lblErrors", tr("Количество ошибок:"));
    lblCommandsPerSecond = addResult(gbLock, results, "lblCommandsPerSecond", tr("Скорость, команд/c:"));
    lblErrorPercent = addResult(gbLock, results, "lblErrorPercent", tr("Процент ошибок:"));
    lblTestSeconds = addResult(gbLock, results, "lblTestSeconds", tr("Время теста, секунд:"));
    lblCommandMs = addResult(gbLock, results, "lblCommandMs", tr("Время команды, мс.:"));
    lockLayout->addLayout(results);

    auto *gbSpeed = new QGroupBox(tr("Скорость печати"), this);
    gbSpeed->setObjectName(QStringLiteral("gbSpeed"));
    auto *speedLayout = new QVBoxLayout(gbSpeed);
    auto *speedFields = new QFormLayout;
    sePrintCount = AddSpinBox(gbSpeed, speedFields, "sePrintCount", tr("Количество строк:"), 1, 1000000, 1);
    speedLayout->addLayout(speedFields);
    btnPrintSpeed = AddButton(gbSpeed, speedLayout, "btnPrintSpeed", tr("Тест скорости печати"));
    btnSpeedStop = AddButton(gbSpeed, speedLayout, "btnSpeedStop", tr("Прервать"));
    btnSpeedStop->setEnabled(false);
    auto *speedResult = new QFormLayout;
    lblPrintSpeed = addResult(gbSpeed, speedResult, "lblPrintSpeed", tr("Скорость печати, строк/сек:"));
    speedLayout->addLayout(speedResult);

    auto *gbFonts = new QGroupBox(tr("Тест печати шрифтов"), this);
    gbFonts->setObjectName(QStringLiteral("gbFonts"));
    auto *fontsLayout = new QVBoxLayout(gbFonts);
    btnPrintFonts = AddButton(gbFonts, fontsLayout, "btnPrintFonts", tr("Тест печати шрифтов"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbLock);
    layout->addWidget(gbSpeed);
    layout->addWidget(gbFonts);
    layout->addStretch();

    FLockTimer.setSingleShot(true);
    connect(&FLockTimer, &QTimer::timeout, this, [this] {
        if (StopFlag)
            finishLockTest();
        else
            lockCycle();
    });
    connect(btnLockStart, &QPushButton::clicked, this, &TfmPrintTest::btnLockStartClick);
    connect(btnLockStop, &QPushButton::clicked, this, [this] { StopFlag = true; });
    connect(btnPrintSpeed, &QPushButton::clicked, this, &TfmPrintTest::btnPrintSpeedClick);
    connect(btnSpeedStop, &QPushButton::clicked, this, [this] { StopFlag = true; });
    connect(btnPrintFonts, &QPushButton::clicked, this, &TfmPrintTest::btnPrintFontsClick);
}

void TfmPrintTest::btnLockStartClick()
{
    if (FLockLoop)
        return;
    FLockLoop = std::make_unique<TPageLoop>(this, StopFlag, btnLockStop);
    btnLockStart->setEnabled(false);
    FLockClock.start();
    FCycles = 0;
    FErrors = 0;
    FResult = 0;
    lockCycle();
}

int32_t TfmPrintTest::printLocked(TDriver &d)
{
    PortUnlock unlock(d);
    const qint64 processId = QCoreApplication::applicationPid();
    d.put_StringForPrinting(LockTestSeparator);
    int32_t result = d.PrintString();
    d.WaitForPrinting();
    for (int line = 1; line <= LockTestLines; ++line) {
        d.put_StringForPrinting(LockTestLine(line, processId));
        result = d.PrintString();
        d.WaitForPrinting();
        if (result != 0)
            break;
    }
    d.put_CutType(true);
    d.FeedDocument();
    d.CutCheck();
    return result;
}

void TfmPrintTest::lockCycle()
{
    int waitMs = AfterUnlockWaitMs;
    const bool ok = runGuarded(
        [&] {
            DriverTransaction transaction;
            TDriver &d = transaction.driver();
            ++FCycles;
            try {
                FResult = d.LockPort();
            } catch (const Exception &) {
                // A failed lock call keeps the previous result, as a busy port would.
            }
            if (FResult != 0) {
                // The port is held by another program: try again shortly, no error counted.
                FResult = 0;
                waitMs = LockedWaitMs;
            } else {
                FResult = printLocked(d);
            }
            if (FResult != 0)
                ++FErrors;
        },
        this);
    if (!ok) {
        finishLockTest();
        return;
    }
    const qint64 elapsed = FLockClock.elapsed();
    if (elapsed > 0) {
        const TLockTestFigures figures = LockTestFigures(FCycles, FErrors, elapsed);
        lblCycles->setText(figures.cycles);
        lblErrors->setText(figures.errors);
        lblCommandsPerSecond->setText(figures.commandsPerSecond);
        lblErrorPercent->setText(figures.errorPercent);
        lblTestSeconds->setText(figures.seconds);
        lblCommandMs->setText(figures.commandMs);
        if (FResult != 0 && chbStopOnError->isChecked()) {
            finishLockTest();
            return;
        }
    }
    FLockTimer.start(waitMs);
}

void TfmPrintTest::finishLockTest()
{
    FLockTimer.stop();
    runGuarded([] { Driver().Disconnect(); }, this);
    FLockLoop.reset();
    btnLockStop->setEnabled(false);
    btnLockStart->setEnabled(true);
}

void TfmPrintTest::btnPrintSpeedClick()
{
    const int count = sePrintCount->value();
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, StopFlag, btnSpeedStop);
        lblPrintSpeed->clear();
        loop.keepGoing();
        QElapsedTimer clock;
        clock.start();
        d.put_FontType(1);
        d.put_UseReceiptRibbon(true);
        d.put_UseJournalRibbon(false);
        for (int i = 1; i <= count && !StopFlag; ++i) {
            d.put_StringForPrinting(PrintSpeedLine(i));
            if (d.PrintString() != 0)
                break;
            if (const qint64 elapsed = clock.elapsed(); elapsed > 0)
                lblPrintSpeed->setText(PrintSpeedText(i, elapsed));
            loop.keepGoing();
        }
    });
}

void TfmPrintTest::btnPrintFontsClick()
{
    runHandler([](TDriver &d) {
        d.put_UseReceiptRibbon(true);
        d.put_UseJournalRibbon(false);
        d.put_FontType(1);
        Check(d.GetFontMetrics());
        const int32_t fonts = d.get_FontCount();
        for (int32_t font = 1; font <= fonts; ++font) {
            d.put_FontType(font);
            Check(d.GetFontMetrics());
            const int width = FontTestLineWidth(d.get_PrintWidth(), d.get_CharWidth());
            d.put_StringForPrinting(FontTestTitle(font));
            Check(d.PrintStringWithFont());
            d.put_StringForPrinting(FontTestSample(width));
            Check(d.PrintStringWithFont());
        }
    });
}

void TfmPrintTest::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (!value)
        return;
    btnSpeedStop->setEnabled(false);
    btnLockStop->setEnabled(lockTestRunning());
    btnLockStart->setEnabled(!lockTestRunning());
}
