/*
 * Describes the byte layout of every register command in one code-sorted table, and converts
 * between those layouts and the property store. A layout names the command code, the operation it
 * serves (none for a service command), the password kind, an optional subcommand selector byte,
 * and its request and answer fields, each a property, an encoding and a width. encodeRequest and
 * decodeRequest turn properties into a request body and back: password first, then the selector,
 * then the fields in order. encodeAnswer writes the answer fields alone. Compile-time checks keep
 * the table sorted, tails last and numbers within 64 bits.
 */
#include "driver/emulator/CommandLayouts.h"

#include "driver/CommandCodes.h"
#include "driver/HexConversion.h"
#include "driver/InputText.h"
#include "driver/emulator/CodePage866.h"
#include "driver/emulator/ResultCodes.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <limits>

// Kept inside the unit's namespace: the field tables' short names would meet others in a unity batch.
namespace CommandLayouts {

namespace {

using P = ZelfaProperty;
using E = FieldEncoding;

// A password occupies the first four bytes of any body that has one, least significant byte first.
constexpr int PasswordSize = 4;
// A service command's body is exactly these four data bytes, with no password.
constexpr int ServiceDataSize = 4;
// The most bytes a body may hold; the tail widths below are what remains of it.
constexpr int MaxFrameBody = 255;
// Amounts travel as whole hundredths of a unit, so 12.34 goes as 1234.
constexpr int KopecksPerUnit = 100;
// Dates carry a two-digit year counted from this one, so only years 2000 to 2099 can be sent.
constexpr int FirstYearOfCentury = 2000;
// The bits of a Ribbons byte, one per ribbon property: receipt and slip together give 6.
constexpr uint8_t JournalRibbonBit = 0x01;
constexpr uint8_t ReceiptRibbonBit = 0x02;
constexpr uint8_t SlipDocumentBit = 0x04;

// The factor a fractional encoding multiplies by. A Thousandths quantity of 2.5 goes as 2500 and a
// Hundredths value of 12.5 as 1250; any encoding not listed gets 100.
int scaleOf(FieldEncoding encoding)
{
    switch (encoding) {
    case E::Millionths: return 1000000;
    case E::Thousandths: return 1000;
    default: return 100;
    }
}

// Each field is a property, its encoding and its width in bytes. Request fields follow the
// password and selector in order; answer fields alone make up the answer data.
constexpr CommandField DeviceCodeField[] = {{P::DeviceCode, E::Unsigned, 1}};
constexpr CommandField SerialNumberField[] = {{P::SerialNumber, E::Text, 20}};
constexpr CommandField PortNumberField[] = {{P::PortNumber, E::Unsigned, 1}};
constexpr CommandField RequestTypeField[] = {{P::RequestType, E::Unsigned, 1}};
constexpr CommandField RegisterNumberField[] = {{P::RegisterNumber, E::Unsigned, 1}};
constexpr CommandField ExtendedRegisterNumberField[] = {{P::RegisterNumber, E::Unsigned, 2}};
// The register's cash contents answer in six bytes, one more than the amounts sent in requests.
constexpr CommandField CashRegisterAnswer[] = {{P::OperatorNumber, E::Unsigned, 1}, {P::ContentsOfCashRegister, E::Amount, 6}};
constexpr CommandField OperationRegisterAnswer[] = {{P::OperatorNumber, E::Unsigned, 1},
                                                    {P::ContentsOfOperationRegister, E::Unsigned, 2}};
// Date and Time fields are three bytes each: day, month and two-digit year, or hour, minute and
// second.
constexpr CommandField TimeField[] = {{P::Time, E::Time, 3}};
constexpr CommandField DateField[] = {{P::Date, E::Date, 3}};
constexpr CommandField CutField[] = {{P::CutType, E::Unsigned, 1}};
constexpr CommandField FontField[] = {{P::FontType, E::Unsigned, 1}};
// The font hash answers as four raw bytes, which the property holds as hex text.
constexpr CommandField FontHashAnswer[] = {{P::FontHashHex, E::HexTail, 4}};
constexpr CommandField FontMetricsAnswer[] = {{P::PrintWidth, E::Unsigned, 2}, {P::CharWidth, E::Unsigned, 1}};
constexpr CommandField DrawerField[] = {{P::DrawerNumber, E::Unsigned, 1}};
constexpr CommandField FeedField[] = {{P::StringQuantity, E::Unsigned, 1}};
constexpr CommandField TableField[] = {{P::TableNumber, E::Unsigned, 1}};
constexpr CommandField TableFieldAddress[] = {{P::TableNumber, E::Unsigned, 1}, {P::FieldNumber, E::Unsigned, 1}};
constexpr CommandField TableCellAddress[] = {{P::TableNumber, E::Unsigned, 1}, {P::RowNumber, E::Unsigned, 2},
                                             {P::FieldNumber, E::Unsigned, 1}};
constexpr CommandField CashAmountField[] = {{P::Summ1, E::Amount, 5}};
constexpr CommandField ModelParameterField[] = {{P::ModelParamIndex, E::Unsigned, 1}};
constexpr CommandField DocumentNumberField[] = {{P::DocumentNumber, E::Unsigned, 4}};
constexpr CommandField RunningPeriodField[] = {{P::RunningPeriod, E::Unsigned, 1}};
constexpr CommandField FinishModeField[] = {{P::FinishDocumentMode, E::Unsigned, 1}};
constexpr CommandField JournalOperationField[] = {{P::OperationType, E::Unsigned, 1}};
constexpr CommandField ReceiptOutputField[] = {{P::ReceiptOutputType, E::Unsigned, 1}};
constexpr CommandField NotificationField[] = {{P::NotificationNumber, E::Unsigned, 4}, {P::CheckSum, E::Unsigned, 2}};
constexpr CommandField CheckTypeField[] = {{P::CheckType, E::Unsigned, 1}};
// The four tax groups and the text that end every receipt line, adjustment and close.
constexpr CommandField TaxesAndText[] = {{P::Tax1, E::Unsigned, 1}, {P::Tax2, E::Unsigned, 1}, {P::Tax3, E::Unsigned, 1},
                                         {P::Tax4, E::Unsigned, 1}, {P::StringForPrinting, E::Text, 40}};

// Concatenates field arrays at compile time in argument order. The fold expression copies each
// part after the one before, so ItemHead's three fields and TaxesAndText's five make an array of
// eight.
template <std::size_t... N>
constexpr std::array<CommandField, (N + ...)> joined(const CommandField (&...parts)[N])
{
    std::array<CommandField, (N + ...)> fields{};
    auto next = fields.begin();
    ((next = std::copy(std::begin(parts), std::end(parts), next)), ...);
    return fields;
}

// Appends the four tax groups and the 40-byte text to a head.
template <std::size_t N>
constexpr auto withTaxesAndText(const CommandField (&head)[N])
{
    return joined(head, TaxesAndText);
}

// The check discount travels in hundredths over two bytes, so 12.5 goes as 1250 and 655.35 is the
// most that fits.
constexpr CommandField FourPayments[] = {{P::Summ1, E::Amount, 5}, {P::Summ2, E::Amount, 5}, {P::Summ3, E::Amount, 5},
                                         {P::Summ4, E::Amount, 5}, {P::DiscountOnCheck, E::Hundredths, 2}};
constexpr CommandField SixteenPayments[] = {
    {P::Summ1, E::Amount, 5},  {P::Summ2, E::Amount, 5},  {P::Summ3, E::Amount, 5},  {P::Summ4, E::Amount, 5},
    {P::Summ5, E::Amount, 5},  {P::Summ6, E::Amount, 5},  {P::Summ7, E::Amount, 5},  {P::Summ8, E::Amount, 5},
    {P::Summ9, E::Amount, 5},  {P::Summ10, E::Amount, 5}, {P::Summ11, E::Amount, 5}, {P::Summ12, E::Amount, 5},
    {P::Summ13, E::Amount, 5}, {P::Summ14, E::Amount, 5}, {P::Summ15, E::Amount, 5}, {P::Summ16, E::Amount, 5},
    {P::DiscountOnCheck, E::Hundredths, 2}};
// Like FourPayments, with the discount and the charge also given as amounts.
constexpr CommandField FourPaymentsAbsolute[] = {{P::Summ1, E::Amount, 5},         {P::Summ2, E::Amount, 5},
                                                 {P::Summ3, E::Amount, 5},         {P::Summ4, E::Amount, 5},
                                                 {P::DiscountOnCheck, E::Hundredths, 2}, {P::DiscountValue, E::Amount, 5},
                                                 {P::ChargeValue, E::Amount, 5}};
// A fiscal-storage receipt line: everything the item's attributes are made of, its name last.
constexpr CommandField FNItemFields[] = {
    {P::CheckType, E::Unsigned, 1},        {P::Quantity, E::Millionths, 6},      {P::Price, E::Amount, 5},
    {P::Summ1Enabled, E::Unsigned, 1},     {P::Summ1, E::Amount, 5},             {P::TaxValueEnabled, E::Unsigned, 1},
    {P::TaxValue, E::Amount, 5},           {P::Tax1, E::Unsigned, 1},            {P::Tax2, E::Unsigned, 1},
    {P::Tax3, E::Unsigned, 1},             {P::Tax4, E::Unsigned, 1},            {P::Department, E::Unsigned, 1},
    {P::PaymentTypeSign, E::Unsigned, 1},  {P::PaymentItemSign, E::Unsigned, 1}, {P::MeasureUnit, E::Unsigned, 1},
    {P::ProductAssignedStatus, E::Unsigned, 1}, {P::DivisionalQuantity, E::Unsigned, 1}, {P::Numerator, E::Text, 20},
    {P::Denominator, E::Text, 20},         {P::StringForPrinting, E::TextTail, 128}};
// Shared by the fiscal-storage close and the second correction form.
constexpr CommandField AmountsOneToTwelve[] = {
    {P::Summ1, E::Amount, 5}, {P::Summ2, E::Amount, 5},  {P::Summ3, E::Amount, 5},  {P::Summ4, E::Amount, 5},
    {P::Summ5, E::Amount, 5}, {P::Summ6, E::Amount, 5},  {P::Summ7, E::Amount, 5},  {P::Summ8, E::Amount, 5},
    {P::Summ9, E::Amount, 5}, {P::Summ10, E::Amount, 5}, {P::Summ11, E::Amount, 5}, {P::Summ12, E::Amount, 5}};
// The fiscal-storage close: sixteen payment types, the rounding in kopecks, the six tax amounts, the tax system.
constexpr CommandField FNClosingTail[] = {
    {P::Summ13, E::Amount, 5},    {P::Summ14, E::Amount, 5},    {P::Summ15, E::Amount, 5},    {P::Summ16, E::Amount, 5},
    {P::RoundingSumm, E::Unsigned, 1}, {P::TaxValue1, E::Amount, 5}, {P::TaxValue2, E::Amount, 5},
    {P::TaxValue3, E::Amount, 5}, {P::TaxValue4, E::Amount, 5}, {P::TaxValue5, E::Amount, 5}, {P::TaxValue6, E::Amount, 5},
    {P::TaxType, E::Unsigned, 1}};
// Twelve amounts followed by the twelve tail fields give 24 fields, with Summ1 to Summ16 in order.
constexpr auto FNClosingFields = joined(AmountsOneToTwelve, FNClosingTail);
// The close answers with the change and the number of the document it made.
constexpr CommandField FNClosingAnswer[] = {{P::Change, E::Amount, 5}, {P::DocumentNumber, E::Unsigned, 4}};
// Corrections made in one command: the first form carries the sign and the total, the second the amounts as well.
constexpr CommandField CorrectionFields[] = {{P::CheckType, E::Unsigned, 1}, {P::Summ1, E::Amount, 5}};
// The fields that come before the twelve amounts in the second correction form.
constexpr CommandField SecondCorrectionHead[] = {
    {P::CalculationSign, E::Unsigned, 1}, {P::CorrectionType, E::Unsigned, 1}, {P::TaxType, E::Unsigned, 1}};
constexpr CommandField AddedTaxAmounts[] = {{P::AddTaxesEnabled, E::Unsigned, 1}, {P::Summ17, E::Amount, 5},
                                            {P::Summ18, E::Amount, 5},            {P::Summ19, E::Amount, 5},
                                            {P::Summ20, E::Amount, 5}};
// Three head fields, twelve amounts and five added-tax fields: 20 fields in all.
constexpr auto SecondCorrectionFields = joined(SecondCorrectionHead, AmountsOneToTwelve, AddedTaxAmounts);
constexpr CommandField CorrectionAnswer[] = {{P::ReceiptNumber, E::Unsigned, 2}, {P::DocumentNumber, E::Unsigned, 4}};
// A registration and a re-registration: the owner's INN, the register's number, tax systems, work modes (and why).
constexpr CommandField RegistrationFields[] = {{P::INN, E::Text, 12}, {P::KKTRegistrationNumber, E::Text, 20},
                                               {P::TaxType, E::Unsigned, 1}, {P::WorkMode, E::Unsigned, 1}};
// The same as a registration, with the reason code as a fifth field.
constexpr CommandField ReregistrationFields[] = {{P::INN, E::Text, 12}, {P::KKTRegistrationNumber, E::Text, 20},
                                                 {P::TaxType, E::Unsigned, 1}, {P::WorkMode, E::Unsigned, 1},
                                                 {P::RegistrationReasonCode, E::Unsigned, 1}};
constexpr CommandField FiscalDocumentAnswer[] = {{P::DocumentNumber, E::Unsigned, 4}};
constexpr CommandField MarkingStatusAnswer[] = {
    {P::MCCheckStatus, E::Unsigned, 1},      {P::MCNotificationStatus, E::Unsigned, 1},
    {P::MCCommandFlags, E::Unsigned, 1},     {P::MCCheckResultSavedCount, E::Unsigned, 1},
    {P::MCRealizationCount, E::Unsigned, 1}, {P::MCStorageSize, E::Unsigned, 1},
    {P::MessageCount, E::Unsigned, 2}};
constexpr CommandField ServerExchangeAnswer[] = {{P::MessageState, E::Unsigned, 1}, {P::MessageCount, E::Unsigned, 2},
                                                 {P::MessageNumber, E::Unsigned, 4}, {P::FreeMemorySize, E::Unsigned, 1},
                                                 {P::Date, E::Date, 3},              {P::Time, E::Time, 3}};
// The bytes a tail may take: what the code (one byte, or two after an FEh/FFh prefix), the password and the
// fields before it leave of a frame.
constexpr int restOfFrame(int fieldBytes, int codeBytes = 1)
{
    // With a one-byte code and no fields before the tail, 255 − 1 − 4 = 250 bytes remain; a
    // two-byte code leaves 249.
    return MaxFrameBody - codeBytes - PasswordSize - fieldBytes;
}

// TLV data may fill 249 bytes; the two-byte code and the password take the rest.
constexpr CommandField TlvField[] = {{P::TLVData, E::ByteTail, restOfFrame(0, 2)}};
constexpr CommandField ItemCodeField[] = {{P::BarCode, E::ByteTail, restOfFrame(0, 2)}};
// The status byte leaves 248 bytes for the code.
constexpr CommandField MarkingCheckFields[] = {{P::ItemStatus, E::Unsigned, 1}, {P::BarCode, E::ByteTail, restOfFrame(1, 2)}};
constexpr CommandField MarkingCheckAnswer[] = {{P::CheckItemLocalResult, E::Unsigned, 1}, {P::CheckItemLocalError, E::Unsigned, 1},
                                              {P::MarkingType2, E::Unsigned, 1},        {P::KMServerErrorCode, E::Unsigned, 1},
                                              {P::KMServerCheckingStatus, E::Unsigned, 1}};
constexpr CommandField ItemCodeAnswer[] = {{P::MarkingType, E::Unsigned, 2}, {P::MarkingTypeEx, E::Unsigned, 1}};
// The SD card block has a fixed limit of 128 bytes, not the frame's remainder.
constexpr CommandField SDCardBlockFields[] = {{P::FileType, E::Unsigned, 1}, {P::BlockNumber, E::Unsigned, 2},
                                              {P::BlockData, E::ByteTail, 128}};
// Quantity goes in thousandths over five bytes, so 2.5 goes as 2500.
constexpr CommandField ItemHead[] = {{P::Quantity, E::Thousandths, 5}, {P::Price, E::Amount, 5}, {P::Department, E::Unsigned, 1}};
constexpr CommandField ExactItemHead[] = {{P::Quantity, E::Thousandths, 5}, {P::Price, E::Amount, 5},
                                          {P::Summ1, E::Amount, 5}, {P::Department, E::Unsigned, 1}};
constexpr CommandField AdjustmentHead[] = {{P::Summ1, E::Amount, 5}};
constexpr CommandField WareHead[] = {{P::WareCode, E::Unsigned, 4}, {P::Department, E::Unsigned, 1}, {P::Price, E::Amount, 5}};

// Sale, Buy, both returns and Storno share this body: 4 password bytes, 11 head bytes and 44 tax
// and text bytes make 59.
constexpr auto ReceiptItemFields = withTaxesAndText(ItemHead);
constexpr auto ExactItemFields = withTaxesAndText(ExactItemHead);
constexpr auto AdjustmentFields = withTaxesAndText(AdjustmentHead);
constexpr auto ClosingFields = withTaxesAndText(FourPayments);
constexpr auto WideClosingFields = withTaxesAndText(SixteenPayments);
constexpr auto AbsoluteClosingFields = withTaxesAndText(FourPaymentsAbsolute);
constexpr auto WareFields = withTaxesAndText(WareHead);
// The attribute number leaves 249 bytes for its text.
constexpr CommandField AttributeFields[] = {{P::AttributeNumber, E::Unsigned, 1}, {P::AttributeValue, E::TextTail, restOfFrame(1)}};
constexpr CommandField WareCodeField[] = {{P::WareCode, E::Unsigned, 4}};
constexpr CommandField PingTargetField[] = {{P::URL, E::TextTail, restOfFrame(0, 2)}};
constexpr CommandField ChangeAnswer[] = {{P::OperatorNumber, E::Unsigned, 1}, {P::Change, E::Amount, 5}};
constexpr CommandField SubTotalAnswer[] = {{P::OperatorNumber, E::Unsigned, 1}, {P::Summ1, E::Amount, 5}};
// The Ribbons field names UseReceiptRibbon, but its one byte packs all three ribbon properties.
constexpr CommandField PrintedLineFields[] = {{P::UseReceiptRibbon, E::Ribbons, 1}, {P::StringForPrinting, E::Text, 40}};
constexpr CommandField FontLineFields[] = {{P::UseReceiptRibbon, E::Ribbons, 1}, {P::FontType, E::Unsigned, 1},
                                           {P::StringForPrinting, E::Text, 40}};
// The document title's number is two bytes here, not four as in DocumentNumberField.
constexpr CommandField DocumentTitleFields[] = {{P::DocumentName, E::Text, 30}, {P::DocumentNumber, E::Unsigned, 2}};
// The tax inspector's commands: what a fiscal memory and its EKLZ keep of fiscalizations and shifts.
constexpr CommandField FiscalizationFields[] = {{P::NewPasswordTI, E::Unsigned, 4}, {P::RNM, E::Number, 7}, {P::INN, E::Number, 6}};
constexpr CommandField FiscalizationAnswer[] = {{P::RegistrationNumber, E::Unsigned, 1}, {P::FreeRegistration, E::Unsigned, 1},
                                                {P::SessionNumber, E::Unsigned, 2}, {P::Date, E::Date, 3}};
constexpr CommandField FiscalizationNumberField[] = {{P::RegistrationNumber, E::Unsigned, 1}};
constexpr CommandField FiscalizationParametersAnswer[] = {{P::NewPasswordTI, E::Unsigned, 4}, {P::RNM, E::Number, 7},
                                                          {P::INN, E::Number, 6}, {P::SessionNumber, E::Unsigned, 2},
                                                          {P::Date, E::Date, 3}};
constexpr CommandField DateRangeFields[] = {{P::FirstSessionDate, E::Date, 3}, {P::LastSessionDate, E::Date, 3}};
constexpr CommandField SessionRangeFields[] = {{P::FirstSessionNumber, E::Unsigned, 2}, {P::LastSessionNumber, E::Unsigned, 2}};
constexpr CommandField ReportDateRangeFields[] = {{P::ReportType, E::Unsigned, 1}, {P::FirstSessionDate, E::Date, 3},
                                                  {P::LastSessionDate, E::Date, 3}};
constexpr CommandField ReportSessionRangeFields[] = {{P::ReportType, E::Unsigned, 1}, {P::FirstSessionNumber, E::Unsigned, 2},
                                                     {P::LastSessionNumber, E::Unsigned, 2}};
constexpr CommandField CoveredRangeAnswer[] = {{P::FirstSessionDate, E::Date, 3}, {P::LastSessionDate, E::Date, 3},
                                               {P::FirstSessionNumber, E::Unsigned, 2}, {P::LastSessionNumber, E::Unsigned, 2}};
constexpr CommandField EklzTotalsAnswer[] = {{P::Summ1, E::Amount, 5},
                                             {P::Summ2, E::Amount, 5},
                                             {P::Summ3, E::Amount, 5},
                                             {P::Summ4, E::Amount, 5},
                                             {P::FirstSessionDate, E::Date, 3},
                                             {P::LastSessionDate, E::Date, 3},
                                             {P::FirstSessionNumber, E::Unsigned, 2},
                                             {P::LastSessionNumber, E::Unsigned, 2}};
// Number fields hold decimal text in the property and a binary integer on the wire: an EKLZNumber
// of "12345" goes as the five bytes 39 30 00 00 00.
constexpr CommandField EklzActivationAnswer[] = {{P::Date, E::Date, 3}, {P::SessionNumber, E::Unsigned, 2},
                                                 {P::EKLZNumber, E::Number, 5}};

// Sums the byte widths of a field array, counting tails at their largest, so that a later tail's
// room can be derived from it.
template <std::size_t N>
constexpr int bytesOf(const CommandField (&fields)[N])
{
    int size = 0;
    for (const CommandField &field : fields)
        size += field.size;
    return size;
}

constexpr CommandField ExchangeParamsFields[] = {{P::PortNumber, E::Unsigned, 1}, {P::BaudRate, E::Unsigned, 1},
                                                 {P::Timeout, E::Unsigned, 1}, {P::TCPPort, E::Unsigned, 2}};
// The 246-byte limit is only a ceiling; the addressed table field's own size decides how wide the
// value is.
constexpr CommandField TableValueField[] = {{P::ValueOfFieldInteger, E::TableValue, restOfFrame(4)}};
// Table, row and field address the cell, then its value follows; with the password, 8 fixed bytes
// come before the value.
constexpr auto TableWriteFields = joined(TableCellAddress, TableValueField);
// Five bytes of line length and line numbers leave 245 bytes for the line data.
constexpr CommandField Graphics512Fields[] = {{P::LineLength, E::Unsigned, 1}, {P::FirstLineNumber, E::Unsigned, 2},
                                              {P::LineNumber, E::Unsigned, 2}, {P::LineData, E::ByteTail, restOfFrame(5)}};
constexpr CommandField LineRangeFields[] = {{P::FirstLineNumber, E::Unsigned, 2}, {P::LastLineNumber, E::Unsigned, 2}};
constexpr CommandField ScaleFields[] = {{P::VertScale, E::Unsigned, 1}, {P::HorizScale, E::Unsigned, 1}};
constexpr auto ScaledLineRangeFields = joined(LineRangeFields, ScaleFields);
// The head is 11 bytes and TaxesAndText 44, so the barcode after them may take 255 − 1 − 4 − 55 =
// 195 bytes.
constexpr CommandField ExciseHead[] = {{P::OperationType, E::Unsigned, 1}, {P::ExciseCode, E::Unsigned, 4},
                                       {P::Price, E::Amount, 5}, {P::Department, E::Unsigned, 1}};
constexpr CommandField ExciseBarcode[] = {{P::BarCode, E::TextTail, restOfFrame(bytesOf(ExciseHead) + bytesOf(TaxesAndText))}};
constexpr auto ExcisableFields = joined(ExciseHead, TaxesAndText, ExciseBarcode);
// A one-byte line number leaves 249 bytes of data.
constexpr CommandField LoadLineFields[] = {{P::LineNumber, E::Unsigned, 1}, {P::LineData, E::ByteTail, restOfFrame(1)}};
// The first line to load, or how many times to print the line.
constexpr CommandField NumberedLineFields[] = {{P::LineNumber, E::Unsigned, 2}, {P::LineData, E::ByteTail, restOfFrame(2)}};
// A barcode with no fields before it may fill 250 bytes.
constexpr CommandField BarcodeField[] = {{P::BarCode, E::TextTail, restOfFrame(0)}};
constexpr CommandField BufferLineFields[] = {{P::LineNumber, E::Unsigned, 2}, {P::PrintBufferFormat, E::Unsigned, 1}};
// The answer frame holds the echoed code and the error byte besides the line.
constexpr CommandField BufferLineAnswer[] = {{P::StringForPrinting, E::TextTail, MaxFrameBody - 2}};
// Three fixed bytes leave 247 bytes for the barcode.
constexpr CommandField BarcodeLineFields[] = {{P::BarcodeType, E::Unsigned, 1}, {P::LineNumber, E::Unsigned, 2},
                                              {P::BarCode, E::TextTail, restOfFrame(3)}};
// The block goes as raw bytes in the frame and as hex text in its property, up to 249 bytes.
constexpr CommandField BlockFields[] = {{P::BlockNumber, E::Unsigned, 1}, {P::BlockDataHex, E::HexTail, restOfFrame(1)}};
constexpr CommandField PrinterBarcodeFields[] = {{P::BarcodeType, E::Unsigned, 1}, {P::BarCode, E::TextTail, restOfFrame(1)}};
constexpr CommandField TwoDBarcodeFields[] = {{P::BarcodeType, E::Unsigned, 1}, {P::BarcodeDataLength, E::Unsigned, 2},
                                              {P::BarcodeStartBlockNumber, E::Unsigned, 1},
                                              {P::BarcodeParameter5, E::Unsigned, 1}};

constexpr PasswordKind Operator = PasswordKind::Operator;
constexpr PasswordKind SysAdmin = PasswordKind::SysAdmin;
constexpr PasswordKind NoPassword = PasswordKind::None;
constexpr PasswordKind TaxInspector = PasswordKind::TaxInspector;
// A layout with this in place of an operation is a service command: four data bytes, no password
// and no fields.
constexpr std::nullopt_t Service = std::nullopt;

// Sorted by code.
constexpr CommandLayout Layouts[] = {
    {Command::DumpRequest, ZelfaOperation::DampRequest, SysAdmin, DeviceCodeField, {}},
    {Command::GetData, ZelfaOperation::GetData, SysAdmin, {}, {}},
    {Command::InterruptDataStream, ZelfaOperation::InterruptDataStream, SysAdmin, {}, {}},
    {Command::SetSerialNumber, ZelfaOperation::SetSerialNumber, SysAdmin, SerialNumberField, {}},
    {Command::ReadSerialNumber, ZelfaOperation::ReadSerialNumber, Operator, {}, {}},
    {Command::ShortStatus, ZelfaOperation::GetShortECRStatus, Operator, {}, {}},
    {Command::Status, ZelfaOperation::GetECRStatus, Operator, {}, {}},
    {Command::PrintWideString, ZelfaOperation::PrintWideString, Operator, PrintedLineFields, {}},
    {Command::Beep, ZelfaOperation::Beep, Operator, {}, {}},
    {Command::SetExchangeParams, ZelfaOperation::SetExchangeParam, SysAdmin, ExchangeParamsFields, {}},
    {Command::ReadExchangeParams, ZelfaOperation::GetExchangeParam, SysAdmin, PortNumberField, {}},
    {Command::ResetSettings, ZelfaOperation::ResetSettings, SysAdmin, {}, {}},
    {Command::PrintString, ZelfaOperation::PrintString, Operator, PrintedLineFields, {}},
    {Command::DocumentTitle, ZelfaOperation::PrintDocumentTitle, Operator, DocumentTitleFields, {}},
    {Command::Test, ZelfaOperation::Test, Operator, RunningPeriodField, {}},
    {Command::CashRegister, ZelfaOperation::GetCashReg, Operator, RegisterNumberField, CashRegisterAnswer},
    {Command::OperationRegister, ZelfaOperation::GetOperationReg, Operator, RegisterNumberField, OperationRegisterAnswer},
    {Command::InterruptTest, ZelfaOperation::InterruptTest, Operator, {}, {}},
    {Command::WriteTable, ZelfaOperation::WriteTable, SysAdmin, TableWriteFields, {}},
    {Command::ReadTable, ZelfaOperation::ReadTable, SysAdmin, TableCellAddress, {}},
    {Command::SetTime, ZelfaOperation::SetTime, SysAdmin, TimeField, {}},
    {Command::SetDate, ZelfaOperation::SetDate, SysAdmin, DateField, {}},
    {Command::ConfirmDate, ZelfaOperation::ConfirmDate, SysAdmin, DateField, {}},
    {Command::InitTables, ZelfaOperation::InitTable, SysAdmin, {}, {}},
    {Command::Cut, ZelfaOperation::CutCheck, Operator, CutField, {}},
    {Command::FontMetrics, ZelfaOperation::GetFontMetrics, SysAdmin, FontField, FontMetricsAnswer},
    {Command::ResetSummary, ZelfaOperation::ResetSummary, SysAdmin, {}, {}},
    {Command::OpenDrawer, ZelfaOperation::OpenDrawer, Operator, DrawerField, {}},
    {Command::Feed, ZelfaOperation::FeedDocument, Operator, FeedField, {}},
    {Command::Attribute, ZelfaOperation::PrintAttribute, Operator, AttributeFields, {}},
    {Command::OperationRegisters, ZelfaOperation::PrintOperationReg, SysAdmin, {}, {}},
    {Command::TableStructure, ZelfaOperation::GetTableStruct, SysAdmin, TableField, {}},
    {Command::FieldStructure, ZelfaOperation::GetFieldStruct, SysAdmin, TableFieldAddress, {}},
    {Command::PrintWithFont, ZelfaOperation::PrintStringWithFont, Operator, FontLineFields, {}},
    {Command::XReport, ZelfaOperation::PrintReportWithoutCleaning, SysAdmin, {}, {}},
    {Command::ZReport, ZelfaOperation::PrintReportWithCleaning, SysAdmin, {}, {}},
    {Command::DepartmentReport, ZelfaOperation::PrintDepartmentReport, SysAdmin, {}, {}},
    {Command::TaxReport, ZelfaOperation::PrintTaxReport, SysAdmin, {}, {}},
    {Command::CashierReport, ZelfaOperation::PrintCashierReport, SysAdmin, {}, {}},
    {Command::HourlyReport, ZelfaOperation::PrintHourlyReport, SysAdmin, {}, {}},
    {Command::WareReport, ZelfaOperation::PrintWareReport, SysAdmin, {}, {}},
    {Command::LoadGraphics512, ZelfaOperation::LoadGraphics512, Operator, Graphics512Fields, {}},
    {Command::DrawScale, ZelfaOperation::DrawScale, Operator, ScaledLineRangeFields, {}},
    {Command::CashIncome, ZelfaOperation::CashIncome, Operator, CashAmountField, {}},
    {Command::CashOutcome, ZelfaOperation::CashOutcome, Operator, CashAmountField, {}},
    {Command::ClichePrint, ZelfaOperation::PrintCliche, Operator, {}, {}},
    {Command::TrailerPrint, ZelfaOperation::PrintTrailer, Operator, {}, {}},
    {Command::FinishDocument, ZelfaOperation::FinishDocument, Operator, FinishModeField, {}},
    {Command::JournalOperation, ZelfaOperation::JournalOperation, Operator, JournalOperationField, {}},
    {Command::OperationalTaxReport, ZelfaOperation::PrintOperationalTaxReport, TaxInspector, {}, {}},
    {Command::RangeDatesAndSessions, ZelfaOperation::GetRangeDatesAndSessions, TaxInspector, {}, CoveredRangeAnswer},
    {Command::Fiscalization, ZelfaOperation::Fiscalization, TaxInspector, FiscalizationFields, FiscalizationAnswer},
    {Command::FiscalReportForDates, ZelfaOperation::FiscalReportForDatesRange, TaxInspector, ReportDateRangeFields, CoveredRangeAnswer},
    {Command::FiscalReportForSessions, ZelfaOperation::FiscalReportForSessionRange, TaxInspector, ReportSessionRangeFields,
     CoveredRangeAnswer},
    {Command::InterruptFullReport, ZelfaOperation::InterruptFullReport, TaxInspector, {}, {}},
    {Command::FiscalizationParameters, ZelfaOperation::GetFiscalizationParameters, TaxInspector, FiscalizationNumberField,
     FiscalizationParametersAnswer},
    {Command::Sale, ZelfaOperation::Sale, Operator, ReceiptItemFields, {}},
    {Command::Buy, ZelfaOperation::Buy, Operator, ReceiptItemFields, {}},
    {Command::ReturnSale, ZelfaOperation::ReturnSale, Operator, ReceiptItemFields, {}},
    {Command::ReturnBuy, ZelfaOperation::ReturnBuy, Operator, ReceiptItemFields, {}},
    {Command::Storno, ZelfaOperation::Storno, Operator, ReceiptItemFields, {}},
    {Command::CloseCheck, ZelfaOperation::CloseCheck, Operator, ClosingFields, ChangeAnswer},
    {Command::Discount, ZelfaOperation::Discount, Operator, AdjustmentFields, {}},
    {Command::Charge, ZelfaOperation::Charge, Operator, AdjustmentFields, {}},
    {Command::CancelCheck, ZelfaOperation::CancelCheck, Operator, {}, {}},
    {Command::SubTotal, ZelfaOperation::CheckSubTotal, Operator, {}, SubTotalAnswer},
    {Command::StornoDiscount, ZelfaOperation::StornoDiscount, Operator, AdjustmentFields, {}},
    {Command::StornoCharge, ZelfaOperation::StornoCharge, Operator, AdjustmentFields, {}},
    {Command::RepeatDocument, ZelfaOperation::RepeatDocument, Operator, {}, {}},
    {Command::OpenCheck, ZelfaOperation::OpenCheck, Operator, CheckTypeField, {}},
    {Command::CloseCheckEx, ZelfaOperation::CloseCheckEx, Operator, WideClosingFields, ChangeAnswer},
    {Command::ExcisableOperation, ZelfaOperation::ExcisableOperation, Operator, ExcisableFields, {}},
    {Command::CloseCheckBel, ZelfaOperation::CloseCheckBel, Operator, AbsoluteClosingFields, ChangeAnswer},
    {Command::EklzShortReportForDates, ZelfaOperation::GetShortReportInDatesRange, TaxInspector, DateRangeFields, EklzTotalsAnswer},
    {Command::EklzShortReportForSessions, ZelfaOperation::GetShortReportInSessionRange, TaxInspector, SessionRangeFields,
     EklzTotalsAnswer},
    {Command::PresenterOutput, ZelfaOperation::OutputReceipt, Operator, ReceiptOutputField, {}},
    {Command::OpenScreen, ZelfaOperation::OpenScreen, Operator, {}, {}},
    {Command::CloseScreen, ZelfaOperation::CloseScreen, Operator, {}, {}},
    {Command::EklzActivationParams, ZelfaOperation::ReadEKLZActivizationParams, TaxInspector, FiscalizationNumberField,
     EklzActivationAnswer},
    {Command::InitEEPROM, ZelfaOperation::InitEEPROM, SysAdmin, {}, {}},
    {Command::IBMStatus, ZelfaOperation::GetIBMStatus, Operator, {}, {}},
    {Command::IBMShortStatus, ZelfaOperation::GetShortIBMStatus, Operator, {}, {}},
    {Command::ContinuePrint, ZelfaOperation::ContinuePrint, Operator, {}, {}},
    {Command::ResetECR, ZelfaOperation::ResetECR, Operator, {}, {}},
    {Command::LoadLine, ZelfaOperation::LoadLineData, Operator, LoadLineFields, {}},
    {Command::Graphics, ZelfaOperation::Draw, Operator, LineRangeFields, {}},
    {Command::Barcode, ZelfaOperation::PrintBarCode, Operator, BarcodeField, {}},
    {Command::DrawEx, ZelfaOperation::DrawEx, Operator, LineRangeFields, {}},
    {Command::LoadLineEx, ZelfaOperation::LoadLineDataEx, Operator, NumberedLineFields, {}},
    {Command::PrintLine, ZelfaOperation::PrintLine, Operator, NumberedLineFields, {}},
    {Command::ZReportInBuffer, ZelfaOperation::PrintZReportInBuffer, SysAdmin, {}, {}},
    {Command::ZReportFromBuffer, ZelfaOperation::PrintZReportFromBuffer, SysAdmin, {}, {}},
    {Command::PrintBuffer, ZelfaOperation::ReadPrintBufferLineNumber, Operator, {}, {}},
    {Command::PrintBufferLine, ZelfaOperation::ReadPrintBufferLine, Operator, BufferLineFields, BufferLineAnswer},
    {Command::ClearPrintBuffer, ZelfaOperation::ClearPrintBuffer, Operator, {}, {}},
    {Command::BarcodeLine, ZelfaOperation::PrintBarcodeLine, Operator, BarcodeLineFields, {}},
    {Command::ReadWare, ZelfaOperation::ReadWare, Operator, WareCodeField, {}},
    {Command::UpdateWare, ZelfaOperation::UpdateWare, Operator, WareFields, {}},
    {Command::RemoveWare, ZelfaOperation::RemoveWare, Operator, WareCodeField, {}},
    {Command::WareCashRegisters, ZelfaOperation::GetWareBaseCashRegs, Operator, WareCodeField, {}},
    {Command::LoadBlock, ZelfaOperation::LoadBlockData, Operator, BlockFields, {}},
    {Command::PrinterBarcode, ZelfaOperation::PrintBarcodeUsingPrinter, Operator, PrinterBarcodeFields, {}},
    {Command::Print2DBarcode, ZelfaOperation::Print2DBarcode, Operator, TwoDBarcodeFields, {}},
    {Command::OpenSession, ZelfaOperation::OpenSession, Operator, {}, {}},
    {Command::NonFiscalDocument, ZelfaOperation::OpenNonfiscalDocument, Operator, {}, {}},
    {Command::CloseNonFiscal, ZelfaOperation::CloseNonFiscalDocument, Operator, {}, {}},
    {Command::Font, ZelfaOperation::ReadFontHash, SysAdmin, {}, FontHashAnswer, Command::SubCommand::ReadFontHash},
    {Command::Font, ZelfaOperation::ResetFont, SysAdmin, {}, {}, Command::SubCommand::ResetFont},
    // The font file stays out of the frame: a raw load reads the file the driver names, as the typed call does.
    {Command::Font, ZelfaOperation::LoadFont, SysAdmin, {}, {}, Command::SubCommand::LoadFont},
    {Command::ModelParameter, ZelfaOperation::ReadModelParam, Operator, ModelParameterField, {}},
    {Command::DeviceType, ZelfaOperation::GetDeviceMetrics, Operator, {}, {}},
    {Command::FormatSDCard, Service, NoPassword, {}, {}},
    {Command::SDCardBlock, ZelfaOperation::LoadBlockOnSDCard, Operator, SDCardBlockFields, {}},
    {Command::EthernetSpeed, Service, NoPassword, {}, {}},
    {Command::Ping, ZelfaOperation::Ping, Operator, PingTargetField, {}},
    // The key itself stays out of the frame: a raw write stores the key the driver holds.
    {Command::WriteAuthKey, ZelfaOperation::WriteAuthKey, SysAdmin, {}, {}},
    {Command::RewriteAuthKey, ZelfaOperation::RewriteAuthKey, SysAdmin, {}, {}},
    {Command::ResetAuthKey, ZelfaOperation::ResetAuthKey, SysAdmin, {}, {}},
    {Command::OkpKeysUpdate, Service, NoPassword, {}, {}},
    {Command::LastDocumentDate, Service, NoPassword, {}, {}},
    {Command::BoardFirmwareVersion, Service, NoPassword, {}, {}},
    {Command::LoaderVersion, ZelfaOperation::ReadLoaderVersion, Operator, {}, {}},
    {Command::EnterDFU, Service, NoPassword, {}, {}},
    {Command::RebootKKT, ZelfaOperation::RebootKKT, SysAdmin, {}, {}},
    {Command::FNStatus, ZelfaOperation::FNGetStatus, Operator, {}, {}},
    {Command::Serial, ZelfaOperation::FNGetSerial, Operator, {}, {}},
    {Command::ExpirationTime, ZelfaOperation::FNGetExpirationTime, Operator, {}, {}},
    {Command::Version, ZelfaOperation::FNGetVersion, Operator, {}, {}},
    {Command::BeginRegistration, ZelfaOperation::FNBeginRegistrationReport, SysAdmin, {}, {}},
    {Command::Registration, ZelfaOperation::FNBuildRegistrationReport, SysAdmin, RegistrationFields, FiscalDocumentAnswer},
    {Command::ResetState, ZelfaOperation::FNResetState, SysAdmin, RequestTypeField, {}},
    {Command::CancelDocument, ZelfaOperation::FNCancelDocument, SysAdmin, {}, {}},
    {Command::FiscalizationResult, ZelfaOperation::FNGetFiscalizationResult, Operator, {}, {}},
    {Command::FindDocument, ZelfaOperation::FNFindDocument, Operator, DocumentNumberField, {}},
    {Command::SendTlv, ZelfaOperation::FNSendTLV, Operator, TlvField, {}},
    {Command::SaleEx, ZelfaOperation::SaleEx, Operator, ExactItemFields, {}},
    {Command::Reregistration, ZelfaOperation::FNBuildReregistrationReport, SysAdmin, ReregistrationFields, FiscalDocumentAnswer},
    {Command::OpenCorrection, ZelfaOperation::FNBeginCorrectionReceipt, Operator, {}, {}},
    {Command::BuildCorrection, ZelfaOperation::FNBuildCorrectionReceipt, Operator, CorrectionFields, CorrectionAnswer},
    {Command::BuildCalculationReport, ZelfaOperation::FNBuildCalculationStateReport, SysAdmin, {}, {}},
    {Command::BeginCalculationReport, ZelfaOperation::FNBeginCalculationStateReport, SysAdmin, {}, {}},
    {Command::ExchangeStatus, ZelfaOperation::FNGetInfoExchangeStatus, Operator, {}, {}},
    {Command::RequestDocumentTlv, ZelfaOperation::FNRequestFiscalDocumentTLV, Operator, DocumentNumberField, {}},
    {Command::ReadDocumentTlv, ZelfaOperation::FNReadFiscalDocumentTLV, Operator, {}, {}},
    {Command::BeginCloseFiscalMode, ZelfaOperation::FNBeginCloseFiscalMode, SysAdmin, {}, {}},
    {Command::CloseFiscalMode, ZelfaOperation::FNCloseFiscalMode, SysAdmin, {}, {}},
    {Command::OfdTicket, ZelfaOperation::FNGetOFDTicketByDocNumber, Operator, DocumentNumberField, {}},
    {Command::UnconfirmedCount, ZelfaOperation::FNGetUnconfirmedDocCount, Operator, {}, {}},
    {Command::CurrentSession, ZelfaOperation::FNGetCurrentSessionParams, Operator, {}, {}},
    {Command::CountersSync, ZelfaOperation::FNCountersSync, Operator, {}, {}},
    {Command::DocumentSize, ZelfaOperation::FNGetDocumentSize, Operator, {}, {}},
    {Command::FreeMemory, ZelfaOperation::FNGetFreeMemoryResource, Operator, {}, {}},
    {Command::FiscalBarcode, ZelfaOperation::FNReadFiscalBarcode, Operator, DocumentNumberField, {}},
    {Command::FNCloseCheck, ZelfaOperation::FNCloseCheckEx, Operator, FNClosingFields, FNClosingAnswer},
    {Command::FNOperation, ZelfaOperation::FNOperation, Operator, FNItemFields, {}},
    {Command::Implementation, ZelfaOperation::FNGetImplementation, Operator, {}, {}},
    {Command::PrintDocument, ZelfaOperation::FNPrintDocument, Operator, DocumentNumberField, {}},
    {Command::BuildCorrection2, ZelfaOperation::FNBuildCorrectionReceipt2, Operator, SecondCorrectionFields, CorrectionAnswer},
    {Command::CashRegisterEx, ZelfaOperation::GetCashRegEx, Operator, ExtendedRegisterNumberField, CashRegisterAnswer},
    {Command::OSUSupport, ZelfaOperation::FNGetOSUSupportStatus, Operator, {}, {}},
    {Command::SendTlvOperation, ZelfaOperation::FNSendTLVOperation, Operator, TlvField, {}},
    {Command::PrintOperatorConfirm, ZelfaOperation::FNPrintOperatorConfirm, Operator, DocumentNumberField, {}},
    {Command::NonClearable, ZelfaOperation::FNGetNonClearableSumm, Operator, {}, {}},
    {Command::NonClearableEx, ZelfaOperation::FNGetNonClearableSummEx, Operator, CheckTypeField, {}},
    {Command::BeginReadNotifications, ZelfaOperation::FNBeginReadNotifications, Operator, {}, {}},
    {Command::ReadNotificationBlock, ZelfaOperation::FNReadNotificationBlock, Operator, {}, {}},
    {Command::ConfirmNotification, ZelfaOperation::FNConfirmNotificationRead, Operator, NotificationField, {}},
    {Command::BeginReadArchive, ZelfaOperation::FNBeginReadArchive, Operator, {}, {}},
    {Command::ReadArchiveItem, ZelfaOperation::FNReadArchiveItem, Operator, DocumentNumberField, {}},
    {Command::MarkingWorkStatus, ZelfaOperation::FNGetMarkingCodeWorkStatus, Operator, {}, MarkingStatusAnswer},
    {Command::CheckMarkingCode, ZelfaOperation::FNCheckItemBarcode, Operator, MarkingCheckFields, MarkingCheckAnswer},
    {Command::AcceptMarkingCode, ZelfaOperation::FNDeclineMarkingCode, Operator, {}, {}, Command::SubCommand::DeclineMarkingCode},
    {Command::AcceptMarkingCode, ZelfaOperation::FNAcceptMakringCode, Operator, {}, {}, Command::SubCommand::AcceptMarkingCode},
    {Command::ClearMarkingResults, ZelfaOperation::FNMarkingClearBuffer, Operator, {}, {}},
    {Command::SendItemCode, ZelfaOperation::FNSendItemBarcode, Operator, ItemCodeField, ItemCodeAnswer},
    {Command::ServerExchangeStatus, ZelfaOperation::FNGetKMServerExchangeStatus, Operator, {}, ServerExchangeAnswer},
};

// Codes may not decrease, and within a run of one code each later entry needs a selector greater
// than the one before. The entries of a code thus form one group that find reaches with a single
// binary search.
constexpr bool sortedByCode()
{
    for (std::size_t i = 1; i < std::size(Layouts); ++i)
        if (Layouts[i - 1].code > Layouts[i].code
            || (Layouts[i - 1].code == Layouts[i].code && (!Layouts[i].selector || Layouts[i - 1].selector >= Layouts[i].selector)))
            return false;
    return true;
}
static_assert(sortedByCode(), "command layouts are looked up by code");

// A field whose width the body's end or the register's tables decide.
constexpr bool isTail(const CommandField &field)
{
    // Tails add to a body's optional length in requestSizes, not to its minimum.
    return field.encoding == E::TextTail || field.encoding == E::ByteTail || field.encoding == E::HexTail
           || field.encoding == E::TableValue;
}

// The shortest body of the command and how many more bytes its tail may add.
std::pair<int, int> requestSizes(const CommandLayout &layout)
{
    // A service command's body is its four data bytes, and no tail may follow.
    if (!layout.operation)
        return {ServiceDataSize, 0};
    // Password and selector lead the body. Attribute, for one, has 4 + 1 fixed bytes and a
    // 249-byte tail, so its body may be 5 to 254 bytes long.
    int size = (layout.password == PasswordKind::None ? 0 : PasswordSize) + (layout.selector ? 1 : 0);
    int tail = 0;
    // The conditional picks which of the two totals the field's width is added to.
    for (const CommandField &field : layout.request)
        (isTail(field) ? tail : size) += field.size;
    return {size, tail};
}

// Only request fields are checked. Decoding gives a tail the rest of the body, so a field placed
// after a tail could never be reached.
constexpr bool tailsComeLast()
{
    for (const CommandLayout &layout : Layouts)
        for (std::size_t i = 0; i + 1 < layout.request.size(); ++i)
            if (isTail(layout.request[i]))
                return false;
    return true;
}
static_assert(tailsComeLast(), "a tail runs to the end of the body");

constexpr int MaxNumberSize = 8;

// The encodings carried as one binary integer; Date, Time, Ribbons and the tails are not among
// them.
constexpr bool isNumber(const CommandField &field)
{
    return field.encoding == E::Unsigned || field.encoding == E::Amount || field.encoding == E::Number
           || field.encoding == E::Millionths || field.encoding == E::Thousandths || field.encoding == E::Hundredths;
}

// Answers are checked as well as requests, so every number field is at most eight bytes and fits
// the uint64_t the helpers below use.
constexpr bool numbersFitAWord()
{
    for (const CommandLayout &layout : Layouts)
        for (const std::span<const CommandField> fields : {layout.request, layout.answer})
            for (const CommandField &field : fields)
                if (isNumber(field) && field.size > MaxNumberSize)
                    return false;
    return true;
}
static_assert(numbersFitAWord(), "a number field is read and written as 64 bits");

// Writes the low `size` bytes, least significant first: 0x1234 in two bytes goes as 34 12. Higher
// bits are dropped, so callers check fitsUnsigned first.
void appendUnsigned(QByteArray &bytes, uint64_t value, int size)
{
    char little[MaxNumberSize] = {};
    for (int i = 0; i < size; ++i)
        little[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    bytes.append(little, size);
}

// Reads `size` bytes least significant first, by walking from the top byte down. The caller must
// make sure the bytes exist, as decodeRequest's length check does.
uint64_t readUnsigned(const QByteArray &bytes, int offset, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

// A negative value never fits. Below eight bytes the value must be under 2^(8·size), so 255 fits
// one byte and 256 does not.
bool fitsUnsigned(int64_t value, int size)
{
    return value >= 0 && (size >= 8 || static_cast<uint64_t>(value) < (uint64_t(1) << (8 * size)));
}

// The text's first `width` bytes, then zero bytes up to `width`.
void appendZeroPadded(QByteArray &bytes, const QByteArray &text, int width)
{
    // A 10-byte text in a 40-byte field gets 30 zero bytes after it. A 45-byte text keeps its
    // first 40 bytes and gets no terminating zero.
    const qsizetype kept = std::min<qsizetype>(text.size(), width);
    bytes.append(text.constData(), kept);
    if (kept < width)
        bytes.append(width - kept, '\0');
}

void appendBytes(QByteArray &bytes, char first, char second, char third)
{
    const char three[] = {first, second, third};
    bytes.append(three, std::size(three));
}

// The text before the first zero byte.
QString zeroPaddedText(QByteArrayView bytes)
{
    // With no zero byte in the span, the whole span is text.
    const auto *end = std::find(bytes.begin(), bytes.end(), '\0');
    return CodePage866::decode(bytes.first(end - bytes.begin()));
}

// Appends one field's bytes from its property; false, with nothing appended, when the value has no place in
// the field.
bool appendField(QByteArray &bytes, const CommandField &field, const PropertyStore &props)
{
    const QVariant &value = props.value(field.property);
    switch (field.encoding) {
    case E::Unsigned: {
        // A bool property counts as 0 or 1; any other value goes through toLongLong, so text that
        // is not a number sends 0.
        const int64_t number = value.typeId() == QMetaType::Bool ? value.toBool() : value.toLongLong();
        if (!fitsUnsigned(number, field.size))
            return false;
        appendUnsigned(bytes, static_cast<uint64_t>(number), field.size);
        return true;
    }
    case E::Amount: {
        const Currency amount = value.value<Currency>();
        // Dividing the scaled value by Scale / 100 gives kopecks, so 12.34 becomes 1234. An amount
        // that leaves a remainder holds a fraction of a kopeck and has no place in the field.
        if (amount.scaled() % (Currency::Scale / KopecksPerUnit) != 0)
            return false;
        const int64_t kopecks = amount.scaled() / (Currency::Scale / KopecksPerUnit);
        // A negative amount fails here; five bytes hold up to 2^40 − 1 kopecks.
        if (!fitsUnsigned(kopecks, field.size))
            return false;
        appendUnsigned(bytes, static_cast<uint64_t>(kopecks), field.size);
        return true;
    }
    case E::TextTail:
        // Tail text is cut to its room without padding, and the body simply ends after it.
        bytes.append(CodePage866::encode(value.toString()).left(field.size));
        return true;
    // The driver sends the first frame's worth of data longer than a frame.
    case E::ByteTail:
        // The property holds one character per byte, so Latin-1 gives back the bytes.
        bytes.append(value.toString().toLatin1().left(field.size));
        return true;
    case E::HexTail:
        // The hex text becomes bytes, which are then cut to the field's room.
        bytes.append(HexToBytes(value.toString()).left(field.size));
        return true;
    case E::TableValue:
        // Only a request carries it, encoded with the register's tables at hand.
        return false;
    case E::Text:
        // The driver sends the first line's worth; the rest of the text is not part of this command.
        appendZeroPadded(bytes, CodePage866::encode(value.toString()), field.size);
        return true;
    case E::Millionths:
    case E::Thousandths:
    case E::Hundredths: {
        // Rounds to the nearest step, so 2.5 in Thousandths gives 2500.
        const double scaled = std::round(value.toDouble() * scaleOf(field.encoding));
        // The range is checked on the double before the cast, since converting a NaN, an infinity
        // or an out-of-range double to int64_t is undefined.
        if (!std::isfinite(scaled) || scaled < 0.0 || scaled > static_cast<double>(std::numeric_limits<int64_t>::max())
            || !fitsUnsigned(static_cast<int64_t>(scaled), field.size))
            return false;
        appendUnsigned(bytes, static_cast<uint64_t>(scaled), field.size);
        return true;
    }
    case E::Number: {
        const QString digits = value.toString().trimmed();
        // After trimming only digits are allowed, so a sign or an inner space fails; an empty text
        // fails through toULongLong's ok flag.
        const bool decimal = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const qulonglong number = digits.toULongLong(&ok);
        // Below eight bytes the number must fit the width, so seven bytes hold up to 2^56 − 1.
        if (!decimal || !ok || (field.size < 8 && number >= (uint64_t(1) << (8 * field.size))))
            return false;
        appendUnsigned(bytes, number, field.size);
        return true;
    }
    case E::Ribbons: {
        // The byte ignores the field's own property value and combines the three ribbon properties
        // instead.
        uint8_t flags = 0;
        if (props.get<P::UseJournalRibbon>())
            flags |= JournalRibbonBit;
        if (props.get<P::UseReceiptRibbon>())
            flags |= ReceiptRibbonBit;
        if (props.get<P::UseSlipDocument>())
            flags |= SlipDocumentBit;
        bytes.append(char(flags));
        return true;
    }
    case E::Date: {
        const QDate date = value.value<TDateTime>().date();
        // The year goes as two digits, so a year outside 2000 to 2099 is refused.
        if (!date.isValid() || date.year() < FirstYearOfCentury || date.year() >= FirstYearOfCentury + 100)
            return false;
        // Day, then month, then year of the century.
        appendBytes(bytes, char(date.day()), char(date.month()), char(date.year() % 100));
        return true;
    }
    case E::Time: {
        const QTime time = value.value<TDateTime>().time();
        // A TDateTime whose time part is invalid cannot be sent.
        if (!time.isValid())
            return false;
        appendBytes(bytes, char(time.hour()), char(time.minute()), char(time.second()));
        return true;
    }
    }
    // Reached only for a value outside the encodings listed.
    return false;
}

// One field's value from its bytes into its property; false for bytes that hold no valid value.
bool decodeField(const CommandField &field, const QByteArray &bytes, int offset, PropertyStore &props)
{
    // The property's catalogue type decides how an unsigned number is stored.
    const ZelfaType type = ZelfaCatalogue::info(field.property).type;
    switch (field.encoding) {
    case E::Unsigned: {
        const uint64_t number = readUnsigned(bytes, offset, field.size);
        if (type == ZelfaType::WordBool) {
            // A flag accepts only 0 or 1; any larger byte value is refused.
            if (number > 1)
                return false;
            props.setValue(field.property, QVariant::fromValue(number == 1));
        } else {
            // The driver's integer properties are signed 32-bit: a larger number is not a value of the field.
            if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return false;
            props.setValue(field.property, QVariant::fromValue(static_cast<int32_t>(number)));
        }
        return true;
    }
    case E::Amount: {
        const auto kopecks = static_cast<int64_t>(readUnsigned(bytes, offset, field.size));
        // The kopecks are scaled back up to Currency units, the inverse of the Amount encoding.
        props.setValue(field.property, QVariant::fromValue(Currency::fromScaled(kopecks * (Currency::Scale / KopecksPerUnit))));
        return true;
    }
    case E::TextTail: {
        // Every byte of the tail is text, zero bytes too, so the same body is sent again.
        const QString decoded = CodePage866::decode(QByteArrayView(bytes).sliced(offset));
        props.setValue(field.property, QVariant::fromValue(decoded));
        return true;
    }
    case E::ByteTail:
        // Each byte becomes one Latin-1 character, the inverse of the ByteTail encoding.
        props.setValue(field.property, QVariant::fromValue(QString::fromLatin1(bytes.mid(offset))));
        return true;
    case E::HexTail:
        props.setValue(field.property, QVariant::fromValue(BytesToHex(bytes.mid(offset))));
        return true;
    case E::TableValue:
        // decodeRequest hands this field to decodeTableValue before it could reach here.
        return false;
    case E::Text:
        // The text ends at the first zero byte within the field's width.
        props.setValue(field.property, QVariant::fromValue(zeroPaddedText(bytes.mid(offset, field.size))));
        return true;
    case E::Millionths:
    case E::Thousandths:
    case E::Hundredths: {
        const uint64_t number = readUnsigned(bytes, offset, field.size);
        // Divides by the same factor the encoding used, so 2500 in Thousandths becomes 2.5.
        props.setValue(field.property, QVariant::fromValue(static_cast<double>(number) / scaleOf(field.encoding)));
        return true;
    }
    case E::Number:
        // The integer becomes decimal text, the form in which Number properties hold it.
        props.setValue(field.property, QVariant::fromValue(QString::number(readUnsigned(bytes, offset, field.size))));
        return true;
    case E::Ribbons: {
        // Bits other than the three ribbon bits are ignored.
        const auto flags = static_cast<uint8_t>(bytes[offset]);
        props.set<P::UseJournalRibbon>((flags & JournalRibbonBit) != 0);
        props.set<P::UseReceiptRibbon>((flags & ReceiptRibbonBit) != 0);
        props.set<P::UseSlipDocument>((flags & SlipDocumentBit) != 0);
        return true;
    }
    case E::Date: {
        // QDate would accept a year beyond 2099, so the two-digit year is checked as well: a byte
        // of 120 would give 2120 and is refused.
        const int yearOfCentury = static_cast<uint8_t>(bytes[offset + 2]);
        const QDate date(FirstYearOfCentury + yearOfCentury, static_cast<uint8_t>(bytes[offset + 1]),
                         static_cast<uint8_t>(bytes[offset]));
        if (yearOfCentury > 99 || !date.isValid())
            return false;
        props.setValue(field.property, QVariant::fromValue(TDateTime::fromDate(date)));
        return true;
    }
    case E::Time: {
        // QTime rejects an hour above 23 and a minute or second above 59.
        const QTime time(static_cast<uint8_t>(bytes[offset]), static_cast<uint8_t>(bytes[offset + 1]),
                         static_cast<uint8_t>(bytes[offset + 2]));
        if (!time.isValid())
            return false;
        props.setValue(field.property, QVariant::fromValue(TDateTime::fromTime(time)));
        return true;
    }
    }
    return false;
}

// The field a table write addresses and the bytes its value takes in the frame: the field's width, cut to
// what is left of the frame.
std::pair<const ::TableField *, int> addressedTableField(const CommandField &field, const PropertyStore &props,
                                                       const DeviceTables &tables)
{
    // The field is null when the tables lack the addressed table or field. Otherwise the width is
    // the field's size cut to the 246 bytes the frame leaves.
    const ::TableField *tableField = tables.field(props.get<P::TableNumber>(), props.get<P::FieldNumber>());
    return {tableField, tableField ? std::min(tableField->size, field.size) : 0};
}

// A number field takes whichever of the two values was written last, as the write itself does.
std::optional<int64_t> tableNumber(const ::TableField &tableField, const PropertyStore &props)
{
    // When the string property was written later, its trimmed text is parsed as a number from 0
    // up; an empty result makes the write fail.
    if (props.writtenAfter(P::ValueOfFieldString, P::ValueOfFieldInteger))
        return ReadInteger(props.get<P::ValueOfFieldString>().trimmed(), 0, std::numeric_limits<int64_t>::max());
    // When the field's maximum exceeds the signed range, the integer's bits are read as unsigned,
    // so −1 becomes 4294967295. Otherwise a negative number stays negative and later fails
    // fitsUnsigned.
    const int32_t number = props.get<P::ValueOfFieldInteger>();
    // Two returns, not one conditional: its common type would make a negative number of any field unsigned.
    if (tableField.maximum > std::numeric_limits<int32_t>::max())
        return static_cast<uint32_t>(number);
    return number;
}

// Appends the addressed table field's value; false, with nothing appended, when it does not fit. No bytes for
// a field the tables do not hold: the register answers that it is not defined.
bool appendTableValue(QByteArray &bytes, const CommandField &field, const PropertyStore &props, const DeviceTables &tables)
{
    // A missing field appends nothing and reports success, which leaves the register to answer.
    const auto [tableField, width] = addressedTableField(field, props, tables);
    if (!tableField)
        return true;
    if (tableField->isText) {
        const QByteArray text = CodePage866::encode(props.get<P::ValueOfFieldString>());
        // The whole encoded text must fit the field's size; shorter text is zero-padded up to the
        // width.
        if (text.size() > tableField->size)
            return false;
        appendZeroPadded(bytes, text, width);
        return true;
    }
    const std::optional<int64_t> number = tableNumber(*tableField, props);
    // A failed parse, a negative number or a value too wide for the field's bytes refuses the
    // write.
    if (!number || !fitsUnsigned(*number, width))
        return false;
    appendUnsigned(bytes, static_cast<uint64_t>(*number), width);
    return true;
}

int32_t decodeTableValue(const CommandField &field, const QByteArray &body, int offset, PropertyStore &props,
                         const DeviceTables &tables)
{
    const auto [tableField, width] = addressedTableField(field, props, tables);
    // A field the tables do not hold has no width: the write itself answers that it is not defined.
    if (!tableField)
        return body.size() == offset ? ResultCodes::Ok : ResultCodes::TableNotDefined;
    // After the address, exactly the field's width must remain: a two-byte field needs a body of 4
    // + 4 + 2 = 10 bytes.
    if (body.size() - offset != width)
        return ResultCodes::WrongCommandLength;
    if (tableField->isText) {
        // The text stops at the first zero byte.
        props.set<P::ValueOfFieldString>(zeroPaddedText(body.mid(offset)));
        return ResultCodes::Ok;
    }
    const uint64_t number = readUnsigned(body, offset, width);
    // A number is accepted up to the larger of the field's maximum and the signed 32-bit maximum.
    if (number > static_cast<uint64_t>(std::max<int64_t>(tableField->maximum, std::numeric_limits<int32_t>::max())))
        return ResultCodes::InvalidParameters;
    // Carried as its 32 bits, as a caller of the typed write puts a value above the signed range.
    props.set<P::ValueOfFieldInteger>(static_cast<int32_t>(static_cast<uint32_t>(number)));
    return ResultCodes::Ok;
}

} // namespace

// lower_bound yields the first entry with the code, which heads that code's selector group. A
// TaxInspector command is reported absent on a profile with fiscal storage.
const CommandLayout *find(uint16_t code, const ModelProfile &profile)
{
    const auto *found = std::lower_bound(std::begin(Layouts), std::end(Layouts), code,
                                         [](const CommandLayout &layout, uint16_t c) { return layout.code < c; });
    if (found == std::end(Layouts) || found->code != code)
        return nullptr;
    return found->password == PasswordKind::TaxInspector && profile.hasFiscalStorage() ? nullptr : found;
}

const CommandLayout *find(uint16_t code, uint8_t selector, const ModelProfile &profile)
{
    // Walks the code's group from its head; an entry without a selector never matches. A code the
    // profile hides, or a selector no entry carries, gives nullptr.
    for (const CommandLayout *layout = find(code, profile); layout && layout != std::end(Layouts) && layout->code == code; ++layout)
        if (layout->selector == selector)
            return layout;
    return nullptr;
}

const CommandLayout *findForRequest(uint16_t code, const QByteArray &body, const ModelProfile &profile)
{
    const CommandLayout *first = find(code, profile);
    if (!first || !first->selector)
        return first;
    // For a code with subcommands, the selector byte follows the password, or starts the body when
    // there is no password.
    const int offset = first->password == PasswordKind::None ? 0 : PasswordSize;
    // A body too short to hold the selector gets the group's first entry. That entry's fixed size
    // counts the selector byte, so decodeRequest answers WrongCommandLength.
    return body.size() > offset ? find(code, static_cast<uint8_t>(body[offset]), profile) : first;
}

std::span<const CommandLayout> all()
{
    return Layouts;
}

bool isCodePrefix(uint8_t byte)
{
    // A byte is a prefix when some two-byte code has it as its high byte, so a code 0xFF45 makes
    // 0xFF a prefix.
    return std::any_of(std::begin(Layouts), std::end(Layouts),
                       [byte](const CommandLayout &layout) { return layout.code > 0xFF && (layout.code >> 8) == byte; });
}

ZelfaProperty passwordProperty(PasswordKind kind)
{
    // Only SysAdmin has its own property; Operator, TaxInspector and None all map to Password.
    return kind == PasswordKind::SysAdmin ? ZelfaProperty::SysAdminPassword : ZelfaProperty::Password;
}

bool endsInBytes(const CommandLayout &layout)
{
    // Only the last field is checked, since tailsComeLast makes that the only place a tail can be.
    return !layout.request.empty() && layout.request.back().encoding == E::ByteTail;
}

// Builds a request body from properties, or returns nullopt when any field cannot hold its value.
std::optional<QByteArray> encodeRequest(const CommandLayout &layout, int32_t password, const PropertyStore &props,
                                        const DeviceTables &tables, const QByteArray &madeTail)
{
    // A typed call sends a service command with its service data cleared.
    if (!layout.operation)
        return QByteArray(ServiceDataSize, '\0');
    const auto [fixedSize, tailSize] = requestSizes(layout);
    QByteArray body;
    body.reserve(fixedSize + tailSize);
    // The password's bits go as an unsigned 32-bit value, so a negative password keeps its bytes.
    if (layout.password != PasswordKind::None)
        appendUnsigned(body, static_cast<uint32_t>(password), PasswordSize);
    if (layout.selector)
        body.append(char(*layout.selector));
    for (const CommandField &field : layout.request) {
        // A non-empty madeTail takes the place of the ByteTail field's property value; one longer
        // than the field's room fails the whole request.
        if (field.encoding == E::ByteTail && !madeTail.isEmpty()) {
            if (madeTail.size() > field.size)
                return std::nullopt;
            body.append(madeTail);
            continue;
        }
        const bool fits = field.encoding == E::TableValue ? appendTableValue(body, field, props, tables)
                                                          : appendField(body, field, props);
        // One field with no place for its value drops the whole body: the caller gets nullopt,
        // never a partial request.
        if (!fits)
            return std::nullopt;
    }
    return body;
}

// Answer data has neither a password nor a selector, only the answer fields in order.
QByteArray encodeAnswer(const CommandLayout &layout, const PropertyStore &props)
{
    QByteArray data;
    for (const CommandField &field : layout.answer)
        // A value the field cannot hold is answered as zeros, as the register's counter would have wrapped.
        if (!appendField(data, field, props))
            data.append(field.size, '\0');
    return data;
}

int32_t decodeRequest(const CommandLayout &layout, const QByteArray &body, PropertyStore &props, const DeviceTables &tables)
{
    // The body must hold every fixed byte and at most the tail's room more. Attribute takes 5 to
    // 254 bytes, and a service command exactly four.
    const auto [fixedSize, tailSize] = requestSizes(layout);
    if (body.size() < fixedSize || body.size() > fixedSize + tailSize)
        return ResultCodes::WrongCommandLength;
    int offset = 0;
    if (layout.password != PasswordKind::None) {
        // The password is stored in its property before any field is checked.
        props.setValue(passwordProperty(layout.password),
                       QVariant::fromValue(static_cast<int32_t>(readUnsigned(body, 0, PasswordSize))));
        offset = PasswordSize;
    }
    // The selector byte must match this layout's selector, or the request is refused.
    if (layout.selector && static_cast<uint8_t>(body[offset++]) != *layout.selector)
        return ResultCodes::InvalidParameters;
    for (const CommandField &field : layout.request) {
        // A table value is always last, so its own result ends the decode.
        if (field.encoding == E::TableValue)
            return decodeTableValue(field, body, offset, props, tables);
        // The first bad field stops decoding, and the fields before it stay written.
        if (!decodeField(field, body, offset, props))
            return ResultCodes::InvalidParameters;
        // A tail's width is only its limit, but the tail comes last, so the offset is not used
        // again.
        offset += field.size;
    }
    return ResultCodes::Ok;
}

} // namespace CommandLayouts
