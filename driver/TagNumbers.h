/*
 * Names the fiscal document tag numbers as 16-bit constants in one namespace, together with three
 * arrays in which position carries meaning. CorrectionAmounts holds the tag of Summ2 at index 0
 * through Summ12 at index 10. AddedTaxAmounts holds the tags of Summ17 to Summ20, and
 * WorkModeFlags holds the tag of work-mode bit i at index i, so bit 0 maps to 1056. The arrays
 * write their values as plain numbers, some equal to named constants, so changing a named constant
 * leaves them as they are.
 */
#pragma once

#include <cstdint>

// The fiscal document tag numbers, one table for the emulator, the pages and the wizard. Sorted by number.
namespace Tag {

// New constants go in numeric order to keep the table sorted.
inline constexpr uint16_t CustomerEmail = 1008;
inline constexpr uint16_t Address = 1009;
inline constexpr uint16_t DateTime = 1012;
inline constexpr uint16_t KktSerial = 1013;
inline constexpr uint16_t OfdInn = 1017;
inline constexpr uint16_t Inn = 1018;
inline constexpr uint16_t Total = 1020;
inline constexpr uint16_t ItemQuantity = 1023;
inline constexpr uint16_t ItemName = 1030;
// Also the first entry of CorrectionAmounts (Summ2), written there as the literal 1031.
inline constexpr uint16_t Cash = 1031;
inline constexpr uint16_t Rnm = 1037;
inline constexpr uint16_t ShiftNumber = 1038;
inline constexpr uint16_t DocumentNumber = 1040;
inline constexpr uint16_t FnSerial = 1041;
inline constexpr uint16_t ItemAmount = 1043;
inline constexpr uint16_t User = 1048;
inline constexpr uint16_t OperationType = 1054;
inline constexpr uint16_t TaxSystem = 1055;
inline constexpr uint16_t AgentSignDocument = 1057;
inline constexpr uint16_t Item = 1059;
inline constexpr uint16_t TaxSystems = 1062;
inline constexpr uint16_t FiscalSign = 1077;
inline constexpr uint16_t ItemPrice = 1079;
// The second entry of CorrectionAmounts (Summ3), written there as a literal.
inline constexpr uint16_t Electronic = 1081;
inline constexpr uint16_t UserAttribute = 1084;
inline constexpr uint16_t UserAttributeName = 1085;
inline constexpr uint16_t UserAttributeValue = 1086;
inline constexpr uint16_t UnsentCount = 1097;
inline constexpr uint16_t FirstUnsentDate = 1098;
inline constexpr uint16_t ReasonCode = 1101;
// The sixth entry of CorrectionAmounts (Summ7); the five literals after it in that array have no
// named constant in this namespace.
inline constexpr uint16_t TaxAmount1 = 1102;
inline constexpr uint16_t SenderEmail = 1117;
inline constexpr uint16_t ProductCode = 1162;
inline constexpr uint16_t SupplierPhone = 1171;
inline constexpr uint16_t CorrectionType = 1173;
inline constexpr uint16_t CorrectionBasisDate = 1178;
inline constexpr uint16_t CorrectionBasisNumber = 1179;
inline constexpr uint16_t Tax = 1199;
inline constexpr uint16_t ItemTaxAmount = 1200;
inline constexpr uint16_t CashierINN = 1203;
inline constexpr uint16_t ReasonCodeEx = 1205;
inline constexpr uint16_t PaymentItemSign = 1212;
inline constexpr uint16_t PaymentTypeSign = 1214;
// Advance, Credit and Counter are Summ4, Summ5 and Summ6 of CorrectionAmounts, in that order.
inline constexpr uint16_t Advance = 1215;
inline constexpr uint16_t Credit = 1216;
inline constexpr uint16_t Counter = 1217;
inline constexpr uint16_t AgentSignItem = 1222;
inline constexpr uint16_t AgentData = 1223;
inline constexpr uint16_t SupplierData = 1224;
inline constexpr uint16_t SupplierName = 1225;
inline constexpr uint16_t SupplierINN = 1226;
inline constexpr uint16_t FractionalQuantity = 1291;
inline constexpr uint16_t Numerator = 1293;
inline constexpr uint16_t Denominator = 1294;
inline constexpr uint16_t CheckResult = 2106;
inline constexpr uint16_t MeasureUnit = 2108;
inline constexpr uint16_t ProductAssignedStatus = 2110;

// Summ2 .. Summ12 of the correction build, in that order.
inline constexpr uint16_t CorrectionAmounts[] = {1031, 1081, 1215, 1216, 1217, 1102, 1103, 1104, 1105, 1106, 1107};
// Summ17 .. Summ20 when AddTaxesEnabled.
inline constexpr uint16_t AddedTaxAmounts[] = {1115, 1116, 1119, 1120};
// Work-mode bits 0-5 as their own flags.
inline constexpr uint16_t WorkModeFlags[] = {1056, 1002, 1001, 1109, 1110, 1108};

} // namespace Tag
