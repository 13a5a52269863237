#pragma once

#include "core/receipts/TestReceiptLogic.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/untPages.h"

#include <QTimer>

#include <optional>

// "Тестовые чеки": shifts of FN receipts whose values are fixed, random or cycled, until the planned
// shifts are done or "Прервать" is pressed.
class TfmTestMultiReceipt final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestMultiReceipt(QWidget *owner = nullptr);

    // The counters and the elapsed time, then pending events.
    void UpdatePage() override;
    void FormShow() override;
    // "Прервать" is enabled only while a run goes on.
    void EnableButtons(bool value) override;
    TTestReceiptParams ReadParams() const;
    const TReceiptTestState &state() const { return FState; }

    // For tests: a fixed seed in place of the clock's, and no pause between busy repeats.
    void setRandomSeed(quint32 seed) { FSeed = seed; }
    void setBusyPauseMs(int pauseMs) { FBusyPauseMs = pauseMs; }

private:
    void BuildControls() override;
    void btnStartClick();
    // Enables each setting unless its value is random or not used.
    void OnUpdatePage();
    void showCounters();

    TPageControls FControls{this};
    bool FStopFlag = false;
    bool FRunning = false;
    TReceiptTestState FState;
    std::optional<quint32> FSeed;
    int FBusyPauseMs = 50;
    QTimer FCounterTimer;
};
