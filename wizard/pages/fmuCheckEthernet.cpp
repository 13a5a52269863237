/*
 * The shared link check page under the Ethernet name and caption.
 */
#include "wizard/pages/fmuCheckEthernet.h"

namespace wizard {

TfmCheckEthernet::TfmCheckEthernet(QWidget *parent) : TfmCheckLAN(QStringLiteral("fmCheckEthernet"), QStringLiteral("Проверка связи по Ethernet"), parent) {}

} // namespace wizard
