#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class QLabel;

// "Тесты": printing under a port lock (until stopped), printing speed, and every font.
class TfmPrintTest final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintTest(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;

    QPushButton *btnLockStart = nullptr;
    QPushButton *btnLockStop = nullptr;
    QCheckBox *chbStopOnError = nullptr;
    QLabel *lblCycles = nullptr;
    QLabel *lblErrors = nullptr;
    QLabel *lblCommandsPerSecond = nullptr;
    QLabel *lblErrorPercent = nullptr;
    QLabel *lblTestSeconds = nullptr;
    QLabel *lblCommandMs = nullptr;
    QSpinBox *sePrintCount = nullptr;
    QPushButton *btnPrintSpeed = nullptr;
    QPushButton *btnSpeedStop = nullptr;
    QLabel *lblPrintSpeed = nullptr;
    QPushButton *btnPrintFonts = nullptr;

    bool lockTestRunning() const { return FLockLoop != nullptr; }

private:
    void btnLockStartClick();
    // One cycle of the lock test; the timer starts the next one after the wait.
    void lockCycle();
    // The printing under the lock; returns the last result.
    int32_t printLocked(TDriver &driver);
    void finishLockTest();
    void btnPrintSpeedClick();
    void btnPrintFontsClick();

    bool StopFlag = false;
    std::unique_ptr<TPageLoop> FLockLoop;
    QTimer FLockTimer;
    QElapsedTimer FLockClock;
    int FCycles = 0;
    int FErrors = 0;
    int32_t FResult = 0;
};
