#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QTimer;
class TSoakTestRunner;

// "Тест": cycles of printing, cutting, reading registers and opening and cancelling a receipt on a worker.
class TfmTest final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTest(QWidget *owner = nullptr);
    ~TfmTest() override;

    TSoakTestRunner &Runner() const { return *FRunner; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls() override;
    void btnStartClick();
    void TimerTimer();
    void TestFinished();
    void SetRunning(bool running);

    TPageControls FControls{this};
    QTimer *Timer;
    TSoakTestRunner *FRunner;
    bool FStopOnError = false;
};
