/*
 * A wizard page that scans the enumerated ports for registers and lists each one it finds for the
 * user to pick. Start enumerates ports and launches FSearchDevices; a 100 ms timer then polls it
 * in UpdateView, adding newly found devices to the list and resetting the status and buttons once
 * the search has finished. Next is enabled only while a list item is selected; Next itself stops
 * the search, disconnects the driver and connects to the device found on the selected item's port.
 * Prev, Home and closing stop the search too, Prev and Home also re-enabling Next for the other
 * pages.
 */
#include "wizard/fmuSearchDevice.h"

#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wizard {

namespace {

// Each item keeps its port number under this role; Next reads it back to look the device up.
constexpr int PortNumberRole = Qt::UserRole;
// Poll period of the timer in milliseconds.
constexpr int RefreshInterval = 100;

QLabel *boldLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TfmSearchDevice::TfmSearchDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSearchDevice"));
    setWindowTitle(QStringLiteral("Поиск устройств"));

    lblStatus = boldLabel(QStringLiteral("lblStatus"), QStringLiteral("Поиск устройств..."));
    gifProgress = new QProgressBar;
    gifProgress->setObjectName(QStringLiteral("gifProgress"));
    // A 0..0 range makes the bar an indeterminate busy indicator, shown only while a search runs.
    gifProgress->setRange(0, 0);
    gifProgress->setTextVisible(false);
    gifProgress->setMaximumWidth(120);
    gifProgress->hide();
    lvDevices = new QListWidget;
    lvDevices->setObjectName(QStringLiteral("lvDevices"));
    lvDevices->setSelectionMode(QAbstractItemView::SingleSelection);
    btnStop = namedButton(QStringLiteral("btnStop"), QStringLiteral("Остановить поиск"));
    btnStart = namedButton(QStringLiteral("btnStart"), QStringLiteral("Повторить поиск"));
    lblNext = boldLabel(QStringLiteral("lblNext"), QStringLiteral("Выберите устройство и нажмите \"Далее...\""));

    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(lblStatus);
    statusRow->addWidget(gifProgress);
    statusRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(btnStop);
    buttonRow->addWidget(btnStart);
    buttonRow->addStretch();
    auto *column = new QVBoxLayout(this);
    column->addLayout(statusRow);
    column->addWidget(lvDevices);
    column->addLayout(buttonRow);
    column->addWidget(lblNext);

    // Stop precedes Start so that a search still running ends before the list is cleared and the
    // ports are enumerated again.
    connect(btnStart, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            Stop();
            Start();
        });
    });
    connect(btnStop, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Stop(); }); });
    connect(lvDevices, &QListWidget::itemSelectionChanged, this, &TfmSearchDevice::lvDevicesSelectionChanged);
    // A double-click advances through the controller, as pressing Next would.
    connect(lvDevices, &QListWidget::itemDoubleClicked, this, [] { Controller().Next(); });

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(RefreshInterval);
    connect(Timer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { UpdateView(); }); });
    // The timer runs from construction on, so UpdateView polls even before the first Start.
    Timer->start();
}

TfmSearchDevice::~TfmSearchDevice()
{
    // Stopping the timer keeps its timeouts from calling UpdateView while the page is torn down.
    Timer->stop();
}

void TfmSearchDevice::FormShow()
{
    // Next stays off until the user selects an item.
    Controller().EnableNext(false);
    // The guard is held across Start and ends only after the search has been launched.
    DisconnectOnExit disconnect(Driver());
    Start();
}

void TfmSearchDevice::Start()
{
    gifProgress->show();
    btnStart->setEnabled(false);
    btnStop->setEnabled(true);
    lvDevices->clear();
    FPorts.EnumPorts();
    FSearchDevices.Start(FPorts);
    Timer->start();
}

void TfmSearchDevice::Stop()
{
    FSearchDevices.Stop();
}

void TfmSearchDevice::UpdateView()
{
    if (FSearchDevices.Finished()) {
        gifProgress->hide();
        lblStatus->setText(QStringLiteral("Поиск завершен"));
        btnStart->setEnabled(true);
        btnStop->setEnabled(false);
    } else {
        lblStatus->setText(QStringLiteral("Поиск устройств.."));
        btnStart->setEnabled(false);
    }
    // Each poll appends only what TakeFound hands over, so earlier rows stay in place.
    for (const TFoundDevice &found : FSearchDevices.TakeFound()) {
        auto *item = new QListWidgetItem(found.Text, lvDevices);
        item->setData(PortNumberRole, found.PortNumber);
        // NoUpdate moves the current item without selecting it, so Next stays disabled until the
        // user picks a row.
        lvDevices->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
}

void TfmSearchDevice::lvDevicesSelectionChanged()
{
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
    // The next page is set before connecting; with no selection or no device on that port, the
    // method returns with the driver disconnected and this page still chosen as next.
    controller.NextPageClass = PageClasses::SelectWorkType;
    TZelfa &driver = Driver();
    driver.Disconnect();
    const QList<QListWidgetItem *> selected = lvDevices->selectedItems();
    if (selected.isEmpty())
        return;
    // FindByPort may return null, for instance for a port whose device is no longer known, and
    // then no connection is made.
    const std::shared_ptr<ISearchDevice> found = FSearchDevices.FindByPort(selected.first()->data(PortNumberRole).toInt());
    if (found)
        ConnectToFoundDevice(driver, *found, controller);
}

void TfmSearchDevice::Prev()
{
    Stop();
    Controller().EnableNext(true);
}

void TfmSearchDevice::Home()
{
    Controller().EnableNext(true);
    Stop();
}

} // namespace wizard
