/*
 * Runs a background check of the register's network link each time the page is shown and again on
 * the retry button. While it runs, the wizard's Prev, Next and Home are disabled, and a timer
 * copies the task's state text to the status label every 200 ms. The task's completion callback
 * stops the timer, shows the final text and re-enables the steps. The stop button, CloseEvent and
 * the destructor all stop the task.
 */
#include "wizard/pages/fmuCheckLAN.h"

#include "core/wizard/CheckLanWorkTask.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "wizard/frame/WizardErrors.h"

#include <QLayout>
#include <QTimer>

namespace wizard {

namespace {

// Milliseconds between copies of the task's text to the status label.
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
    BuildControlsOrDefer();
}

void TfmCheckLAN::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 16, 24, 16);
    page.addRow({.name = lblStatus, .value = QStringLiteral("Подключение..."),
                 .options = FieldOption::WordWrap});
    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({
        {btnStart, QStringLiteral("Повторить"), nullptr, [this] { RunGuarded(this, [this] { Start(); }); }},
        {btnStop, QStringLiteral("Остановить"), nullptr, [this] { RunGuarded(this, [this] { FTask->Stop(); }); }},
    });
    buttons.addStretch();
    page.addStretch();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(PollInterval);

    // Errors raised while handling the completion or a timer tick are reported through RunGuarded
    // and go no further.
    FTask->SetOnCompleted([this](TWorkThread &) { RunGuarded(this, [this] { TaskCompleted(); }); });
    connect(Timer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { UpdateView(); }); });
}

TfmCheckLAN::~TfmCheckLAN()
{
    // The page is going away: the completion must not reach its widgets or the main window.
    FTask->SetOnCompleted({});
    FTask->Stop();
}

void TfmCheckLAN::FormShow()
{
    FControls.setText(lblStatus, QStringLiteral("Проверка соединения..."));
    // Showing the page and the retry button both go through Start.
    Start();
}

void TfmCheckLAN::Start()
{
    // The steps stay disabled until TaskCompleted turns them back on, so the page cannot be left
    // while the worker is using the driver.
    EnableSteps(false);
    FControls.setText(lblStatus, QStringLiteral("Подключение..."));
    FControls.setEnabled(btnStart, false);
    FControls.setEnabled(btnStop, true);
    Timer->start();
    FTask->Execute();
}

void TfmCheckLAN::UpdateView()
{
    // On each tick the retry button follows whether the task still runs; the stop button stays
    // enabled until completion.
    FControls.setEnabled(btnStart, !FTask->State().IsRunning());
    FControls.setText(lblStatus, FTask->State().Text());
}

void TfmCheckLAN::TaskCompleted()
{
    FControls.setEnabled(btnStart, true);
    FControls.setEnabled(btnStop, false);
    Timer->stop();
    UpdateView();
    // Whatever the outcome: a failed check must not hold the user on the page.
    EnableSteps(true);
}

void TfmCheckLAN::Next()
{
    // Next always leads to the OFD exchange state page, whether or not the check passed.
    Controller().NextPageClass = PageClasses::OFDExchangeState;
}

// The worker uses the wizard's driver control: it is stopped before the page is left or the control freed.
void TfmCheckLAN::CloseEvent()
{
    FTask->Stop();
}

} // namespace wizard
