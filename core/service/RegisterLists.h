#pragma once

#include "core/service/ServiceLoops.h"

#include "driver/Currency.h"

#include <QString>

#include <cstdint>

class TDriver;
class TMemoReport;

// The plain cash and operation registers are numbered 0 to this.
constexpr int32_t LastRegister = 255;

// The register-list lines: " %3d.%-*s : value".
QString RegisterLine(int32_t number, const QString &name, const QString &value, int nameWidth);
// " " and 54 dashes: the rule under a register list's heading.
QString RegisterListRule();
// An operation count shown as money: that many whole units.
Currency CountAsAmount(int32_t count);
// Whole units, a half going to the even neighbour.
int64_t RoundHalfEven(Currency value);
// The extended cash registers that hold counts, not money.
bool IsCountRegister(int32_t number);
// The operation registers that hold a 32-bit total split over two 16-bit halves.
struct TOperationRegisterPairs
{
    int32_t firsts[3];
};
TOperationRegisterPairs OperationRegisterPairs(bool fiscalStorage);
// The line for the second register of a pair; Total joins its low 16 bits above the first's.
QString OperationRegisterTotalLine(int32_t number, const QString &name, int32_t contents, uint16_t firstLow);

// The register pages' lists. Each writes its heading and one line per register; a stop or an error ends the
// list with its message as the last line. True when the list reached its normal end.
bool ListOperationRegisters(TDriver &driver, TMemoReport &report, const TLoopEvents &events);
bool ListCashRegisters(TDriver &driver, TMemoReport &report, const TLoopEvents &events);
bool ListExtendedCashRegisters(TDriver &driver, TMemoReport &report, const TLoopEvents &events);
