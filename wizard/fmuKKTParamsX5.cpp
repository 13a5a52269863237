/*
 * Builds the retail chain's device-parameter file for the connected register when the user presses
 * Next. The factory code and automat number come from the form, the serial numbers, model
 * description and model number from the register, and the FN model text from the combo selection.
 * The factory code and automat number are also kept in RegParams for later pages. The record is
 * saved to a file the user picks before the wizard moves to the page that opens registration
 * parameters.
 */
#include "wizard/fmuKKTParamsX5.h"

#include "core/wizard/X5File.h"
#include "driver/Exceptions.h"
#include "wizard/PageClasses.h"
#include "wizard/RegistrationRun.h"
#include "wizard/TextFileDialogs.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace wizard {

namespace {

// Version suffixes picked by the combo's index, so their order must match the combo's items; for
// example index 1 gives "1.05".
const QStringList FNModelVersions = {QStringLiteral("1"), QStringLiteral("1.05"), QStringLiteral("1.1")};

} // namespace

TfmKKTParamsX5::TfmKKTParamsX5(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmKKTParamsX5"));
    setWindowTitle(QStringLiteral("Сохранить параметры ФР (X5)"));
    edtFactoryCode = new QLineEdit;
    edtFactoryCode->setObjectName(QStringLiteral("edtFactoryCode"));
    edtAutomatNumber = new QLineEdit;
    edtAutomatNumber->setObjectName(QStringLiteral("edtAutomatNumber"));
    cbbModelFN = new QComboBox;
    cbbModelFN->setObjectName(QStringLiteral("cbbModelFN"));
    cbbModelFN->addItems({QStringLiteral("1.0"), QStringLiteral("1.05"), QStringLiteral("1.1")});
    auto *hint = new QLabel(QStringLiteral("Нажмите \"Далее\", чтобы сохранить параметры ФР"));
    hint->setObjectName(QStringLiteral("lblHint"));

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 24);
    form->addRow(QStringLiteral("Код завода:"), edtFactoryCode);
    form->addRow(QStringLiteral("Номер автомата:"), edtAutomatNumber);
    form->addRow(QStringLiteral("Модель ФН:"), cbbModelFN);
    form->addRow(hint);
}

void TfmKKTParamsX5::Next()
{
    TRegParams &params = Controller().RegParams;
    TX5KKTParamsRec record;
    record.FactoryCode = edtFactoryCode->text();
    record.AutomatNumber = edtAutomatNumber->text();
    // Stored in RegParams as well as in the record, so later pages can use it.
    params.AutomatNumber = edtAutomatNumber->text();
    {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        record.KKTSerial = ReadKKTSerial(driver);
        // The metrics call is checked before get_UDescription and get_UModel are read, which
        // follow it.
        DriverCheck(driver, driver.GetDeviceMetrics());
        record.KKTModel = driver.get_UDescription();
        record.KKTModelNumber = QString::number(driver.get_UModel());
        record.FNSerial = ReadFNSerial(driver);
    }
    params.X5FactoryCode = edtFactoryCode->text();
    record.FNModel = QStringLiteral("ФН Шифровальное (криптографическое) средство защиты фискальных данных "
                                    "фискальный накопитель ФН-")
        + FNModelVersions.value(cbbModelFN->currentIndex());

    const QString fileName = ChooseTextFileToSave(
        this, X5FileName(4, record.KKTSerial, QDateTime::currentDateTime(), params.X5FactoryCode));
    // Cancelling the dialog throws EAbort, so nothing is saved and the page does not advance; the
    // RegParams values set above remain.
    if (fileName.isEmpty())
        throw EAbort();
    record.SaveX5KKTParams(fileName);
    Controller().NextPageClass = PageClasses::OpenRegParamsX5;
}

} // namespace wizard
