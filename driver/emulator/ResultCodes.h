#pragma once

#include <QString>

#include <cstdint>

// Result codes of the emulated register, with the descriptions it reports in ResultCodeDescription.
namespace ResultCodes {

inline constexpr int32_t Ok = 0;
inline constexpr int32_t RegisterReset = -50;         // the call met a damaged file, which was reset: it was not done
inline constexpr int32_t DatabaseNotFound = -42;      // no receipt database at the path given
inline constexpr int32_t NoMoreDocuments = -41;       // the receipt database has no further document
inline constexpr int32_t PortBusy = -3;                // another program holds the port (LockPort)
inline constexpr int32_t NoConnection = -1;
inline constexpr int32_t FNWrongState = 0x02;           // the fiscal storage is in another state
inline constexpr int32_t FNNoData = 0x08;               // the fiscal storage has no such data
inline constexpr int32_t ShiftOpen = 0x16;              // 22
inline constexpr int32_t InvalidParameters = 0x33;      // 51
inline constexpr int32_t WrongCommandLength = 0x36;     // 54, a frame too short or too long for its command
inline constexpr int32_t NotSupported = 0x37;           // 55
inline constexpr int32_t PaymentsBelowTotal = 0x45;     // 69
inline constexpr int32_t NotEnoughCash = 0x46;          // 70
inline constexpr int32_t NonCashAboveTotal = 0x47;      // 71
inline constexpr int32_t ReceiptOpen = 0x4A;            // 74
inline constexpr int32_t CommandBufferOverflow = 0x4B;  // 75, busy
inline constexpr int32_t AccumulationOverflow = 0x4C;   // 76, a register or counter would pass what it carries
inline constexpr int32_t ShiftOver24Hours = 0x4E;       // 78
inline constexpr int32_t WrongPassword = 0x4F;          // 79
inline constexpr int32_t PrintingPrevious = 0x50;       // 80, busy
inline constexpr int32_t TableNotDefined = 0x5D;        // 93
inline constexpr int32_t WrongOperation = 0x5E;         // 94
inline constexpr int32_t ShiftClosed = 0x61;            // 97
inline constexpr int32_t NotInSubmode = 0x72;           // 114
inline constexpr int32_t NotInMode = 0x73;              // 115
inline constexpr int32_t ZeroReceiptTotal = 0x8E;       // 142

// The Russian text for a code; a generic text for codes without one.
QString description(int32_t code);

} // namespace ResultCodes
