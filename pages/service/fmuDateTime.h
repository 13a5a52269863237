#pragma once

#include "shell/untPages.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class QTimer;

// "Дата и время": sets the register's date (with its confirmation) and time.
class TfmDateTime final : public TPage
{
    Q_OBJECT
public:
    explicit TfmDateTime(QWidget *owner = nullptr);

private:
    void btnSetDateClick();
    void btnConfirmDateClick();
    void btnSetTimeClick();
    void btnSetCurrentDateTimeClick();
    void TimerTimer();

    QDateEdit *dtpDate;
    QPushButton *btnCurrentDate;
    QPushButton *btnConfirmDate;
    QPushButton *btnSetDate;
    QTimeEdit *dtpTime;
    QPushButton *btnCurrentTime;
    QPushButton *btnSetTime;
    QLabel *lblDateTime;
    QPushButton *btnSetCurrentDateTime;
    QTimer *Timer;
};
