/*
 * The shared link check page, named and captioned for RNDIS.
 */
#include "wizard/pages/fmuCheckRNDIS.h"

namespace wizard {

TfmCheckRNDIS::TfmCheckRNDIS(QWidget *parent) : TfmCheckLAN(QStringLiteral("fmCheckRNDIS"), QStringLiteral("Проверка связи по RNDIS"), parent) {}

} // namespace wizard
