/*
 * Shows a hint page whose Next asks for a registration parameters file. It loads the file into the
 * controller's shared parameters, then reads the FN and register serials from the connected
 * device. The wizard then goes to the page that asks for the remaining X5 registration data.
 */
#include "wizard/x5/fmuOpenRegParamsX5.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/RegistrationRun.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/X5File.h"
#include "driver/Exceptions.h"
#include "wizard/frame/TextFileDialogs.h"

#include "toolkit/PageBuilder.h"

#include <QLayout>

namespace wizard {

TfmOpenRegParamsX5::TfmOpenRegParamsX5(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOpenRegParamsX5"));
    setWindowTitle(QStringLiteral("Открыть файл с парметрами (X5)"));
    BuildControlsOrDefer();
}

void TfmOpenRegParamsX5::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = TLabelId{"lblHint"},
                 .value = QStringLiteral("Нажмите \"Далее\", чтобы выбрать файл с параметрами регистрации")});
    page.addStretch();
}

void TfmOpenRegParamsX5::Next()
{
    const QString fileName = ChooseTextFileToOpen(this);
    // Cancelling aborts before any shared parameter is touched.
    if (fileName.isEmpty())
        throw EAbort();
    TRegParams &params = Controller().RegParams;
    LoadX5RegParams(params, fileName);
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    // Read after loading, so these two serials come from the device even if the file set them.
    params.FNSerial = ReadFNSerial(driver);
    params.KKTSerial = ReadKKTSerial(driver);
    Controller().NextPageClass = PageClasses::RegParamsX5;
}

} // namespace wizard
