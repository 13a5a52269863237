/*
 * Builds the "Дата и время" page, which sends a date or time from its editors, or the computer's
 * current date and time, to the register. Each button stores the value in the driver's Date or
 * Time property and then calls the matching command inside runHandler. A one-second timer keeps a
 * label showing the computer's clock.
 */
#include "pages/service/fmuDateTime.h"

#include "driver/TDateTime.h"
#include "driver/untDriver.h"

#include <QLabel>
#include <QLocale>
#include <QTimeEdit>
#include <QTimer>

TfmDateTime::TfmDateTime(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmDateTime"));
    setWindowTitle(tr("Дата и время"));
    BuildControlsOrDefer();
}

void TfmDateTime::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder date = page.addGroup({tr("Дата")}, TLayoutKind::Grid);
    date.addRow({.name = dtpDate, .hint = "Date", .value = QDate::currentDate(),
                 .options = FieldOption::CalendarPopup});
    date.moveToColumn(1);
    date.addButtons({
        {"btnCurrentDate", tr("Текущая дата"), nullptr, [this] { FControls.setDate(dtpDate, QDate::currentDate()); }},
        {"btnConfirmDate", tr("Подтвердить дату"), "ConfirmDate", [this] { btnConfirmDateClick(); }},
        {"btnSetDate", tr("Установить дату"), "SetDate", [this] { btnSetDateClick(); }},
    });

    TPageBuilder time = page.addGroup({tr("Время")}, TLayoutKind::Grid);
    time.addRow({.name = dtpTime, .hint = "Time", .value = QTime::currentTime()});
    time.moveToColumn(1);
    time.addButtons({
        {"btnCurrentTime", tr("Текущее время"), nullptr, [this] { FControls.setTime(dtpTime, QTime::currentTime()); }},
        {"btnSetTime", tr("Установить время"), "SetTime", [this] { btnSetTimeClick(); }},
    });
    // The time editor uses the locale's long time format, the same one the clock label shows.
    FControls.get(dtpTime)->setDisplayFormat(QLocale().timeFormat(QLocale::LongFormat));

    TPageBuilder now = page.addGroup({tr("Текущие дата и время")}, TLayoutKind::Vertical);
    now.addRow({.name = lblDateTime});
    now.addButtons({{"btnSetCurrentDateTime", tr("Установить текущие дату и время"), nullptr,
                     [this] { btnSetCurrentDateTimeClick(); }}});
    FControls.get(lblDateTime)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page.addStretch();

    // The timer is made when the controls are built and is parented to the page. TimerTimer is
    // also called once at once, so the label is not empty for the first second.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TfmDateTime::TimerTimer);
    Timer->start();
    TimerTimer();
}

void TfmDateTime::TimerTimer()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    FControls.setText(lblDateTime, locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ")
                                         + locale.toString(now.time(), QLocale::LongFormat));
}

void TfmDateTime::btnSetDateClick()
{
    runHandler([&](TDriver &d) {
        d.put_Date(TDateTime::fromDate(FControls.date(dtpDate)));
        d.SetDate();
    });
}

void TfmDateTime::btnConfirmDateClick()
{
    runHandler([&](TDriver &d) {
        d.put_Date(TDateTime::fromDate(FControls.date(dtpDate)));
        d.ConfirmDate();
    });
}

void TfmDateTime::btnSetTimeClick()
{
    runHandler([&](TDriver &d) {
        d.put_Time(TDateTime::fromTime(FControls.time(dtpTime)));
        d.SetTime();
    });
}

void TfmDateTime::btnSetCurrentDateTimeClick()
{
    // The date is set, then confirmed, then the time is set. Each result goes through Check,
    // unlike the single-command buttons, which leave their results unchecked.
    runHandler([&](TDriver &d) {
        const QDate date = QDate::currentDate();
        d.put_Date(TDateTime::fromDate(date));
        Check(d.SetDate());
        // Date is stored again before ConfirmDate rather than relying on what the property holds
        // after SetDate.
        d.put_Date(TDateTime::fromDate(date));
        Check(d.ConfirmDate());
        // The time is taken after the two date commands, so it is as fresh as it can be.
        d.put_Time(TDateTime::fromTime(QTime::currentTime()));
        Check(d.SetTime());
    });
}
