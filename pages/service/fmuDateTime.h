#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QTimer;

// "Дата и время": sets the register's date (with its confirmation) and time.
class TfmDateTime final : public TPage
{
    Q_OBJECT
public:
    explicit TfmDateTime(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnSetDateClick();
    void btnConfirmDateClick();
    void btnSetTimeClick();
    void btnSetCurrentDateTimeClick();
    void TimerTimer();

    // The controls, each named once.
    static constexpr TDateId dtpDate{"dtpDate"};
    static constexpr TTimeId dtpTime{"dtpTime"};
    static constexpr TLabelId lblDateTime{"lblDateTime"};
    TPageControls FControls{this};
    QTimer *Timer;
};
