#include "wizard/fmuSelectClientType.h"

#include "wizard/ChoiceList.h"
#include "wizard/PageClasses.h"
#include "wizard/untController.h"

#include <QBoxLayout>
#include <QListWidget>

namespace wizard {

TfmSelectClientType::TfmSelectClientType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectClientType"));
    setWindowTitle(QStringLiteral("Выберите тип работы"));
    listBox = createChoiceList(QStringLiteral("listBox"), {QStringLiteral("Юридическое лицо"),
                                                           QStringLiteral("Индивидуальный предприниматель")});
    QBoxLayout *column = centredColumn(this);
    column->addSpacing(24);
    column->addWidget(listBox);
    column->addStretch();
}

void TfmSelectClientType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
}

void TfmSelectClientType::Next()
{
    TController &controller = Controller();
    controller.Yur = listBox->currentRow() == 0;
    controller.NextPageClass = PageClasses::FFD;
}

} // namespace wizard
