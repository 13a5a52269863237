#include "pages/service/fmuDateTime.h"

#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The driver's Time carries only the time of day.
TDateTime timeOfDay(const QTime &time)
{
    return TDateTime::fromDateTime(QDateTime(QDate(1899, 12, 30), time));
}

} // namespace

TfmDateTime::TfmDateTime(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmDateTime"));
    setWindowTitle(tr("Дата и время"));

    auto *dateBox = NewFrame(this, tr("Дата"));
    dtpDate = new QDateEdit(QDate::currentDate(), dateBox);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setToolTip(QStringLiteral("Date"));
    dtpDate->setCalendarPopup(true);
    btnCurrentDate = NewServiceButton(dateBox, "btnCurrentDate", tr("Текущая дата"));
    btnConfirmDate = NewServiceButton(dateBox, "btnConfirmDate", tr("Подтвердить дату"), "ConfirmDate");
    btnSetDate = NewServiceButton(dateBox, "btnSetDate", tr("Установить дату"), "SetDate");
    auto *dateLayout = new QGridLayout(dateBox);
    dateLayout->addWidget(dtpDate, 0, 0);
    dateLayout->addWidget(btnCurrentDate, 0, 1);
    dateLayout->addWidget(btnConfirmDate, 1, 1);
    dateLayout->addWidget(btnSetDate, 2, 1);

    auto *timeBox = NewFrame(this, tr("Время"));
    dtpTime = new QTimeEdit(QTime::currentTime(), timeBox);
    dtpTime->setObjectName(QStringLiteral("dtpTime"));
    dtpTime->setToolTip(QStringLiteral("Time"));
    dtpTime->setDisplayFormat(QLocale().timeFormat(QLocale::LongFormat));
    btnCurrentTime = NewServiceButton(timeBox, "btnCurrentTime", tr("Текущее время"));
    btnSetTime = NewServiceButton(timeBox, "btnSetTime", tr("Установить время"), "SetTime");
    auto *timeLayout = new QGridLayout(timeBox);
    timeLayout->addWidget(dtpTime, 0, 0);
    timeLayout->addWidget(btnCurrentTime, 0, 1);
    timeLayout->addWidget(btnSetTime, 1, 1);

    auto *nowBox = NewFrame(this, tr("Текущие дата и время"));
    lblDateTime = new QLabel(nowBox);
    lblDateTime->setObjectName(QStringLiteral("lblDateTime"));
    lblDateTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnSetCurrentDateTime = NewServiceButton(nowBox, "btnSetCurrentDateTime", tr("Установить текущие дату и время"));
    auto *nowLayout = new QVBoxLayout(nowBox);
    nowLayout->addWidget(lblDateTime);
    nowLayout->addWidget(btnSetCurrentDateTime);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dateBox);
    layout->addWidget(timeBox);
    layout->addWidget(nowBox);
    layout->addStretch(1);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TfmDateTime::TimerTimer);
    Timer->start();
    TimerTimer();

    connect(btnCurrentDate, &QPushButton::clicked, this, [this] { dtpDate->setDate(QDate::currentDate()); });
    connect(btnCurrentTime, &QPushButton::clicked, this, [this] { dtpTime->setTime(QTime::currentTime()); });
    connect(btnSetDate, &QPushButton::clicked, this, &TfmDateTime::btnSetDateClick);
    connect(btnConfirmDate, &QPushButton::clicked, this, &TfmDateTime::btnConfirmDateClick);
    connect(btnSetTime, &QPushButton::clicked, this, &TfmDateTime::btnSetTimeClick);
    connect(btnSetCurrentDateTime, &QPushButton::clicked, this, &TfmDateTime::btnSetCurrentDateTimeClick);
}

void TfmDateTime::TimerTimer()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    lblDateTime->setText(locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ")
                         + locale.toString(now.time(), QLocale::LongFormat));
}

void TfmDateTime::btnSetDateClick()
{
    runHandler([&](TDriver &d) {
        d.put_Date(TDateTime::fromDate(dtpDate->date()));
        d.SetDate();
    });
}

void TfmDateTime::btnConfirmDateClick()
{
    runHandler([&](TDriver &d) {
        d.put_Date(TDateTime::fromDate(dtpDate->date()));
        d.ConfirmDate();
    });
}

void TfmDateTime::btnSetTimeClick()
{
    runHandler([&](TDriver &d) {
        d.put_Time(timeOfDay(dtpTime->time()));
        d.SetTime();
    });
}

void TfmDateTime::btnSetCurrentDateTimeClick()
{
    runHandler([&](TDriver &d) {
        const QDate date = QDate::currentDate();
        d.put_Date(TDateTime::fromDate(date));
        Check(d.SetDate());
        d.put_Date(TDateTime::fromDate(date));
        Check(d.ConfirmDate());
        // The time is taken after the two date commands, so it is as fresh as it can be.
        d.put_Time(timeOfDay(QTime::currentTime()));
        Check(d.SetTime());
    });
}
