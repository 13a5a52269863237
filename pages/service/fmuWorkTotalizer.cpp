/*
 * Sets up the operation-registers page: a TRegisterListPage with one "read all" button that passes
 * ListOperationRegisters to RunList.
 */
#include "pages/service/fmuWorkTotalizer.h"

#include "core/service/RegisterLists.h"

TfmWorkTotalizer::TfmWorkTotalizer(QWidget *owner)
    : TRegisterListPage(owner, {{"btnReadAll", tr("Прочитать все"), nullptr, [this] { RunList(&ListOperationRegisters); }}})
{
    setObjectName(QStringLiteral("fmWorkTotalizer"));
    setWindowTitle(tr("Операционные регистры"));
    BuildControlsOrDefer();
}
