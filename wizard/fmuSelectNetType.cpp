/*
 * A wizard page choosing how the register reaches the OFD: Ethernet, WiFi or RNDIS. Next stores
 * the row index as the network type and routes to the matching parameters page, setting IsRNDIS
 * only for RNDIS.
 */
#include "wizard/fmuSelectNetType.h"

#include "wizard/ChoiceList.h"
#include "wizard/NetworkSettings.h"
#include "wizard/PageClasses.h"
#include "wizard/untController.h"

#include <QBoxLayout>
#include <QListWidget>

namespace wizard {

TfmSelectNetType::TfmSelectNetType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectNetType"));
    setWindowTitle(QStringLiteral("Выберите тип подключения к ОФД"));
    listBox = createChoiceList(QStringLiteral("listBox"),
                               {QStringLiteral("Ethernet"), QStringLiteral("WiFi"), QStringLiteral("RNDIS")});
    // With no frame and no filled background the list blends into the page.
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setAutoFillBackground(false);
    listBox->viewport()->setAutoFillBackground(false);
    QBoxLayout *column = centredColumn(this);
    column->addSpacing(12);
    column->addWidget(listBox);
    column->addStretch();
}

void TfmSelectNetType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
}

void TfmSelectNetType::Next()
{
    TController &controller = Controller();
    // The switch below casts the same index to TNetType, so the list order and the enum values
    // must agree.
    controller.NetType = listBox->currentRow();
    // Cleared first so that coming back from RNDIS and choosing another type leaves the flag off.
    controller.IsRNDIS = false;
    switch (static_cast<TNetType>(listBox->currentRow())) {
    case TNetType::Ethernet:
        controller.NextPageClass = PageClasses::EthernetParams;
        break;
    case TNetType::WiFi:
        controller.NextPageClass = PageClasses::WiFiParams;
        break;
    case TNetType::RNDIS:
        controller.NextPageClass = PageClasses::RNDISParams;
        controller.IsRNDIS = true;
        break;
    // Reached for row -1, when no row is current.
    default:
        // Nothing chosen: stay here.
        controller.NextPageClass = PageClasses::SelectNetType;
        break;
    }
}

} // namespace wizard
