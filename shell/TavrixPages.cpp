/*
 * Sets out the main window's whole page tree as data. Each group has a translated list name and
 * its page factories in tab order. A group without pages still takes its place in the list, and
 * the main window makes one tabbed page per group and one tab per factory.
 */
#include "TavrixPages.h"

#include "pages/fiscal_storage/fmuFN.h"
#include "pages/fiscal_storage/fmuFNArchive.h"
#include "pages/fiscal_storage/fmuFNData.h"
#include "pages/fiscal_storage/fmuFNFiscalization.h"
#include "pages/fiscal_storage/fmuFNKTN.h"
#include "pages/fiscal_storage/fmuFNKTN2.h"
#include "pages/receipts/fmuPrintAttribute.h"
#include "pages/receipts/fmuPrintBuffer.h"
#include "pages/receipts/fmuPrintHeader.h"
#include "pages/receipts/fmuPrintOperations.h"
#include "pages/receipts/fmuPrintTest.h"
#include "pages/receipts/fmuPrintText.h"
#include "pages/receipts/fmuReceipt.h"
#include "pages/receipts/fmuTestEncoding.h"
#include "pages/service/fmuAuthKey.h"
#include "pages/service/fmuDateTime.h"
#include "pages/service/fmuDeviceStatus.h"
#include "pages/service/fmuReboot.h"
#include "pages/service/fmuResetSettings.h"
#include "pages/service/fmuRNM.h"

#include <QCoreApplication>

// A page is added by one line in its group, in tab order: CreatePage<TfmSomePage>.
TPageGroups TavrixPageGroups()
{
    // QT_TRANSLATE_NOOP only marks each literal for extraction under the TavrixRes context. This
    // lambda does the lookup at run time with that same context, so the two must name the same
    // context.
    const auto res = [](const char *name) { return QCoreApplication::translate("TavrixRes", name); };
    // The order here is the order and numbering of the group list. The settings keep the selected
    // group by its row index, so reordering groups changes which group a stored PageIndex opens.
    // The last name is a literal and is not translated.
    return {
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Состояние")),
         {
             CreatePage<TfmDeviceStatus>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "ФН сервис")),
         {
             CreatePage<TfmFN>,
             CreatePage<TfmFNFiscalization>,
             CreatePage<TfmFNData>,
             CreatePage<TfmFNArchive>,
             CreatePage<TfmRNM>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "ФН чеки (ФФД 1.05-1.2)")),
         {
             CreatePage<TfmFNKTN>,
             CreatePage<TfmFNKTN2>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Чеки (ФФД 1.0)")),
         {
             CreatePage<TfmReceipt>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Отчеты")), {}},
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
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Печать графики")), {}},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Параметры устройства")), {}},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Сервис")),
         {
             CreatePage<TfmDateTime>,
             CreatePage<TfmResetSettings>,
             CreatePage<TfmAuthKey>,
             CreatePage<TfmReboot>,
         }},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "БД чеков")), {}},
        {res(QT_TRANSLATE_NOOP("TavrixRes", "Прочее")), {}},
        {QStringLiteral("Norbix Manager"), {}},
    };
}
