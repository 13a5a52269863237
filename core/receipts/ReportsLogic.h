#pragma once

#include "core/MemoReport.h"
#include "driver/Currency.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class TZelfa;

// The reports and goods pages' memo lines: names padded to 24 characters.
inline constexpr TMemoWidths ReportsMemoWidths{24, 24};

// The answer of the report on the state of settlements.
struct TSettlementsReport
{
    uint32_t documentNumber = 0;
    uint32_t fiscalSign = 0;
    uint32_t documentCount = 0;
    QDateTime firstDocumentDate;
};
TSettlementsReport ReadSettlementsReport(TZelfa &driver);
void AddSettlementsReport(TMemoReport &report, const TSettlementsReport &settlements);

// The goods registers of one code, as GetWareBaseCashRegs answers them.
struct TWareCashRegisters
{
    int32_t wareCode = 0;
    std::array<Currency, 8> registers{};
};
TWareCashRegisters ReadWareCashRegisters(TZelfa &driver);
QStringList WareCashRegisterLines(const TWareCashRegisters &registers);
