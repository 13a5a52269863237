/*
 * Sets up the "Денежные регистры" page on the register-list page. Two buttons run register lists
 * into the memo. The third asks the driver to synchronise with the FN counters and passes the
 * result to Check, writing nothing to the memo.
 */
#include "pages/service/fmuCashTotalizer.h"

#include "core/service/RegisterLists.h"
#include "driver/untDriver.h"

TfmCashTotalizer::TfmCashTotalizer(QWidget *owner)
    : TRegisterListPage(owner,
                        {{"btnReadAll", tr("Прочитать денежные регистры"), nullptr, [this] { RunList(&ListCashRegisters); }},
                         {"btnReadExCashReg", tr("Прочитать расширенные регистры (К)"), nullptr,
                          [this] { RunList(&ListExtendedCashRegisters); }},
                         {"btnReadFNCounters", tr("Синхронизировать регистры с счетчиками ФН"), nullptr,
                          [this] { runHandler([](TDriver &d) { Check(d.FNCountersSync()); }); }}})
{
    setObjectName(QStringLiteral("fmCashTotalizer"));
    setWindowTitle(tr("Денежные регистры"));
    BuildControlsOrDefer();
}
