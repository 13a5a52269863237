#pragma once

#include "core/receipts/PrintTextLogic.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/untPages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

// "Тесты": printing under a port lock (until stopped), printing speed, and every font.
class TfmPrintTest final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintTest(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;

    bool lockTestRunning() const { return FLockLoop != nullptr; }

private:
    void BuildControls() override;
    void btnLockStartClick();
    // One cycle of the lock test; the timer starts the next one after the wait.
    void lockCycle();
    // The printing under the lock; returns the last result.
    int32_t printLocked(TDriver &driver);
    void finishLockTest();
    void btnPrintSpeedClick();
    void btnPrintFontsClick();

    void showLockFigures(const TLockTestFigures &figures);

    TPageControls FControls{this};
    bool StopFlag = false;
    std::unique_ptr<TPageLoop> FLockLoop;
    QTimer FLockTimer;
    QElapsedTimer FLockClock;
    int FCycles = 0;
    int FErrors = 0;
    int32_t FResult = 0;
};
