/*
 * Asks whether the user is a legal entity or a sole proprietor. FormShow preselects the first row,
 * and Next stores the answer in the controller and always leads to the FFD page.
 */
#include "wizard/pages/fmuSelectClientType.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "wizard/frame/ChoiceList.h"
#include "wizard/frame/PageLook.h"

#include <QListWidget>

namespace wizard {

TfmSelectClientType::TfmSelectClientType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectClientType"));
    setWindowTitle(QStringLiteral("Выберите тип работы"));
    BuildControlsOrDefer();
}

void TfmSelectClientType::BuildControls()
{
    TPageBuilder column = centredColumn(this);
    column.addSpacing(24);
    listBox = addChoiceList(column, TChoiceListId{"listBox"},
                            {QStringLiteral("Юридическое лицо"), QStringLiteral("Индивидуальный предприниматель")});
    column.addStretch(0);
}

void TfmSelectClientType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
}

void TfmSelectClientType::Next()
{
    TController &controller = Controller();
    // Only the first row counts as a legal entity; the second row, or no row (-1), sets Yur to
    // false.
    controller.Yur = listBox->currentRow() == 0;
    controller.NextPageClass = PageClasses::FFD;
}

} // namespace wizard
