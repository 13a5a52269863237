#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QTimer;
class TConnectionTestRunner;

// "Проверка связи": repeats a status command on a worker and shows the rate and the errors; times printing.
class TfmConnectionTest final : public TPage
{
    Q_OBJECT
public:
    explicit TfmConnectionTest(QWidget *owner = nullptr);
    ~TfmConnectionTest() override;

    TConnectionTestRunner &Runner() const { return *FRunner; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls() override;
    void btnStartClick();
    void btnStopClick();
    void btnTestConnectClick();
    void TimerTimer();
    void TestFinished();
    void SetRunning(bool running);

    TPageControls FControls{this};
    QTimer *Timer;
    TConnectionTestRunner *FRunner;
};
