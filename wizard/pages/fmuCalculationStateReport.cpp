/*
 * A page with only a hint; its Next prints the report on the state of settlements through the
 * driver, tells the user it was printed and sends the wizard back to the work-type choice.
 */
#include "wizard/pages/fmuCalculationStateReport.h"

#include "core/wizard/FNClosing.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/WizardErrors.h"

#include "toolkit/PageBuilder.h"

#include <QLayout>

namespace wizard {

TfmCalculationStateReport::TfmCalculationStateReport(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCalculationStateReport"));
    setWindowTitle(QStringLiteral("Отчет о текущем состоянии расчетов"));
    BuildControlsOrDefer();
}

void TfmCalculationStateReport::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = TLabelId{"lblHint"},
                 .value = QStringLiteral("Нажмите \"Далее\" чтобы распечатать отчет о состоянии расчетов")});
    page.addStretch();
}

void TfmCalculationStateReport::Next()
{
    // Set before printing; a print that throws skips the message below, and the step is not taken.
    Controller().NextPageClass = PageClasses::SelectWorkType;
    PrintCalculationStateReport(Driver());
    ShowInfo(this, QStringLiteral("Отчет успешно распечатан"));
}

} // namespace wizard
