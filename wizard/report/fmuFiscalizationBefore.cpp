/*
 * Shows a summary of the parameters about to be registered and, on Next, runs the registration.
 * FormShow reads the register's and fiscal storage's serials into RegParams, lays them out with
 * the other parameters through BuildRegReport in an 80-column TSlip and puts the lines in a
 * read-only memo. Next hands the same RegParams to TRegistrationRun and moves on to the
 * fiscalization info page.
 */
#include "wizard/report/fmuFiscalizationBefore.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/RegistrationRun.h"
#include "core/wizard/RegReport.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/PageLook.h"

#include <QPlainTextEdit>

namespace wizard {

namespace {

constexpr int SummaryWidth = 80;
constexpr int SummaryLabelWidth = 24;

} // namespace

TfmFiscalizationBefore::TfmFiscalizationBefore(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFiscalizationBefore"));
    setWindowTitle(QStringLiteral("Регистрация ККТ"));
    BuildControlsOrDefer();
}

void TfmFiscalizationBefore::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRows({
        {.name = lbl1},
        {.name = Memo, .options = FieldOption::ReadOnly},
    });
    auto *memo = FControls.get(Memo);
    setReportLook(*memo);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TfmFiscalizationBefore::FormShow()
{
    TRegParams &params = Controller().RegParams;
    FControls.setText(lbl1, params.FirstTime ? QStringLiteral("Будет произведена регистрация ККТ со следующими параметрами:")
                                   : QStringLiteral("Будет произведена перерегистрация ККТ со следующими параметрами:"));
    TZelfa &driver = Driver();
    // Disconnects when FormShow returns or throws.
    DisconnectOnExit disconnect(driver);
    // The serials are stored in RegParams, so the summary and the registration use the values just
    // read.
    params.KKTSerial = ReadKKTSerial(driver);
    params.FNSerial = ReadFNSerial(driver);
    // 80 characters per line with a 24-character label column, left-aligned, unlike the info
    // page's right-aligned slip at the receipt width.
    FSlip.SetWidth(SummaryWidth);
    FSlip.SetWidth2(SummaryLabelWidth);
    FSlip.SetRightAligned(false);
    FSlip.Clear();
    BuildRegReport(FSlip, params, false);
    FControls.setText(Memo, FSlip.Lines().join(QLatin1Char('\n')));
}

void TfmFiscalizationBefore::Next()
{
    TController &controller = Controller();
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    TRegistrationRun(driver).RegisterKKT(controller.RegParams);
    // Set only after RegisterKKT returns, so a thrown error leaves NextPageClass unchanged.
    controller.NextPageClass = PageClasses::FiscalizationInfo;
}

} // namespace wizard
