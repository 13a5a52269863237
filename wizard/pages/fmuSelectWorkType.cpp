/*
 * Offers the work to do with the connected register and routes the wizard to that work's first
 * page. FormShow resets the registration parameters, fills the list with the five fixed jobs and
 * reads the register's OFD model parameter. When that value is above zero, FormShow adds a sixth
 * row for the OFD link set-up and sets RegParams.OFDEnabled. Next maps the current row through
 * WorkType to the next page class and to the flags that page needs.
 */
#include "wizard/pages/fmuSelectWorkType.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/DeviceTableNumbers.h"
#include "wizard/frame/ChoiceList.h"
#include "wizard/frame/PageLook.h"

#include <QListWidget>

namespace wizard {

namespace {

// The values are list rows. The first five follow FixedWorkTypes, and wtOFDSetting is row 5,
// present only when the register reports OFD settings.
enum WorkType : int {
    wtRegistration = 0,
    wtReRegistration,
    wtReRegistrationNewFN,
    wtCalculationStateReport,
    wtCloseFN,
    wtOFDSetting
};

const QStringList FixedWorkTypes = {
    QStringLiteral("Регистрация новой ККТ"),
    QStringLiteral("Перерегистрация ККТ без замены ФН"),
    QStringLiteral("Перерегистрация ККТ с заменой ФН"),
    QStringLiteral("Отчет о текущем состоянии расчетов"),
    QStringLiteral("Закрытие архива ФН"),
};

} // namespace

TfmSelectWorkType::TfmSelectWorkType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectWorkType"));
    setWindowTitle(QStringLiteral("Выберите тип работы"));
    BuildControlsOrDefer();
}

void TfmSelectWorkType::BuildControls()
{
    TPageBuilder column = centredColumn(this);
    column.addSpacing(12);
    QWidget *device = column.addRow({.name = lblDevice});
    QFont bold = device->font();
    bold.setBold(true);
    device->setFont(bold);
    listBox = addChoiceList(column, TChoiceListId{"listBox"});
    column.addStretch(0);
}

void TfmSelectWorkType::FormShow()
{
    TController &controller = Controller();
    // Prev from here always leads to the connect page, whatever page led here.
    PrevPage = controller.FindPageByClass(PageClasses::ConnectDevice);
    // Cleared before OFDEnabled is set below, so that flag survives the reset.
    controller.ClearRegParams();
    setChoices(*listBox, FixedWorkTypes);

    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    driver.put_ModelParamNumber(TableModelParameter::Ofd);
    DriverCheck(driver, driver.ReadModelParamValue());
    controller.RegParams.OFDEnabled = false;
    // A value of 0 keeps five rows; a value of 1 adds the OFD row.
    if (driver.get_ModelParamValue().toInt() > 0) {
        listBox->addItem(QStringLiteral("Настройка связи с ОФД"));
        // The appended row takes row 0's size hint so it matches the rows setChoices made.
        listBox->item(wtOFDSetting)->setSizeHint(listBox->item(0)->sizeHint());
        controller.RegParams.OFDEnabled = true;
    }
    listBox->setCurrentRow(0);
    listBox->setFocus();
    FControls.setText(lblDevice, controller.KKTName + QStringLiteral(", зав. номер ") + controller.KKTSN);
}

void TfmSelectWorkType::Next()
{
    TController &controller = Controller();
    TRegParams &params = controller.RegParams;
    // Reset each time, so only the OFD row leaves the settings mode on.
    controller.IsOFDSettingMode = false;
    switch (listBox->currentRow()) {
    case wtRegistration:
        params.FirstTime = true;
        controller.NextPageClass = PageClasses::CheckStatusBeforeRegistration;
        break;
    case wtReRegistration:
    case wtReRegistrationNewFN:
        params.FirstTime = false;
        // Both re-registration rows share this branch; NewFN is true only for the row that
        // replaces the FN.
        params.NewFN = listBox->currentRow() == wtReRegistrationNewFN;
        // The retail chain's device file replaces the state check.
        controller.NextPageClass = controller.X5Mode ? PageClasses::KKTParamsX5
                                                     : PageClasses::CheckStatusBeforeReRegistration;
        break;
    // The report and archive-closing rows leave RegParams untouched.
    case wtCalculationStateReport:
        controller.NextPageClass = PageClasses::CalculationStateReport;
        break;
    case wtCloseFN:
        controller.NextPageClass = PageClasses::CheckStatusBeforeCloseFN;
        break;
    case wtOFDSetting:
        controller.IsOFDSettingMode = true;
        controller.NextPageClass = PageClasses::OFDParams;
        break;
    default:
        // Nothing chosen: stay here, whatever class led to this page.
        controller.NextPageClass = PageClasses::SelectWorkType;
        break;
    }
}

} // namespace wizard
