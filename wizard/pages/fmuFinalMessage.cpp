/*
 * Closing page of a wizard path: it shows a bold completion message, and Next sends the wizard
 * back to the device connection page so a new run can start.
 */
#include "wizard/pages/fmuFinalMessage.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"

#include "toolkit/PageBuilder.h"

#include <QLayout>

namespace wizard {

TfmFinalMessage::TfmFinalMessage(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFinalMessage"));
    setWindowTitle(QStringLiteral("Завершение"));
    BuildControlsOrDefer();
}

void TfmFinalMessage::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    QWidget *label = page.addRow({.name = TLabelId{"lbl1"},
                                  .value = QStringLiteral("Все шаги выполнены. \nНажмите \"Далее\" для возврата в начало"),
                                  .options = FieldOption::WordWrap});
    // Bold is applied to the label's current font, so its family and size are kept.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    page.addStretch();
}

void TfmFinalMessage::Next()
{
    Controller().NextPageClass = PageClasses::ConnectDevice;
}

} // namespace wizard
