/*
 * A wizard page for the register's IP address and TCP port, typed in or taken from registers that
 * announce themselves over UDP. FormShow disables Next, fills the fields from the driver's
 * settings, disconnects and starts a TTCPDeviceSearch whose Found signal adds one row per
 * announcement; clicking a row copies its address and port into the fields. The check button runs
 * CheckTCPConnection with the fields and the controller and shows its Info text. Next and Prev
 * both disconnect and stop the search; Next goes to the work type page, Prev re-enables Next.
 */
#include "wizard/fmuTCPParams.h"

#include "core/wizard/TCPDeviceSearch.h"
#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/TCPConnectionCheck.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"
#include "wizard/WizardErrors.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wizard {

namespace {

// Builds a bold Arial font at the given pixel size.
QFont arialBold(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

TfmTCPParams::TfmTCPParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmTCPParams"));
    setWindowTitle(QStringLiteral("Параметры подключения по TCP"));

    QLabel *lbl1 = namedLabel(QStringLiteral("lbl1"), QStringLiteral("IP адрес:"));
    lbl1->setFont(arialBold(16));
    edtIP = new QLineEdit(QStringLiteral("192.168.0.2"));
    edtIP->setObjectName(QStringLiteral("edtIP"));
    edtIP->setFont(arialBold(15));
    // Accepts partial addresses while typing: up to four dot-separated numbers from 0 to 255, the
    // last possibly empty, so "192.168." passes and "256" is refused.
    edtIP->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(^((25[0-5]|2[0-4]\d|1?\d?\d)\.){0,3}(25[0-5]|2[0-4]\d|1?\d?\d)?$)")), edtIP));
    QLabel *lblPort = namedLabel(QStringLiteral("lblPort"), QStringLiteral("Порт:"));
    edtTCPPort = new QLineEdit(QStringLiteral("7779"));
    edtTCPPort->setObjectName(QStringLiteral("edtTCPPort"));
    // Digits only, the empty string included; no range check on the port is made here.
    edtTCPPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtTCPPort));
    btnCheckConnection = new QPushButton(QStringLiteral("Проверить связь c ККТ"));
    btnCheckConnection->setObjectName(QStringLiteral("btnCheckConnection"));
    lblInfo = namedLabel(QStringLiteral("lblInfo"), {});
    lblInfo->setWordWrap(true);
    lblInfo->setFont(arialBold(16));
    QLabel *lbl2 = namedLabel(QStringLiteral("lbl2"), QStringLiteral("Устройства в сети (поиск по UDP) :"));
    gifProgress = new QProgressBar;
    gifProgress->setObjectName(QStringLiteral("gifProgress"));
    gifProgress->setRange(0, 0);
    gifProgress->setTextVisible(false);
    gifProgress->setMaximumWidth(120);
    gifProgress->hide();
    ListView = new QTreeWidget;
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    // Column 0 is the serial, 1 the address, 2 the port; ListViewClick reads columns 1 and 2.
    ListView->setHeaderLabels({QStringLiteral("Зав.Номер"), QStringLiteral("IP адрес"), QStringLiteral("Порт")});
    ListView->setColumnWidth(0, 150);
    ListView->setColumnWidth(1, 120);
    ListView->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    ListView->header()->setSectionsClickable(false);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *grid = new QGridLayout;
    grid->addWidget(lbl1, 0, 0);
    grid->addWidget(edtIP, 0, 1);
    grid->addWidget(lblPort, 1, 0);
    grid->addWidget(edtTCPPort, 1, 1);
    grid->addWidget(btnCheckConnection, 2, 1);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(lbl2);
    searchRow->addWidget(gifProgress);
    searchRow->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 12, 24, 12);
    column->addLayout(grid);
    column->addWidget(lblInfo);
    column->addLayout(searchRow);
    column->addWidget(ListView);

    // The search is a child of the page, listening on the announcement port.
    FSearch = new TTCPDeviceSearch(TTCPDeviceSearch::AnnouncementPort, this);
    connect(FSearch, &TTCPDeviceSearch::Found, this, [this](const TTCPSearchItem &item) { SearchFound(item); });
    connect(btnCheckConnection, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnCheckConnectionClick(); }); });
    connect(ListView, &QTreeWidget::itemClicked, this, [this] { RunGuarded(this, [this] { ListViewClick(); }); });
}

TfmTCPParams::~TfmTCPParams()
{
    // The search is stopped while the page and its list are still intact.
    FSearch->Stop();
}

void TfmTCPParams::FormShow()
{
    Controller().EnableNext(false);
    TZelfa &driver = Driver();
    edtIP->setText(driver.get_ComputerName());
    edtTCPPort->setText(QString::number(driver.get_TCPPort()));
    edtIP->setFocus();
    // Old rows go before the new search starts, so a reshown page lists only fresh answers.
    ListView->clear();
    driver.Disconnect();
    FSearch->Start();
    gifProgress->show();
}

void TfmTCPParams::SearchFound(const TTCPSearchItem &item)
{
    // Each Found signal appends a row with no check for a register already listed.
    auto *row = new QTreeWidgetItem(ListView, {item.Serial, item.IP, QString::number(item.Port)});
    row->setTextAlignment(1, Qt::AlignCenter);
}

void TfmTCPParams::ListViewClick()
{
    const QTreeWidgetItem *row = ListView->currentItem();
    // No current row, e.g. a click on empty space, leaves the fields alone.
    if (row == nullptr)
        return;
    edtIP->setText(row->text(1));
    edtTCPPort->setText(row->text(2));
}

void TfmTCPParams::btnCheckConnectionClick()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    // Only the Info text of the check result is shown; the guard above covers the whole check.
    lblInfo->setText(CheckTCPConnection(driver, edtIP->text(), edtTCPPort->text(), Controller()).Info);
}

void TfmTCPParams::Next()
{
    // Disconnects before leaving, as Prev does, and stops the UDP search after setting the next
    // page.
    Driver().Disconnect();
    Controller().NextPageClass = PageClasses::SelectWorkType;
    FSearch->Stop();
}

void TfmTCPParams::Prev()
{
    Driver().Disconnect();
    FSearch->Stop();
    Controller().EnableNext(true);
}

} // namespace wizard
