/*
 * Shows the registration outcome read back from the register and lets the user print it, save it
 * as text or, in X5 mode, save it as an X5 file. FormShow reads the result into RegParams through
 * TRegistrationRun, builds the report in a slip as wide as the register's receipt and fills the
 * memo. The print and save buttons then work from the memo text or from RegParams, and Next leads
 * to the final message page.
 */
#include "wizard/report/fmuFiscalizationInfo.h"

#include "core/FileUtils.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/RegistrationRun.h"
#include "core/wizard/RegReport.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/X5File.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/TextFileDialogs.h"
#include "wizard/frame/WizardErrors.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace wizard {

TfmFiscalizationInfo::TfmFiscalizationInfo(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFiscalizationInfo"));
    setWindowTitle(QStringLiteral("Печать чека о фискализации"));
    BuildControlsOrDefer();
}

void TfmFiscalizationInfo::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRows({
        {.name = lbl1},
        {.name = Memo, .options = FieldOption::ReadOnly},
    });
    setReportLook(*FControls.get(Memo));
    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    // Each button's action runs under RunGuarded, so its failure is shown on the page.
    buttons.addButtons({
        {"btnPrintReceipt", QStringLiteral("Распечатать чек для регистрации в ЛК ОФД"), nullptr,
         [this] { RunGuarded(this, [this] { btnPrintReceiptClick(); }); }},
        {"btnSave", QStringLiteral("Сохранить..."), nullptr, [this] { RunGuarded(this, [this] { btnSaveClick(); }); }},
        {btnSaveX5, QStringLiteral("Сохранить в формате X5..."), nullptr,
         [this] { RunGuarded(this, [this] { btnSaveX5Click(); }); }},
    });
    buttons.addStretch();
    page.addRows({
        {.name = lblOFDCabinet,
         .value = QStringLiteral("Необходимо зарегистрировать ККТ в личном кабинете ОФД")},
        {.name = lblNext, .value = QStringLiteral("Для продолжения нажмите \"Далее\"")},
    });
}

void TfmFiscalizationInfo::FormShow()
{
    TController &controller = Controller();
    TRegParams &params = controller.RegParams;
    TRegistrationRun run(Driver());
    // A failed read is shown; the report then holds the record as far as it was read.
    RunGuarded(this, [&] { run.ReadRegistrationResult(params); });
    FSlip.Clear();
    // The slip takes the register's receipt width, so the lines on screen are as wide as the
    // register prints them.
    FSlip.SetWidth(run.GetReceiptWidth());
    FSlip.SetRightAligned(true);
    FControls.setText(lbl1, params.FirstTime ? QStringLiteral("Произведена фискализация ККТ со следующими параметрами:")
                                   : QStringLiteral("Произведена перерегистрация ККТ со следующими параметрами:"));
    FControls.setText(Memo, {});
    BuildRegReport(FSlip, params, true);
    FControls.setText(Memo, FSlip.Lines().join(QLatin1Char('\n')));
    // The X5 save button shows only in X5 mode.
    FControls.get(btnSaveX5)->setVisible(controller.X5Mode);
}

void TfmFiscalizationInfo::Next()
{
    // Nothing more runs here: the registration already ran on the previous page.
    Controller().NextPageClass = PageClasses::FinalMessage;
}

void TfmFiscalizationInfo::btnPrintReceiptClick()
{
    // The memo text is split back into lines, so what is printed is exactly what is shown.
    TRegistrationRun(Driver()).PrintReport(FControls.text(Memo).split(QLatin1Char('\n')));
}

void TfmFiscalizationInfo::btnSaveClick()
{
    const QString fileName = ChooseTextFileToSave(this, QStringLiteral("Fiscalization"));
    // An empty name, as from a cancelled dialog, writes nothing.
    if (!fileName.isEmpty())
        SaveMemoLines(fileName, FControls.text(Memo).split(QLatin1Char('\n')));
}

void TfmFiscalizationInfo::btnSaveX5Click()
{
    const TRegParams &params = Controller().RegParams;
    const QString fileName =
        ChooseTextFileToSave(this, X5FileName(params.DocType, params.KKTSerial, params.DateTime, params.X5FactoryCode));
    if (!fileName.isEmpty())
        SaveX5RegReport(params, fileName);
}

} // namespace wizard
