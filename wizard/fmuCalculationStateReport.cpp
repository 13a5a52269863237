/*
 * Page that prints the report on the current state of settlements when the user presses Next, then
 * confirms the print in an information box.
 */
#include "wizard/fmuCalculationStateReport.h"

#include "wizard/FNClosing.h"
#include "wizard/PageClasses.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include "toolkit/PageBuilder.h"

#include <QLayout>

namespace wizard {

TfmCalculationStateReport::TfmCalculationStateReport(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCalculationStateReport"));
    setWindowTitle(QStringLiteral("Отчет о текущем состоянии расчетов"));
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = "lblHint", .kind = TFieldKind::Label,
                 .value = QStringLiteral("Нажмите \"Далее\" чтобы распечатать отчет о состоянии расчетов")});
    page.addStretch();
}

void TfmCalculationStateReport::Next()
{
    // The next page is set before printing, so it stays set even if printing throws. The success
    // message appears only after a print that did not throw.
    Controller().NextPageClass = PageClasses::SelectWorkType;
    PrintCalculationStateReport(Driver());
    ShowInfo(this, QStringLiteral("Отчет успешно распечатан"));
}

} // namespace wizard
