/*
 * Lists the registers found on the serial ports and lets the user pick one for the wizard to
 * connect to. Start enumerates the ports into FPorts and hands them to FSearchDevices. A 100 ms
 * timer then calls UpdateView, which moves the newly found devices into the list and switches the
 * buttons once the search has finished. Selecting a row enables Next, and Next stops the search
 * and connects the driver to the search whose port matches that row. Every way off the page,
 * closing included, stops the search.
 */
#include "wizard/pages/fmuSearchDevice.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/WizardErrors.h"

#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

namespace wizard {

namespace {

// Each list row keeps its device's port number under this role so Next can look the search up
// again. For example, a row for port 3 stores 3, and FindByPort(3) returns that search.
constexpr int PortNumberRole = Qt::UserRole;
constexpr int RefreshInterval = 100;

} // namespace

TfmSearchDevice::TfmSearchDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSearchDevice"));
    setWindowTitle(QStringLiteral("Поиск устройств"));
    BuildControlsOrDefer();
}

void TfmSearchDevice::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder statusRow = page.addLayout(TLayoutKind::Horizontal);
    statusRow.addRow({.name = lblStatus, .value = QStringLiteral("Поиск устройств...")})
        ->setFont(BoldArial());
    addBusyIndicator(statusRow);
    statusRow.addStretch();
    // The list of registers found is a view the page fills itself.
    lvDevices = new QListWidget(this);
    lvDevices->setObjectName(QStringLiteral("lvDevices"));
    lvDevices->setSelectionMode(QAbstractItemView::SingleSelection);
    page.addWidget(lvDevices);
    TPageBuilder buttonRow = page.addLayout(TLayoutKind::Horizontal);
    buttonRow.addButtons({
        {btnStop, QStringLiteral("Остановить поиск"), nullptr, [this] { RunGuarded(this, [this] { Stop(); }); }},
        {btnStart, QStringLiteral("Повторить поиск"), nullptr, [this] {
             RunGuarded(this, [this] {
                 Stop();
                 Start();
             });
         }},
    });
    buttonRow.addStretch();
    page.addRow({.name = lblNext,
                 .value = QStringLiteral("Выберите устройство и нажмите \"Далее...\"")})
        ->setFont(BoldArial());

    connect(lvDevices, &QListWidget::itemSelectionChanged, this, &TfmSearchDevice::lvDevicesSelectionChanged);
    // A double-click on a row moves on at once, as Next would.
    connect(lvDevices, &QListWidget::itemDoubleClicked, this, [] { Controller().Next(); });

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(RefreshInterval);
    connect(Timer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { UpdateView(); }); });
    Timer->start();
    // The view shows the idle search at once, as the timer's first tick does.
    UpdateView();
}

TfmSearchDevice::~TfmSearchDevice()
{
    // Timer is created only in BuildControls, so it stays null if the controls were never built.
    if (Timer != nullptr)
        Timer->stop();
}

void TfmSearchDevice::FormShow()
{
    // Next stays disabled until a row is selected.
    Controller().EnableNext(false);
    DisconnectOnExit disconnect(Driver());
    Start();
}

void TfmSearchDevice::Start()
{
    FControls.get(gifProgress)->show();
    FControls.setEnabled(btnStart, false);
    FControls.setEnabled(btnStop, true);
    // Rows from an earlier search are dropped before a new one starts.
    lvDevices->clear();
    FPorts.EnumPorts();
    FSearchDevices.Start(FPorts);
    // The timer keeps refreshing while the search runs; starting it again restarts its interval.
    Timer->start();
}

void TfmSearchDevice::Stop()
{
    FSearchDevices.Stop();
}

void TfmSearchDevice::UpdateView()
{
    if (FSearchDevices.Finished()) {
        FControls.get(gifProgress)->hide();
        FControls.setText(lblStatus, QStringLiteral("Поиск завершен"));
        FControls.setEnabled(btnStart, true);
        FControls.setEnabled(btnStop, false);
    } else {
        FControls.setText(lblStatus, QStringLiteral("Поиск устройств.."));
        FControls.setEnabled(btnStart, false);
    }
    for (const TFoundDevice &found : FSearchDevices.TakeFound()) {
        auto *item = new QListWidgetItem(found.Text, lvDevices);
        item->setData(PortNumberRole, found.PortNumber);
        // NoUpdate makes the new row current without selecting it, so itemSelectionChanged does
        // not fire and Next stays disabled until the user selects a row.
        lvDevices->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
}

void TfmSearchDevice::lvDevicesSelectionChanged()
{
    // With SingleSelection at most one row can be selected; none leaves Next disabled.
    Controller().EnableNext(!lvDevices->selectedItems().isEmpty());
}

void TfmSearchDevice::CloseEvent()
{
    Stop();
}

void TfmSearchDevice::Next()
{
    Stop();
    TController &controller = Controller();
    controller.NextPageClass = PageClasses::SelectWorkType;
    TZelfa &driver = Driver();
    driver.Disconnect();
    const QList<QListWidgetItem *> selected = lvDevices->selectedItems();
    if (selected.isEmpty())
        return;
    // The stored port number finds the search. If no row is selected, or no search matches, no
    // connection is made and the driver stays disconnected.
    const std::shared_ptr<ISearchDevice> found = FSearchDevices.FindByPort(selected.first()->data(PortNumberRole).toInt());
    if (found)
        ConnectToFoundDevice(driver, *found, controller);
}

void TfmSearchDevice::Prev()
{
    Stop();
    // Prev and Home turn Next back on, since FormShow disabled it.
    Controller().EnableNext(true);
}

void TfmSearchDevice::Home()
{
    Controller().EnableNext(true);
    Stop();
}

} // namespace wizard
