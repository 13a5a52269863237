/*
 * Page that checks the network connection with a background task. Showing the page starts the
 * task, a timer polls the task's state into the status label, and the completion callback stops
 * the timer and turns navigation back on. While a check runs, Prev, Next and Home are disabled and
 * only Stop is active. Every UI entry point runs through RunGuarded, so an exception is reported
 * instead of leaving the event loop.
 */
#include "wizard/fmuCheckLAN.h"

#include "wizard/CheckLanWorkTask.h"
#include "wizard/PageClasses.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wizard {

namespace {

// Poll period in milliseconds, giving about five status updates a second.
constexpr int PollInterval = 200;

void EnableSteps(bool enabled)
{
    TController &controller = Controller();
    controller.EnablePrev(enabled);
    controller.EnableNext(enabled);
    controller.EnableHome(enabled);
}

} // namespace

TfmCheckLAN::TfmCheckLAN(const QString &name, const QString &caption, QWidget *parent)
    : TParamPage(parent), FTask(std::make_unique<TCheckLANWorkTask>())
{
    setObjectName(name);
    setWindowTitle(caption);
    lblStatus = new QLabel(QStringLiteral("Подключение..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    btnStart = new QPushButton(QStringLiteral("Повторить"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStop = new QPushButton(QStringLiteral("Остановить"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(PollInterval);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    column->addWidget(lblStatus);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnStart);
    buttons->addWidget(btnStop);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();

    FTask->SetOnCompleted([this](TWorkThread &) { RunGuarded(this, [this] { TaskCompleted(); }); });
    connect(Timer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { UpdateView(); }); });
    connect(btnStart, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Start(); }); });
    connect(btnStop, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { FTask->Stop(); }); });
}

TfmCheckLAN::~TfmCheckLAN()
{
    // The page is going away: the completion must not reach its widgets or the main window.
    FTask->SetOnCompleted({});
    // The task is stopped only after the callback is cleared, so a task that ends during the stop
    // cannot call into the page being destroyed.
    FTask->Stop();
}

void TfmCheckLAN::FormShow()
{
    lblStatus->setText(QStringLiteral("Проверка соединения..."));
    Start();
}

// Navigation is disabled before the task starts so the user cannot leave mid-check. The timer
// starts before Execute so polling begins as soon as the task runs.
void TfmCheckLAN::Start()
{
    EnableSteps(false);
    lblStatus->setText(QStringLiteral("Подключение..."));
    btnStart->setEnabled(false);
    btnStop->setEnabled(true);
    Timer->start();
    FTask->Execute();
}

void TfmCheckLAN::UpdateView()
{
    // Retry becomes available as soon as the task reports it is no longer running, even before the
    // completion callback arrives.
    btnStart->setEnabled(!FTask->State().IsRunning());
    lblStatus->setText(FTask->State().Text());
}

void TfmCheckLAN::TaskCompleted()
{
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    Timer->stop();
    UpdateView();
    // Whatever the outcome: a failed check must not hold the user on the page.
    EnableSteps(true);
}

void TfmCheckLAN::Next()
{
    // Whatever the check's result, leaving this page goes to the OFD exchange state page.
    Controller().NextPageClass = PageClasses::OFDExchangeState;
}

// The worker uses the wizard's driver control: it is stopped before the page is left or the control freed.
void TfmCheckLAN::CloseEvent()
{
    FTask->Stop();
}

} // namespace wizard
