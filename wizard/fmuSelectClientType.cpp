/*
 * A wizard page where the user chooses between a legal entity and an individual entrepreneur;
 * FormShow preselects the first row, and Next stores the choice in the controller and goes to the
 * FFD page.
 */
#include "wizard/fmuSelectClientType.h"

#include "wizard/ChoiceList.h"
#include "wizard/PageClasses.h"
#include "wizard/PageLook.h"
#include "wizard/untController.h"

#include <QListWidget>

namespace wizard {

TfmSelectClientType::TfmSelectClientType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectClientType"));
    setWindowTitle(QStringLiteral("Выберите тип работы"));
    TPageBuilder column = centredColumn(this);
    addSpacing(column, 24);
    listBox = addChoiceList(column, "listBox",
                            {QStringLiteral("Юридическое лицо"), QStringLiteral("Индивидуальный предприниматель")});
    addSharedStretch(column);
}

void TfmSelectClientType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
}

void TfmSelectClientType::Next()
{
    TController &controller = Controller();
    // Only row 0, the legal entity, sets Yur; any other row, or none (-1), clears it.
    controller.Yur = listBox->currentRow() == 0;
    controller.NextPageClass = PageClasses::FFD;
}

} // namespace wizard
