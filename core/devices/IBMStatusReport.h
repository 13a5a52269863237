#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class TDriver;

// What the IBM-printer status queries answer, read from the driver once.
struct TIBMStatus
{
    int32_t operatorNumber = 0;
    QString date;
    QString time;
    int32_t sessionNumber = 0;
    int32_t documentNumber = 0;
    int32_t lastSaleReceipt = 0;
    int32_t lastBuyReceipt = 0;
    int32_t lastReturnSaleReceipt = 0;
    int32_t lastReturnBuyReceipt = 0;
    std::array<int32_t, 3> sessionDate{}; // day, month, year
    std::array<int32_t, 3> sessionTime{}; // hour, minute, second
    QString cash;
    std::array<int32_t, 8> statusBytes{};
    int32_t flags = 0;
};

namespace IBMStatus {

// The text of bit `bit` of status byte `byteNumber` (1-8); empty for byte 4 and byte 6, which have none.
QString BitText(int byteNumber, int bit);

TIBMStatus ReadLong(TDriver &driver);
TIBMStatus ReadShort(TDriver &driver);
QStringList LongReport(const TIBMStatus &status);
QStringList ShortReport(const TIBMStatus &status);

} // namespace IBMStatus
