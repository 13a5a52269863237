/*
 * Lets the user pick how the register reaches the OFD. Next stores the row in the controller, sets
 * IsRNDIS and picks the parameters page for that network type.
 */
#include "wizard/pages/fmuSelectNetType.h"

#include "core/wizard/NetworkSettings.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "wizard/frame/ChoiceList.h"
#include "wizard/frame/PageLook.h"

#include <QListWidget>

namespace wizard {

TfmSelectNetType::TfmSelectNetType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectNetType"));
    setWindowTitle(QStringLiteral("Выберите тип подключения к ОФД"));
    BuildControlsOrDefer();
}

void TfmSelectNetType::BuildControls()
{
    TPageBuilder column = centredColumn(this);
    column.addSpacing(12);
    // Next casts the row to TNetType, so these rows have to follow that enum's order.
    listBox = addChoiceList(column, TChoiceListId{"listBox"}, {QStringLiteral("Ethernet"), QStringLiteral("WiFi"), QStringLiteral("RNDIS")});
    // Removing the frame and the fill lets the page's background show behind the list.
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setAutoFillBackground(false);
    listBox->viewport()->setAutoFillBackground(false);
    column.addStretch(0);
}

void TfmSelectNetType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
}

void TfmSelectNetType::Next()
{
    TController &controller = Controller();
    controller.NetType = listBox->currentRow();
    // Cleared first, so an earlier RNDIS choice does not stay set after going back and picking
    // Ethernet or WiFi.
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
    default:
        // Nothing chosen: stay here.
        controller.NextPageClass = PageClasses::SelectNetType;
        break;
    }
}

} // namespace wizard
