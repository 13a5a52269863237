#include "pages/service/fmuWorkTotalizer.h"

#include "core/service/RegisterLists.h"
#include "pages/service/ServicePageControls.h"

#include <QPushButton>

TfmWorkTotalizer::TfmWorkTotalizer(QWidget *owner)
    : TRegisterListPage(owner)
{
    setObjectName(QStringLiteral("fmWorkTotalizer"));
    setWindowTitle(tr("Операционные регистры"));
    btnReadAll = NewServiceButton(this, "btnReadAll", tr("Прочитать все"));
    LayOut({btnReadAll});
    connect(btnReadAll, &QPushButton::clicked, this, [this] { RunList(&ListOperationRegisters); });
}
