#include "wizard/fmuCalculationStateReport.h"

#include "wizard/FNClosing.h"
#include "wizard/PageClasses.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wizard {

TfmCalculationStateReport::TfmCalculationStateReport(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCalculationStateReport"));
    setWindowTitle(QStringLiteral("Отчет о текущем состоянии расчетов"));
    auto *lblHint = new QLabel(QStringLiteral("Нажмите \"Далее\" чтобы распечатать отчет о состоянии расчетов"));
    lblHint->setObjectName(QStringLiteral("lblHint"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(lblHint);
    column->addStretch();
}

void TfmCalculationStateReport::Next()
{
    Controller().NextPageClass = PageClasses::SelectWorkType;
    PrintCalculationStateReport(Driver());
    ShowInfo(this, QStringLiteral("Отчет успешно распечатан"));
}

} // namespace wizard
