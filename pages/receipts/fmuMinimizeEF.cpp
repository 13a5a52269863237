/*
 * Binds the bit page to field 28 and the bits MinimizeEFBits lists.
 */
#include "fmuMinimizeEF.h"

TfmMinimizeEF::TfmMinimizeEF(QWidget *owner)
    : TTableBitsPage(owner, 28, tr("Значение Т17 П28:"), MinimizeEFBits())
{
    setObjectName(QStringLiteral("fmMinimizeEF"));
    setWindowTitle(tr("Минимизация ЭФ"));
    BuildControlsOrDefer();
}
