#include "pages/service/fmuCashTotalizer.h"

#include "core/service/RegisterLists.h"
#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"

#include <QPushButton>

TfmCashTotalizer::TfmCashTotalizer(QWidget *owner)
    : TRegisterListPage(owner)
{
    setObjectName(QStringLiteral("fmCashTotalizer"));
    setWindowTitle(tr("Денежные регистры"));
    btnReadAll = NewServiceButton(this, "btnReadAll", tr("Прочитать денежные регистры"));
    btnReadExCashReg = NewServiceButton(this, "btnReadExCashReg", tr("Прочитать расширенные регистры (К)"));
    btnReadFNCounters = NewServiceButton(this, "btnReadFNCounters", tr("Синхронизировать регистры с счетчиками ФН"));
    LayOut({btnReadAll, btnReadExCashReg, btnReadFNCounters});
    connect(btnReadAll, &QPushButton::clicked, this, [this] { RunList(&ListCashRegisters); });
    connect(btnReadExCashReg, &QPushButton::clicked, this, [this] { RunList(&ListExtendedCashRegisters); });
    connect(btnReadFNCounters, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { Check(d.FNCountersSync()); }); });
}
