/*
 * Shows a read-only summary of the parameters about to be registered and runs the registration
 * when the user presses Next. FormShow fills the KKT and FN serial numbers into the controller's
 * RegParams, builds the summary into FSlip with BuildRegReport and copies its lines into the memo.
 * Next performs TRegistrationRun::RegisterKKT with those parameters and only then moves on to the
 * page that reads back the result.
 */
#include "wizard/fmuFiscalizationBefore.h"

#include "wizard/PageClasses.h"
#include "wizard/RegReport.h"
#include "wizard/RegistrationRun.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace wizard {

namespace {

// Total summary width in characters and the width given to SetWidth2; both are applied on every
// show.
constexpr int SummaryWidth = 80;
constexpr int SummaryLabelWidth = 24;

} // namespace

TfmFiscalizationBefore::TfmFiscalizationBefore(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFiscalizationBefore"));
    setWindowTitle(QStringLiteral("Регистрация ККТ"));
    lbl1 = new QLabel;
    lbl1->setObjectName(QStringLiteral("lbl1"));
    Memo = new QPlainTextEdit;
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    // No wrapping and a monospace font keep the fixed-width columns of the summary aligned.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    Memo->setFont(fixed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl1);
    layout->addWidget(Memo);
}

void TfmFiscalizationBefore::FormShow()
{
    TRegParams &params = Controller().RegParams;
    lbl1->setText(params.FirstTime ? QStringLiteral("Будет произведена регистрация ККТ со следующими параметрами:")
                                   : QStringLiteral("Будет произведена перерегистрация ККТ со следующими параметрами:"));
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    // Read before BuildRegReport so the summary includes both serial numbers.
    params.KKTSerial = ReadKKTSerial(driver);
    params.FNSerial = ReadFNSerial(driver);
    FSlip.SetWidth(SummaryWidth);
    FSlip.SetWidth2(SummaryLabelWidth);
    FSlip.SetRightAligned(false);
    // Cleared so each show starts from an empty slip rather than adding to the previous one.
    FSlip.Clear();
    BuildRegReport(FSlip, params, false);
    Memo->setPlainText(FSlip.Lines().join(QLatin1Char('\n')));
}

void TfmFiscalizationBefore::Next()
{
    TController &controller = Controller();
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    // If RegisterKKT throws, NextPageClass is not set, so the wizard does not advance to the
    // result page.
    TRegistrationRun(driver).RegisterKKT(controller.RegParams);
    controller.NextPageClass = PageClasses::FiscalizationInfo;
}

} // namespace wizard
