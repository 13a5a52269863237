/*
 * Lists the main window's page groups and their pages, then connects the extra-payment dialogs to
 * the pages that use them. TavrixPageGroups returns twelve groups holding sixty-eight page
 * entries. The order of groups and of entries within each group sets the tab order. Every page
 * type used in the list needs one of the includes above. HandExPaymentDialogs runs once the main
 * window holds its pages. It looks up every receipt page and every FN operation page and gives
 * each a pointer to the matching dialog.
 */
#include "TavrixPages.h"

#include "pages/connection/fmuConnection.h"
#include "pages/connection/fmuConnectionTest.h"
#include "pages/connection/fmuFindDevice.h"
#include "pages/connection/fmuLogicDevice.h"
#include "pages/connection/fmuPrintServer.h"
#include "pages/connection/fmuTest.h"
#include "pages/devices/fmuCashControl.h"
#include "pages/devices/fmuCashDrawer.h"
#include "pages/devices/fmuCommand.h"
#include "pages/devices/fmuFirmwareUpdate.h"
#include "pages/devices/fmuIBMPrinter.h"
#include "pages/devices/fmuLoader.h"
#include "pages/devices/fmuPresenter.h"
#include "pages/devices/fmuRavelle.h"
#include "pages/devices/fmuSDCard.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/fiscal_storage/fmuFN.h"
#include "pages/fiscal_storage/fmuFNAgent.h"
#include "pages/fiscal_storage/fmuFNArchive.h"
#include "pages/fiscal_storage/fmuFNCheckAttributes.h"
#include "pages/fiscal_storage/fmuFNData.h"
#include "pages/fiscal_storage/fmuFNFiscalization.h"
#include "pages/fiscal_storage/fmuFNKTN.h"
#include "pages/fiscal_storage/fmuFNKTN2.h"
#include "pages/fiscal_storage/fmuFNOFD.h"
#include "pages/fiscal_storage/fmuFNOperation.h"
#include "pages/fiscal_storage/fmuFNOperation2.h"
#include "pages/fiscal_storage/fmuFNTag.h"
#include "pages/fiscal_storage/fmuNonClearableSumm.h"
#include "pages/norbix/fmuNorbix.h"
#include "pages/receipt_db/fmuDB.h"
#include "pages/receipt_db/fmuDBSession.h"
#include "pages/receipts/fmu2DBarcode.h"
#include "pages/receipts/fmuExpayments2.h"
#include "pages/receipts/fmuFont.h"
#include "pages/receipts/fmuMinimizeEF.h"
#include "pages/receipts/fmuPDF417.h"
#include "pages/receipts/fmuPrintAttribute.h"
#include "pages/receipts/fmuPrintBarcode.h"
#include "pages/receipts/fmuPrintBarcodePrinter.h"
#include "pages/receipts/fmuPrintBuffer.h"
#include "pages/receipts/fmuPrintCheckAttributeParams.h"
#include "pages/receipts/fmuPrintHeader.h"
#include "pages/receipts/fmuPrintImage.h"
#include "pages/receipts/fmuPrintImage2.h"
#include "pages/receipts/fmuPrintLine.h"
#include "pages/receipts/fmuPrintOperations.h"
#include "pages/receipts/fmuPrintTest.h"
#include "pages/receipts/fmuPrintText.h"
#include "pages/receipts/fmuReceipt.h"
#include "pages/receipts/fmuReports.h"
#include "pages/receipts/fmuTestEncoding.h"
#include "pages/receipts/fmuTestMultiReceipt.h"
#include "pages/receipts/fmuTestReceipt.h"
#include "pages/receipts/fmuWares.h"
#include "pages/service/fmuAuthKey.h"
#include "pages/service/fmuCashTotalizer.h"
#include "pages/service/fmuDateTime.h"
#include "pages/service/fmuDeviceStatus.h"
#include "pages/service/fmuExtendedService.h"
#include "pages/service/fmuFullStatus.h"
#include "pages/service/fmuReadDump.h"
#include "pages/service/fmuReboot.h"
#include "pages/service/fmuResetSettings.h"
#include "pages/service/fmuRNM.h"
#include "pages/service/fmuTable.h"
#include "pages/service/fmuTaxOfficer.h"
#include "pages/service/fmuTaxOfficer2.h"
#include "pages/service/fmuTotalizers.h"
#include "pages/service/fmuWorkTotalizer.h"

#include <QCoreApplication>

