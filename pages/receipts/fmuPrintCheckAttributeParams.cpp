/*
 * Shows field 12 of table 17 as bits listed by PrintAttributeBits; all behaviour comes from
 * TTableBitsPage.
 */
#include "fmuPrintCheckAttributeParams.h"

TfmPrintCheckAttributeParams::TfmPrintCheckAttributeParams(QWidget *owner)
    : TTableBitsPage(owner, 12, tr("Значение Т17 П12:"), PrintAttributeBits())
{
    setObjectName(QStringLiteral("fmPrintCheckAttributeParams"));
    setWindowTitle(tr("Печать реквизитов"));
    BuildControlsOrDefer();
}
