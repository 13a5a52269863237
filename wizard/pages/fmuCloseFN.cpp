/*
 * Page that runs the FN archive closing on the register each time it is shown, then shows the
 * outcome text, coloured as a warning when the closing failed. When the closing succeeds and the
 * controller is in X5 mode, it reads the closing record from the register into FX5Params and
 * reveals the factory-code field and the save button. The save button writes that record as an X5
 * closing report file. Next always leads to the work type choice.
 */
#include "wizard/pages/fmuCloseFN.h"

#include "core/wizard/FNClosing.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/TextFileDialogs.h"
#include "wizard/frame/WizardErrors.h"

#include <QLabel>
#include <QLayout>

namespace wizard {

namespace {

// Document type given to X5FileName when it names the closing report file.
constexpr int32_t CloseReportDocType = 3;

} // namespace

TfmCloseFN::TfmCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCloseFN"));
    setWindowTitle(QStringLiteral("Закрытие архива ФН"));
    BuildControlsOrDefer();
}

void TfmCloseFN::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = lblStatus, .options = FieldOption::WordWrap});
    TPageBuilder x5Row = page.addLayout(TLayoutKind::Horizontal);
    x5Row.addRows({
        {.name = lblX5FactoryCode, .value = QStringLiteral("Код завода:")},
        {.name = edtX5FactoryCode},
    });
    x5Row.addButtons({{btnSaveX5, QStringLiteral("Сохранить в формате X5..."), nullptr,
                       [this] { RunGuarded(this, [this] { btnSaveX5Click(); }); }}});
    x5Row.addStretch();
    page.addStretch();
    // The X5 controls start hidden; FormShow reveals them only after a successful closing in X5
    // mode.
    showX5Controls(false);
}

void TfmCloseFN::showX5Controls(bool visible)
{
    FControls.get(btnSaveX5)->setVisible(visible);
    FControls.get(lblX5FactoryCode)->setVisible(visible);
    FControls.get(edtX5FactoryCode)->setVisible(visible);
}

void TfmCloseFN::FormShow()
{
    // Hidden again on every showing, so a failed repeat of the closing does not leave the earlier
    // X5 controls usable.
    showX5Controls(false);
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    const TCloseFNOutcome outcome = CloseFNFiscalMode(driver);
    auto *status = FControls.get(lblStatus);
    status->setText(outcome.Text);
    setWarningColour(*status, !outcome.Succeeded);
    if (!outcome.Succeeded || !Controller().X5Mode)
        return;
    // Read while the driver guard is still alive and before the controls appear, so the save
    // button works on the record of this closing.
    FX5Params = ReadX5CloseFNRec(driver);
    showX5Controls(true);
}

void TfmCloseFN::btnSaveX5Click()
{
    const QString fileName = ChooseTextFileToSave(
        this, X5FileName(CloseReportDocType, FX5Params.KKTSerial, FX5Params.DateTime, FControls.text(edtX5FactoryCode)));
    // An empty name means no file was chosen, and nothing is saved.
    if (!fileName.isEmpty())
        FX5Params.SaveX5CloseReport(fileName);
}

void TfmCloseFN::Next()
{
    Controller().NextPageClass = PageClasses::SelectWorkType;
}

} // namespace wizard
