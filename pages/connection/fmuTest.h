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

    // The controls, each named once.
    static constexpr TEditId edtCount{"edtCount"};
    static constexpr TCheckId chkStopOnError{"chkStopOnError"};
    static constexpr TLabelId lblRepCount{"lblRepCount"};
    static constexpr TLabelId lblErrorCount{"lblErrorCount"};
    static constexpr TLabelId lblError{"lblError"};
    static constexpr TButtonId btnStart{"btnStart"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};
    QTimer *Timer;
    TSoakTestRunner *FRunner;
    bool FStopOnError = false;
};
