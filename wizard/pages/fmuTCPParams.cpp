/*
 * Sets the register's network address and port, either typed or taken from the registers that
 * announce themselves over UDP. FormShow fills the fields from the driver, clears the list and
 * starts TTCPDeviceSearch, whose Found signal adds one row per announcement. Clicking a row copies
 * its address and port into the fields. The check button runs CheckTCPConnection with the typed
 * values and shows its Info text. Next and Prev disconnect the driver and stop the search.
 */
#include "wizard/pages/fmuTCPParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/TCPConnectionCheck.h"
#include "core/wizard/TCPDeviceSearch.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/NetworkFields.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/WizardErrors.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

namespace wizard {

TfmTCPParams::TfmTCPParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmTCPParams"));
    setWindowTitle(QStringLiteral("Параметры подключения по TCP"));
    BuildControlsOrDefer();
}

void TfmTCPParams::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 12, 24, 12);
    TPageBuilder grid = page.addLayout(TLayoutKind::Grid);
    grid.addRows({
        {.name = lbl1, .value = QStringLiteral("IP адрес:")},
        {.name = lblPort, .value = QStringLiteral("Порт:")},
    });
    // Captions sit in column 0 and the matching fields in column 1 of the same rows.
    grid.moveToColumn(1);
    grid.addRows({
        {.name = edtIP, .value = QStringLiteral("192.168.0.2")},
        {.name = edtTCPPort, .value = QStringLiteral("7779"), .options = FieldOption::DigitsOnly},
    });
    grid.addButtons({{"btnCheckConnection", QStringLiteral("Проверить связь c ККТ"), nullptr,
                      [this] { RunGuarded(this, [this] { btnCheckConnectionClick(); }); }}});
    // The address and the port read as one pair: the same large bold captions and fields.
    for (const TLabelId caption : {lbl1, lblPort})
        FControls.get(caption)->setFont(BoldArial(16));
    for (const TEditId field : {edtIP, edtTCPPort})
        FControls.get(field)->setFont(BoldArial(15));
    auto *ip = FControls.get(edtIP);
    acceptIPAddress(*ip);
    page.addRow({.name = lblInfo, .options = FieldOption::WordWrap})->setFont(BoldArial(16));
    TPageBuilder searchRow = page.addLayout(TLayoutKind::Horizontal);
    searchRow.addRow({.name = lbl2, .value = QStringLiteral("Устройства в сети (поиск по UDP) :")});
    addBusyIndicator(searchRow);
    searchRow.addStretch();
    // The registers announcing themselves are a view the page fills itself.
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    // Column 1 holds the address and column 2 the port. ListViewClick reads those indexes, so
    // SearchFound must fill the columns in this order.
    ListView->setHeaderLabels({QStringLiteral("Зав.Номер"), QStringLiteral("IP адрес"), QStringLiteral("Порт")});
    ListView->setColumnWidth(0, 150);
    ListView->setColumnWidth(1, 120);
    ListView->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    ListView->header()->setSectionsClickable(false);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    page.addWidget(ListView);

    // Parented to the page, so Qt deletes it with the page; the destructor only stops it.
    FSearch = new TTCPDeviceSearch(TTCPDeviceSearch::AnnouncementPort, this);
    connect(FSearch, &TTCPDeviceSearch::Found, this, [this](const TTCPSearchItem &item) { SearchFound(item); });
    connect(ListView, &QTreeWidget::itemClicked, this, [this] { RunGuarded(this, [this] { ListViewClick(); }); });
}

TfmTCPParams::~TfmTCPParams()
{
    // FSearch is created only in BuildControls, so it stays null if the controls were never built.
    if (FSearch != nullptr)
        FSearch->Stop();
}

void TfmTCPParams::FormShow()
{
    Controller().EnableNext(false);
    TZelfa &driver = Driver();
    // The driver's stored values replace the fields' initial ones on every visit.
    FControls.setText(edtIP, driver.get_ComputerName());
    FControls.setText(edtTCPPort, QString::number(driver.get_TCPPort()));
    FControls.get(edtIP)->setFocus();
    // Rows from an earlier visit are dropped before the search starts again.
    ListView->clear();
    driver.Disconnect();
    FSearch->Start();
    FControls.get(gifProgress)->show();
}

void TfmTCPParams::SearchFound(const TTCPSearchItem &item)
{
    auto *row = new QTreeWidgetItem(ListView, {item.Serial, item.IP, QString::number(item.Port)});
    row->setTextAlignment(1, Qt::AlignCenter);
}

void TfmTCPParams::ListViewClick()
{
    const QTreeWidgetItem *row = ListView->currentItem();
    // Without a current row the fields keep their text.
    if (row == nullptr)
        return;
    FControls.setText(edtIP, row->text(1));
    FControls.setText(edtTCPPort, row->text(2));
}

void TfmTCPParams::btnCheckConnectionClick()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    // The check reads the typed address and port as they stand, and passes the controller along
    // with the driver.
    FControls.setText(lblInfo,
                      CheckTCPConnection(driver, FControls.text(edtIP), FControls.text(edtTCPPort), Controller()).Info);
}

void TfmTCPParams::Next()
{
    Driver().Disconnect();
    // Unlike Prev, Next also sends the wizard to the work type page.
    Controller().NextPageClass = PageClasses::SelectWorkType;
    FSearch->Stop();
}

void TfmTCPParams::Prev()
{
    Driver().Disconnect();
    FSearch->Stop();
    // FormShow disabled Next, so it is turned back on for the page Prev returns to.
    Controller().EnableNext(true);
}

} // namespace wizard