// The page groups of the main window, each with its pages in tab order. A page is one line in its group.
TPageGroups TavrixPageGroups()
{
    // Each group name is marked with QT_TRANSLATE_NOOP in the context "TavrixRes" so the
    // translation tools collect it. It is then translated at run time through res, which must use
    // that same context or the lookup finds nothing and the Russian text stays.
    const auto res = [](const char *name) { return QCoreApplication::translate("TavrixRes", name); };
    // Each entry is the CreatePage instantiation itself, not a page. Whatever receives TPageGroups
    // decides when pages are built. Adding a page means one entry in its group and its include.
    // The last group's name is a QStringLiteral and is never translated.
    return {
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Состояние")),
         {
             CreatePage<TfmDeviceStatus>,
             CreatePage<TfmFullStatus>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "ФН сервис")),
         {
             CreatePage<TfmFN>,
             CreatePage<TfmFNFiscalization>,
             CreatePage<TfmFNData>,
             CreatePage<TfmFNOFD>,
             CreatePage<TfmFNArchive>,
             CreatePage<TfmRNM>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "ФН чеки (ФФД 1.05-1.2)")),
         {
             CreatePage<TfmFNOperation>,
             CreatePage<TfmFNCheckAttributes>,
             CreatePage<TfmFNTag>,
             CreatePage<TfmFNOperation2>,
             CreatePage<TfmFNKTN>,
             CreatePage<TfmFNKTN2>,
             CreatePage<TfmFNAgent>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Чеки (ФФД 1.0)")),
         {
             CreatePage<TfmReceipt>,
             CreatePage<TfmTestReceipt>,
             CreatePage<TfmTestMultiReceipt>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Отчеты")),
         {
             CreatePage<TfmReports>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Печать текста")),
         {
             CreatePage<TfmPrintText>,
             CreatePage<TfmPrintHeader>,
             CreatePage<TfmPrintAttribute>,
             CreatePage<TfmPrintBuffer>,
             CreatePage<TfmPrintOperations>,
             CreatePage<TfmPrintTest>,
             CreatePage<TfmTestEncoding>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Печать графики")),
         {
             CreatePage<TfmPrintImage>,
             CreatePage<TfmPrintImage2>,
             CreatePage<TfmPrintBarcode>,
             CreatePage<TfmPrintBarcodePrinter>,
             CreatePage<TfmPrintLine>,
             CreatePage<Tfm2DBarcode>,
             CreatePage<TfmPDF417>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Параметры устройства")),
         {
             CreatePage<TfmTable>,
             CreatePage<TfmTotalizers>,
             CreatePage<TfmCashTotalizer>,
             CreatePage<TfmWorkTotalizer>,
             CreatePage<TfmFont>,
             CreatePage<TfmWares>,
             CreatePage<TfmLoader>,
             CreatePage<TfmNonClearableSumm>,
             CreatePage<TfmPrintCheckAttributeParams>,
             CreatePage<TfmMinimizeEF>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Сервис")),
         {
             CreatePage<TfmFirmwareUpdate>,
             CreatePage<TfmDateTime>,
             CreatePage<TfmResetSettings>,
             CreatePage<TfmReadDump>,
             CreatePage<TfmCashDrawer>,
             CreatePage<TfmSDCard>,
             CreatePage<TfmTaxOfficer>,
             CreatePage<TfmTaxOfficer2>,
             CreatePage<TfmAuthKey>,
             CreatePage<TfmReboot>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "БД чеков")),
         {
             CreatePage<TfmDB>,
             CreatePage<TfmDBSession>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Прочее")),
         {
             CreatePage<TfmExtendedService>,
             CreatePage<TfmConnectionTest>,
             CreatePage<TfmLogicDevice>,
             CreatePage<TfmFindDevice>,
             CreatePage<TfmPrintServer>,
             CreatePage<TfmCashControl>,
             CreatePage<TfmPresenter>,
             CreatePage<TfmIBMPrinter>,
             CreatePage<TfmCommand>,
             CreatePage<TfmRavelle>,
             CreatePage<TfmTest>,
             CreatePage<TfmConnection>,
         }},
        {QStringLiteral("Norbix Manager"),
         {
             CreatePage<TfmNorbix>,
         }},
    };
}

// findChildren searches all descendants of mainWindow, not only direct children. It therefore
// reaches only pages that already exist when this is called; main calls it after TfmMain is
// constructed and before the window is shown.
void HandExPaymentDialogs(const QWidget &mainWindow, TfmExPayments2 &forReceipt, TfmExPayments &forFNOperation)
{
    // Every receipt page gets the same TfmExPayments2 dialog by address, so all of them read the
    // same extra-payment amounts.
    for (TfmReceipt *page : mainWindow.findChildren<TfmReceipt *>())
        page->SetExPayments(&forReceipt);
    // FN operation pages get the other dialog type, TfmExPayments, in the same way.
    for (TfmFNOperation *page : mainWindow.findChildren<TfmFNOperation *>())
        page->SetExPayments(&forFNOperation);
}
