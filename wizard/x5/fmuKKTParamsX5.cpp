/*
 * Builds a form page that collects a factory code, an automaton number and an FN model. On Next it
 * reads the register's serial, description and model number and the FN serial from the connected
 * device, and writes them with the form values to a text file the user picks. The automaton number
 * and factory code are also stored in the controller's shared registration parameters, and the
 * wizard then moves to the page that opens the registration file.
 */
#include "wizard/x5/fmuKKTParamsX5.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/RegistrationRun.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/X5File.h"
#include "driver/Exceptions.h"
#include "wizard/frame/TextFileDialogs.h"

#include <QLayout>

namespace wizard {

namespace {

// Suffixes indexed by the FN model combo's position, so the first item "1.0" yields "ФН-1". An
// out-of-range index such as -1 yields an empty suffix.
const QStringList FNModelVersions = {QStringLiteral("1"), QStringLiteral("1.05"), QStringLiteral("1.1")};

} // namespace

TfmKKTParamsX5::TfmKKTParamsX5(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmKKTParamsX5"));
    setWindowTitle(QStringLiteral("Сохранить параметры ФР (X5)"));
    BuildControlsOrDefer();
}

void TfmKKTParamsX5::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRows({
        {.name = edtFactoryCode, .caption = QStringLiteral("Код завода:")},
        {.name = edtAutomatNumber, .caption = QStringLiteral("Номер автомата:")},
        {.name = cbbModelFN, .caption = QStringLiteral("Модель ФН:"),
         .items = {QStringLiteral("1.0"), QStringLiteral("1.05"), QStringLiteral("1.1")}},
        {.name = lblHint,
         .value = QStringLiteral("Нажмите \"Далее\", чтобы сохранить параметры ФР")},
    });
}

void TfmKKTParamsX5::Next()
{
    TRegParams &params = Controller().RegParams;
    TX5KKTParamsRec record;
    record.FactoryCode = FControls.text(edtFactoryCode);
    record.AutomatNumber = FControls.text(edtAutomatNumber);
    params.AutomatNumber = record.AutomatNumber;
    {
        TZelfa &driver = Driver();
        // The inner block bounds this guard, so its destructor runs before the file dialog opens.
        DisconnectOnExit disconnect(driver);
        record.KKTSerial = ReadKKTSerial(driver);
        // Called and checked before the description and model number are read, which are taken
        // after it.
        DriverCheck(driver, driver.GetDeviceMetrics());
        record.KKTModel = driver.get_UDescription();
        record.KKTModelNumber = QString::number(driver.get_UModel());
        record.FNSerial = ReadFNSerial(driver);
    }
    params.X5FactoryCode = record.FactoryCode;
    record.FNModel = QStringLiteral("ФН Шифровальное (криптографическое) средство защиты фискальных данных "
                                    "фискальный накопитель ФН-")
        + FNModelVersions.value(FControls.index(cbbModelFN));

    const QString fileName = ChooseTextFileToSave(
        this, X5FileName(4, record.KKTSerial, QDateTime::currentDateTime(), params.X5FactoryCode));
    // A cancelled dialog aborts the page, so no file is written and the next page stays unset.
    if (fileName.isEmpty())
        throw EAbort();
    record.SaveX5KKTParams(fileName);
    Controller().NextPageClass = PageClasses::OpenRegParamsX5;
}

} // namespace wizard
