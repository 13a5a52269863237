/*
 * Declares the connection test page: its handlers, its named controls and two Qt children, the
 * timer and the runner. The runner is made in the constructor, and the timer when the controls are
 * built.
 */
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

    // Gives other code the page's runner; the page keeps ownership of it.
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
    // Toggles Start, Stop and the two options that must not change during a run.
    void SetRunning(bool running);

    // The controls, each named once.
    static constexpr TLabelId lblRepCount{"lblRepCount"};
    static constexpr TLabelId lblErrCount{"lblErrCount"};
    static constexpr TLabelId lblTxSpeed{"lblTxSpeed"};
    static constexpr TLabelId lblErrRate{"lblErrRate"};
    static constexpr TLabelId lblTimeLeft{"lblTimeLeft"};
    static constexpr TLabelId lblCommandTime{"lblCommandTime"};
    static constexpr TCheckId chbStopOnError{"chbStopOnError"};
    static constexpr TLabelId lblCheck{"lblCheck"};
    static constexpr TCheckId chkCheckFM{"chkCheckFM"};
    static constexpr TCheckId chkUseShortStatus{"chkUseShortStatus"};
    static constexpr TLabelId lblTestConnect{"lblTestConnect"};
    static constexpr TEditId edtTime{"edtTime"};
    static constexpr TButtonId btnStart{"btnStart"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};
    QTimer *Timer;
    // Its parent is the page, so Qt deletes it along with the page.
    TConnectionTestRunner *FRunner;
};
