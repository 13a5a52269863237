/*
 * Tests for an emulated cash register, driven through the TZelfa driver object, covering the
 * fiscal storage life cycle, shift and receipt rules, cash and operation registers, settings
 * tables, the printed tape, raw byte exchange and the settings dialog. Each test makes an
 * EmulatorFixture and asks it for registers; registers made by one fixture share the same stored
 * device, so a second driver stands for another program or a restart and sees what the first left.
 * The helpers set driver properties and then call the operation, since every driver method reads
 * its inputs from properties set beforehand. Tests move the fixture's clock to reach rules that
 * depend on time.
 */
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/Tlv.h"
#include "driver/emulator/ui/fmuEmulatorProperties.h"
#include "driver/RNMUtils.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/DocumentText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/StoredDocuments.h"
#include "tests/support/TestEnvironment.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Sells one item in department 1 with tax 1 and returns the driver's result code, 0 on success; a
// sale with no receipt open starts one, and the test at 182 relies on it also opening the shift.
int32_t sell(TZelfa &driver, const QString &name, Currency price, double quantity)
{
    driver.put_StringForPrinting(name);
    driver.put_Price(price);
    driver.put_Quantity(quantity);
    driver.put_Department(1);
    driver.put_Tax1(1);
    return driver.Sale();
}

// Properties keep their values between calls, so the payment sums not used here are set to zero;
// otherwise a sum left by an earlier call would be counted as another payment.
void setPayments(TZelfa &driver, Currency cash, Currency card)
{
    driver.put_Summ1(cash);
    driver.put_Summ2(card);
    // Calls each setter through a member function pointer so the three unused payment types are
    // cleared by one loop.
    for (auto put : {&TZelfa::put_Summ3, &TZelfa::put_Summ4, &TZelfa::put_Summ16})
        (driver.*put)(Currency());
}

// The mode property is filled in only by the status query, so the query runs first; a failed query
// is a non-fatal expectation and the stale mode is still returned.
int32_t ecrMode(TZelfa &driver)
{
    EXPECT_EQ(driver.GetECRStatus(), 0);
    return driver.get_ECRMode();
}

// Returns the number in the first entry carrying the tag, decoded by Tlv::number.
uint64_t tagNumber(const std::vector<Tlv::Entry> &entries, uint16_t tag)
{
    for (const Tlv::Entry &e : entries)
        if (e.tag == tag)
            return Tlv::number(e.value);
    // A missing tag fails the test but returns 0 so the remaining checks still run and report.
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}

} // namespace

// The life of a register from registration to the closed fiscal mode, with a restart in the middle.
TEST(EmulatorModel, WholeStoryAgreesAtEveryStepAndSurvivesARestart)
{
    // One fixture for the whole story, so the later blocks reopen the same stored register.
    EmulatorFixture fixture;
    int32_t receiptDocument = 0;
    {
        // The first program, scoped so its driver is gone before the second block starts.
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(driver.FNGetStatus(), 0);
        // Life state 1 is the storage before registration; after it the state reads 3 and after
        // closing the fiscal mode 7.
        EXPECT_EQ(driver.get_FNLifeState(), 1);
        // Not registered yet: no receipts.
        EXPECT_EQ(sell(driver, QStringLiteral("Хлеб"), rub(50), 1), ResultCodes::FNWrongState);

        // Registration is the first fiscal document, so the document number becomes 1.
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        EXPECT_EQ(driver.get_DocumentNumber(), 1);
        // The sign is kept so that reading the registration back later can be compared with what
        // registration returned.
        const int32_t registrationSign = driver.get_FiscalSign();
        ASSERT_EQ(driver.FNGetStatus(), 0);
        EXPECT_EQ(driver.get_FNLifeState(), 3);
        // A second registration on a registered storage is refused with the wrong-state code.
        EXPECT_EQ(registerFiscalStorage(driver), ResultCodes::FNWrongState);
        ASSERT_EQ(driver.FNGetFiscalizationResult(), 0);
        EXPECT_EQ(driver.get_INN(), QLatin1String(TestINN));
        EXPECT_EQ(driver.get_FiscalSign(), registrationSign);

        // Mode 4 is a closed shift; opening one makes it mode 2 and writes document 2.
        EXPECT_EQ(ecrMode(driver), 4);
        ASSERT_EQ(driver.OpenSession(), 0);
        EXPECT_EQ(driver.get_DocumentNumber(), 2);
        EXPECT_EQ(ecrMode(driver), 2);
        // Opening an already open shift gives ShiftOpen rather than a new document.
        EXPECT_EQ(driver.OpenSession(), ResultCodes::ShiftOpen);

        ASSERT_EQ(sell(driver, QStringLiteral("Хлеб"), rub(50), 2), 0);
        // 89.90 × 1.5 = 134.85; with 2 × 50.00 from the line above the receipt totals 234.85.
        ASSERT_EQ(sell(driver, QStringLiteral("Молоко"), rub(89, 90), 1.5), 0); // 134.85
        // Mode 8 is an open receipt, in which shift reports and returns are refused with
        // ReceiptOpen.
        EXPECT_EQ(ecrMode(driver), 8);
        EXPECT_EQ(driver.get_ECRModeStatus(), 0);
        EXPECT_EQ(driver.PrintReportWithCleaning(), ResultCodes::ReceiptOpen);
        EXPECT_EQ(driver.ReturnSale(), ResultCodes::ReceiptOpen);
        // The subtotal comes back in Summ1, overwriting that property.
        ASSERT_EQ(driver.CheckSubTotal(), 0);
        EXPECT_EQ(driver.get_Summ1(), rub(234, 85));

        // A card payment of 300 alone exceeds the 234.85 total, and non-cash payments may not give
        // change.
        setPayments(driver, rub(100), rub(300));
        EXPECT_EQ(driver.CloseCheck(), ResultCodes::NonCashAboveTotal);
        // 100 + 100 = 200 is below 234.85, so the receipt cannot close.
        setPayments(driver, rub(100), rub(100));
        EXPECT_EQ(driver.CloseCheck(), ResultCodes::PaymentsBelowTotal);
        // Cash 200 plus card 100 is 300; the card part is under the total and the excess 300 −
        // 234.85 = 65.15 comes back as change.
        setPayments(driver, rub(200), rub(100));
        driver.put_DiscountOnCheck(0);
        ASSERT_EQ(driver.CloseCheck(), 0);
        EXPECT_EQ(driver.get_Change(), rub(65, 15));
        EXPECT_EQ(ecrMode(driver), 2);

        // Register 72 keeps cash net of change: 200 − 65.15 = 134.85, and register 98, the drawer,
        // holds the same amount.
        EXPECT_EQ(cashRegister(driver, 0), rub(234, 85));   // sales, department 1
        EXPECT_EQ(cashRegister(driver, 72), rub(134, 85));  // cash payments net of the change
        EXPECT_EQ(cashRegister(driver, 73), rub(100));      // second payment type
        EXPECT_EQ(cashRegister(driver, 98), rub(134, 85));  // cash kept in the drawer
        // Operation register 0 counted the one sale receipt.
        EXPECT_EQ(operationRegister(driver, 0), 1);
        // 256 is outside the register numbers, so both register queries refuse it.
        driver.put_RegisterNumber(256);
        EXPECT_EQ(driver.GetCashReg(), ResultCodes::InvalidParameters);
        EXPECT_EQ(driver.GetOperationReg(), ResultCodes::InvalidParameters);

        ASSERT_EQ(driver.FNGetStatus(), 0);
        // The receipt was document 3, after registration (1) and shift opening (2); the second
        // block looks it up by this number.
        receiptDocument = driver.get_DocumentNumber();
        EXPECT_EQ(receiptDocument, 3);
    }
    {
        // A second program (or a restart) sees the same device.
        TZelfa driver(fixture.createRegister());
        // A fresh driver on the same fixture still sees the open shift and the drawer contents.
        EXPECT_EQ(ecrMode(driver), 2);
        EXPECT_EQ(cashRegister(driver, 98), rub(134, 85));
        driver.put_DocumentNumber(receiptDocument);
        ASSERT_EQ(driver.FNFindDocument(), 0);
        EXPECT_EQ(driver.get_DocumentType(), 3);
        EXPECT_EQ(driver.get_OperationType(), 1);
        EXPECT_EQ(driver.get_Summ1(), rub(234, 85));

        // Reads the stored receipt's TLV: 1040 holds its document number and 1020, 1031 and 1081
        // the amounts in kopecks, 23485, 13485 and 10000.
        const auto tlv = readDocumentTlv(driver, receiptDocument);
        EXPECT_EQ(tagNumber(tlv, 1040), static_cast<uint64_t>(receiptDocument));
        EXPECT_EQ(tagNumber(tlv, 1020), 23485u);
        EXPECT_EQ(tagNumber(tlv, 1031), 13485u);
        EXPECT_EQ(tagNumber(tlv, 1081), 10000u);
        // One 1059 entry per sold line, two here.
        EXPECT_EQ(std::count_if(tlv.begin(), tlv.end(), [](const Tlv::Entry &e) { return e.tag == 1059; }), 2);

        // Reregistration is refused while the shift is open; closing it with the report writes
        // document 4 and returns mode 4.
        EXPECT_EQ(driver.FNBuildReregistrationReport(), ResultCodes::ShiftOpen);
        ASSERT_EQ(driver.PrintReportWithCleaning(), 0);
        EXPECT_EQ(ecrMode(driver), 4);
        // Closing the shift clears shift totals such as register 0 but keeps grand total 92 and
        // drawer 98.
        EXPECT_EQ(cashRegister(driver, 0), Currency());       // shift totals cleared
        EXPECT_EQ(cashRegister(driver, 92), rub(234, 85));    // the grand total stays
        EXPECT_EQ(cashRegister(driver, 98), rub(134, 85));    // and so does the drawer
        // A second close finds no open shift.
        EXPECT_EQ(driver.PrintReportWithCleaning(), ResultCodes::ShiftClosed);

        driver.put_RegistrationReasonCode(2);
        driver.put_INN(QLatin1String(TestINN));
        driver.put_KKTRegistrationNumber(validTestRNM());
        driver.put_TaxType(2);
        // Reregistration with these properties becomes document 5, the storage's second
        // registration record.
        ASSERT_EQ(driver.FNBuildReregistrationReport(), 0);
        EXPECT_EQ(driver.get_DocumentNumber(), 5);
        // Registration number 2 selects that second record, whose tax type and reason code read
        // back as set.
        driver.put_RegistrationNumber(2);
        ASSERT_EQ(driver.FNGetFiscalizationResultByNumber(), 0);
        EXPECT_EQ(driver.get_TaxType(), 2);
        EXPECT_EQ(driver.get_RegistrationReasonCode(), 2);

        // Closing the fiscal mode writes document 6 and moves the storage to life state 7, after
        // which no shift can open.
        ASSERT_EQ(driver.FNCloseFiscalMode(), 0);
        EXPECT_EQ(driver.get_DocumentNumber(), 6);
        ASSERT_EQ(driver.FNGetStatus(), 0);
        EXPECT_EQ(driver.get_FNLifeState(), 7);
        EXPECT_EQ(driver.OpenSession(), ResultCodes::FNWrongState);
        ASSERT_EQ(driver.FNGetUnconfirmedDocCount(), 0);
        // Six documents written, all still counted as unconfirmed.
        EXPECT_EQ(driver.get_DocumentCount(), 6);
    }
    // A register made after both drivers are gone still reads the closed state and the last
    // document number.
    TZelfa restarted(fixture.createRegister());
    ASSERT_EQ(restarted.FNGetStatus(), 0);
    EXPECT_EQ(restarted.get_FNLifeState(), 7);
    EXPECT_EQ(restarted.get_DocumentNumber(), 6);
}

TEST(EmulatorModel, ShiftOver24HoursRefusesSalesUntilClosed)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    // No shift is open after registration; the sale opens it before starting the receipt.
    ASSERT_EQ(sell(driver, QStringLiteral("Товар"), rub(10), 1), 0); // opens the shift on the way
    setPayments(driver, rub(10), Currency());
    ASSERT_EQ(driver.CloseCheck(), 0);
    // Moving the fixture's clock a full day past the shift start ages the shift beyond its 24
    // hours.
    fixture.clock = fixture.clock.addSecs(24 * 3600);
    // Mode 3 is an open shift that ran out, with the description text checked below.
    EXPECT_EQ(ecrMode(driver), 3);
    EXPECT_EQ(driver.get_ECRModeDescription(), QStringLiteral("Открытая смена, 24 часа кончились"));
    EXPECT_EQ(sell(driver, QStringLiteral("Товар"), rub(10), 1), ResultCodes::ShiftOver24Hours);
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Смена превысила 24 часа"));
    // Closing the over-long shift with the report lets sales start again in a new shift.
    ASSERT_EQ(driver.PrintReportWithCleaning(), 0);
    EXPECT_EQ(sell(driver, QStringLiteral("Товар"), rub(10), 1), 0);
}

TEST(EmulatorModel, WrongStateAndBadValuesGiveRegisterErrors)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    // With no receipt open, closing or cancelling one is refused as not in mode.
    EXPECT_EQ(driver.CloseCheck(), ResultCodes::NotInMode);
    EXPECT_EQ(driver.CancelCheck(), ResultCodes::NotInMode);
    // A negative quantity is an invalid parameter.
    EXPECT_EQ(sell(driver, QStringLiteral("Товар"), rub(10), -1), ResultCodes::InvalidParameters);
    // Department 17 is refused; the quantity is reset to 1 so only the department is wrong.
    driver.put_Department(17);
    driver.put_Quantity(1);
    EXPECT_EQ(driver.Sale(), ResultCodes::InvalidParameters);
    // The drawer is empty, so taking out 5 fails until the same 5 is paid in first.
    driver.put_Summ1(rub(5));
    EXPECT_EQ(driver.CashOutcome(), ResultCodes::NotEnoughCash);
    ASSERT_EQ(driver.CashIncome(), 0);
    ASSERT_EQ(driver.CashOutcome(), 0);

    ASSERT_EQ(sell(driver, QStringLiteral("Товар"), rub(10), 1), 0);
    driver.put_CheckType(1);
    // A receipt is already open from the sale above, so opening another or paying in cash is
    // refused.
    EXPECT_EQ(driver.OpenCheck(), ResultCodes::ReceiptOpen);
    EXPECT_EQ(driver.CashIncome(), ResultCodes::ReceiptOpen);
    driver.put_Summ1(rub(11));
    // A discount of 11 on a 10 receipt is refused as a wrong operation.
    EXPECT_EQ(driver.Discount(), ResultCodes::WrongOperation);
    ASSERT_EQ(driver.CancelCheck(), 0);
    // Operation register 6 went to 1 after the cancellation, and the mode returns to an open
    // shift.
    EXPECT_EQ(operationRegister(driver, 6), 1);
    EXPECT_EQ(ecrMode(driver), 2);
}

TEST(EmulatorModel, FnReceiptWithTagsAndRounding)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    driver.put_CheckType(1);
    driver.put_Price(rub(10, 50));
    driver.put_Quantity(1);
    driver.put_Department(1);
    // With Summ1 disabled the register computes the line amount itself from price and quantity.
    driver.put_Summ1Enabled(false);
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    ASSERT_EQ(driver.FNOperation(), 0);
    // FNSendTagOperation binds tag 1191 to the last item; FNSendTag below adds 1008 to the whole
    // document.
    driver.put_TagNumber(1191);
    driver.put_TagType(7);
    driver.put_TagValueStr(QStringLiteral("доп"));
    ASSERT_EQ(driver.FNSendTagOperation(), 0);
    driver.put_TagNumber(1008);
    driver.put_TagValueStr(QStringLiteral("a@b.ru"));
    ASSERT_EQ(driver.FNSendTag(), 0);
    setPayments(driver, rub(10), Currency());
    // Cash 10.00 pays a 10.50 receipt only with the 50 kopecks of rounding, so the stored total
    // (1020) is 1000 and there is no change.
    driver.put_RoundingSumm(50);
    ASSERT_EQ(driver.FNCloseCheckEx(), 0);
    EXPECT_EQ(driver.get_Change(), Currency());
    const int32_t number = driver.get_DocumentNumber();
    const auto tlv = readDocumentTlv(driver, number);
    EXPECT_EQ(tagNumber(tlv, 1020), 1000u);
    const auto email = std::find_if(tlv.begin(), tlv.end(), [](const Tlv::Entry &e) { return e.tag == 1008; });
    ASSERT_NE(email, tlv.end());
    EXPECT_EQ(Tlv::decodeText(email->value), QStringLiteral("a@b.ru"));
    const auto item = std::find_if(tlv.begin(), tlv.end(), [](const Tlv::Entry &e) { return e.tag == 1059; });
    ASSERT_NE(item, tlv.end());
    const auto members = Tlv::parse(item->value);
    // The item tag sent last appears last among the item's structure members.
    EXPECT_EQ(members.back().tag, 1191);

    driver.put_RequestDocumentType(0);
    // With tag numbers shown, each line of the document text carries its tag in parentheses, as
    // the check below expects.
    driver.put_ShowTagNumber(true);
    driver.put_DocumentNumber(number);
    ASSERT_EQ(driver.FNGetDocumentAsString(), 0);
    EXPECT_TRUE(driver.get_StringForPrinting().contains(QStringLiteral("(1008): a@b.ru")));
}

// Only the table-structure query writes the row and field counts; reads and field queries leave them.
TEST(EmulatorModel, TableStructureQueryAloneWritesTheCounts)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // Table 18 reports one row and 22 fields; only this structure query writes those counts.
    driver.put_TableNumber(18);
    ASSERT_EQ(driver.GetTableStruct(), 0);
    EXPECT_EQ(driver.get_RowNumber(), 1);
    EXPECT_EQ(driver.get_FieldNumber(), 22);

    driver.put_RowNumber(1);
    driver.put_FieldNumber(8);
    // A field structure query fills type and size but leaves row and field numbers as set, and so
    // does the read after it.
    ASSERT_EQ(driver.GetFieldStruct(), 0);
    EXPECT_TRUE(driver.get_FieldType());
    EXPECT_EQ(driver.get_FieldSize(), 64);
    EXPECT_EQ(driver.get_FieldNumber(), 8);
    EXPECT_EQ(driver.get_RowNumber(), 1);
    ASSERT_EQ(driver.ReadTable(), 0);
    EXPECT_EQ(driver.get_ValueOfFieldString(), QStringLiteral("Администратор"));
    EXPECT_EQ(driver.get_FieldNumber(), 8);

    // Row 30 of table 2 is accepted and kept; the field there is numeric with a maximum of
    // 99999999.
    driver.put_TableNumber(2);
    driver.put_RowNumber(30);
    driver.put_FieldNumber(1);
    ASSERT_EQ(driver.GetFieldStruct(), 0);
    EXPECT_EQ(driver.get_RowNumber(), 30);
    EXPECT_FALSE(driver.get_FieldType());
    EXPECT_EQ(driver.get_MAXValueOfField(), 99999999);
}

TEST(EmulatorModel, TableReadsAndWritesCheckTheirValues)
{
    // One table write: which value property to set, and the expected result code.
    struct Case
    {
        int table, row, field;
        std::optional<int32_t> integer;
        std::optional<QString> text;
        int32_t expected;
    };
    const Case cases[] = {
        {17, 1, 17, 3, {}, 0},
        {17, 1, 17, 5, {}, ResultCodes::InvalidParameters},      // above the field's range
        {19, 1, 2, {}, QStringLiteral("7790"), 0},              // a number field written as text
        {19, 1, 2, {}, QStringLiteral("70000"), ResultCodes::InvalidParameters},
        {18, 1, 12, {}, QStringLiteral("1234567890123"), ResultCodes::InvalidParameters}, // too long
        {18, 1, 12, {}, QStringLiteral("7704358518"), 0},
        {99, 1, 1, 1, {}, ResultCodes::TableNotDefined},
        {18, 1, 99, 1, {}, ResultCodes::TableNotDefined},
        {18, 2, 1, 1, {}, ResultCodes::TableNotDefined},
    };
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1.%2.%3").arg(c.table).arg(c.row).arg(c.field).toStdString());
        driver.put_TableNumber(c.table);
        driver.put_RowNumber(c.row);
        driver.put_FieldNumber(c.field);
        // Only the value the case gives is set; the other property keeps what the previous case
        // left.
        if (c.integer)
            driver.put_ValueOfFieldInteger(*c.integer);
        if (c.text)
            driver.put_ValueOfFieldString(*c.text);
        EXPECT_EQ(driver.WriteTable(), c.expected);
        // A refused write is not read back, so its value is never compared.
        if (c.expected != 0)
            continue;
        ASSERT_EQ(driver.ReadTable(), 0);
        if (c.integer) {
            EXPECT_EQ(driver.get_ValueOfFieldInteger(), *c.integer);
            // A number field reads back the same value through both the integer and the string
            // property.
            EXPECT_EQ(driver.get_ValueOfFieldString(), QString::number(*c.integer));
        } else {
            EXPECT_EQ(driver.get_ValueOfFieldString(), *c.text);
        }
    }
    // A new register from the fixture reads the 7790 written as text in an earlier case, so table
    // writes are stored.
    TZelfa restarted(fixture.createRegister());
    restarted.put_TableNumber(19);
    restarted.put_RowNumber(1);
    restarted.put_FieldNumber(2);
    ASSERT_EQ(restarted.ReadTable(), 0);
    EXPECT_EQ(restarted.get_ValueOfFieldInteger(), 7790);
}

TEST(EmulatorModel, TapeRecordsPrintingInOrderAndFontsHaveMetrics)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    driver.put_StringForPrinting(QStringLiteral("Строка"));
    ASSERT_EQ(driver.PrintString(), 0);
    driver.put_FontType(3);
    // The tape keeps each printed line with its font, so font 3 shows up as a separate entry.
    ASSERT_EQ(driver.PrintStringWithFont(), 0);
    driver.put_StringQuantity(2);
    ASSERT_EQ(driver.FeedDocument(), 0);
    driver.put_CutType(false);
    ASSERT_EQ(driver.CutCheck(), 0);
    driver.put_FontType(9);
    // Font 9 is refused, and a refused print adds nothing to the tape.
    EXPECT_EQ(driver.PrintStringWithFont(), ResultCodes::InvalidParameters);

    // Each entry: kind, font, a count (1 for a line, 2 for the feed) and the text.
    const std::vector<TapeEntry> expected = {{TapeEntry::Kind::Text, 1, 1, QStringLiteral("Строка")},
                                             {TapeEntry::Kind::Text, 3, 1, QStringLiteral("Строка")},
                                             {TapeEntry::Kind::Feed, 0, 2, {}},
                                             {TapeEntry::Kind::Cut, 0, 0, {}}};
    // A second register from the fixture sees the same tape, so the tape belongs to the stored
    // device.
    EXPECT_EQ(fixture.createRegister()->tapeEntries(), expected);

    driver.put_FontType(1);
    ASSERT_EQ(driver.GetFontMetrics(), 0);
    // Font 1 fits 48 characters across the print width.
    EXPECT_EQ(driver.get_PrintWidth() / driver.get_CharWidth(), 48);
    driver.put_FontType(7);
    ASSERT_EQ(driver.GetFontMetrics(), 0);
    // Font 7 answers with a character width of 0.
    EXPECT_EQ(driver.get_CharWidth(), 0);

    // A factory reset empties the tape.
    device->resetToFactory();
    EXPECT_TRUE(device->tapeEntries().empty());
}

TEST(EmulatorModel, ModelParametersCoverTheCapabilityTable)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // Each listed parameter number must be readable without error.
    const int32_t numbers[] = {1, 10, 24, 28, 32, 35, 53, 55, 57, 71, 72, 73, 75};
    for (int32_t number : numbers) {
        driver.put_ModelParamNumber(number);
        EXPECT_EQ(driver.ReadModelParamValue(), 0) << number;
    }
    driver.put_ModelParamNumber(72);
    ASSERT_EQ(driver.ReadModelParamValue(), 0);
    // Parameter 72 reads 18.
    EXPECT_EQ(driver.get_ModelParamValue().toInt(), 18);
}

TEST(EmulatorModel, ExchangeBytesAnswersInHex)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // Hex conversion: bytes go in and come out as space-separated hex pairs.
    driver.put_BinaryConversion(1);
    driver.put_TransferBytes(QStringLiteral("10 1E 00 00 00"));
    ASSERT_EQ(driver.ExchangeBytes(), 0);
    EXPECT_EQ(driver.get_TransferBytes(), QStringLiteral("10 00 04 00")) << "the short status: mode 4, the shift closed";
    driver.put_TransferBytes(QStringLiteral("FE E9 1E 00 00 00"));
    // An unsupported command gives NotSupported and echoes its command bytes followed by an error
    // byte.
    EXPECT_EQ(driver.ExchangeBytes(), ResultCodes::NotSupported);
    EXPECT_EQ(driver.get_TransferBytes(), QStringLiteral("FE E9 37"));
}

TEST(EmulatorModel, SettingsDialogShowsTheTape)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    driver.put_StringForPrinting(QStringLiteral("Напечатано"));
    ASSERT_EQ(driver.PrintString(), 0);
    TfmEmulatorProperties dialog(*device);
    const auto *tape = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memTape"));
    ASSERT_NE(tape, nullptr);
    // The dialog shows each tape line prefixed with its font in brackets.
    EXPECT_EQ(tape->toPlainText(), QStringLiteral("[1] Напечатано"));
}

TEST(EmulatorModel, SettingsDialogOpensWideEnoughForAWholeTapeLine)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    // A line as wide as the paper.
    driver.put_StringForPrinting(QString(48, QLatin1Char('W')));
    ASSERT_EQ(driver.PrintString(), 0);
    TfmEmulatorProperties dialog(*device);
    auto *tape = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memTape"));
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(tape->toPlainText().startsWith(QStringLiteral("[1] WWW"))) << tape->toPlainText().toStdString();
    // The tape tab is brought forward so its editor is laid out and sized when the dialog shows.
    dialog.findChild<QTabWidget *>()->setCurrentWidget(tape->parentWidget());
    dialog.show();
    // Processes the pending show and layout events so the scroll bar and viewport have real sizes.
    QCoreApplication::processEvents();
    // No horizontal scroll range means the whole 48-character line is visible.
    EXPECT_EQ(tape->horizontalScrollBar()->maximum(), 0) << "the default size cuts the line";
    // The editor is at least ten lines tall.
    EXPECT_GE(tape->viewport()->height(), 10 * tape->fontMetrics().lineSpacing());
}

// The settings dialog fits a new fiscal storage only in place of a closed one, and says which it fitted.
TEST(EmulatorModel, SettingsDialogFitsANewFiscalStorageOnlyForAClosedOne)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TfmEmulatorProperties dialog(*device);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnReplaceFN"));
    ASSERT_NE(button, nullptr);
    // Clicking opens a modal message box and blocks until it closes; the zero-delay timer runs
    // inside the box's event loop, copies its text and accepts it. If no box appears the returned
    // text is empty.
    const auto clickAndRead = [&] {
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        button->click();
        return shown;
    };
    const QString oldSerial = device->model().fiscal.serial();

    // The storage is not closed yet, so the dialog refuses and the serial stays.
    EXPECT_EQ(clickAndRead(), QStringLiteral("Новый ФН можно установить только после закрытия архива ФН."));
    EXPECT_EQ(device->model().fiscal.serial(), oldSerial);

    // The new life state is saved to the store so the dialog, which works on the stored model,
    // sees a closed storage.
    device->model().fiscal.setLifeState(FiscalStorage::PostFiscalMode);
    device->model().save();
    const QString shown = clickAndRead();
    const QString newSerial = device->model().fiscal.serial();
    EXPECT_NE(newSerial, oldSerial);
    EXPECT_EQ(shown, QStringLiteral("Установлен новый ФН: %1").arg(newSerial));
    // The fitted storage is unregistered, and the driver reads its new serial.
    EXPECT_EQ(device->model().fiscal.lifeState(), FiscalStorage::ReadyForFiscalization);
    TZelfa driver(device);
    ASSERT_EQ(driver.FNGetSerial(), 0);
    EXPECT_EQ(driver.get_SerialNumber(), newSerial);
}

// The settings dialog asks before a factory reset, through the programs' prompts, and resets only on OK.
TEST(EmulatorModel, SettingsDialogResetsToFactoryOnlyWhenTheWarningIsAccepted)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    device->model().fiscal.setLifeState(FiscalStorage::PostFiscalMode);
    device->model().save();
    TfmEmulatorProperties dialog(*device);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnReset"));
    ASSERT_NE(button, nullptr);
    // Scripted prompts answer the dialog's question instead of a user: no first, yes second.
    ScriptedPrompts prompts;

    prompts.answerQuestion(false);
    button->click();
    // Declined, so nothing is reset.
    EXPECT_EQ(device->model().fiscal.lifeState(), FiscalStorage::PostFiscalMode);

    prompts.answerQuestion(true);
    button->click();
    EXPECT_EQ(device->model().fiscal.lifeState(), FiscalStorage::ReadyForFiscalization);
    // Both clicks asked; the first question had OK/Cancel buttons and a warning icon, and no error
    // was shown.
    ASSERT_EQ(prompts.questions().size(), 2);
    EXPECT_TRUE(prompts.shown().first().okCancel);
    EXPECT_TRUE(prompts.shown().first().warning);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// "OK" in the settings dialog, opened by the driver's ShowProperties as the workbench and the wizard open it,
// keeps the chosen model and settings: another program reads them back.
TEST(EmulatorModel, SettingsDialogOKThroughTheDriverKeepsTheModelAndSettings)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    // Makes ShowProperties open the emulator's own settings dialog for the length of the test.
    const InstalledEmulatorDialogs dialogs;
    constexpr int32_t Timeout = 250;
    bool edited = false;
    // When the dialog opens, it is set to the legacy model and this timeout, then accepted, and
    // edited records that this happened.
    EditSettingsDialogOnceOpen(QStringLiteral("ККТ с ФП и ЭКЛЗ (эмулятор)"), Timeout, edited);

    ASSERT_EQ(driver.ShowProperties(), 0) << driver.get_ResultCodeDescription().toStdString();
    ASSERT_TRUE(edited) << "the settings dialog did not open with its model and timeout";
    // The chosen model is kept by this register and by one created afterwards, which reads the
    // timeout too.
    EXPECT_EQ(device->profile().key, ModelProfile::legacy().key);
    const auto otherProgram = fixture.createRegister();
    EXPECT_EQ(otherProgram->profile().key, ModelProfile::legacy().key);
    TZelfa otherDriver(otherProgram);
    EXPECT_EQ(otherDriver.get_Timeout(), Timeout);
    EXPECT_EQ(otherDriver.GetECRStatus(), 0) << "the legacy register answers";
    // The legacy model answers status queries and reports an EKLZ.
    EXPECT_TRUE(otherDriver.get_EKLZIsPresent());
}

// "OK" with a receipt open, whichever program opened it, keeps the model, says why and saves the other
// settings; the receipt then closes in the model it was opened in. With none open the model changes.
TEST(EmulatorModel, SettingsDialogOKKeepsTheModelUnderAnOpenReceipt)
{
    // The same dialog edit runs with a receipt opened by this program, by another program, and
    // with none.
    enum class OpenedBy { Nobody, ThisProgram, AnotherProgram };
    for (const OpenedBy openedBy : {OpenedBy::ThisProgram, OpenedBy::AnotherProgram, OpenedBy::Nobody}) {
        SCOPED_TRACE(static_cast<int>(openedBy));
        EmulatorFixture fixture;
        auto device = fixture.createRegister();
        TZelfa driver(device);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        // For another program the sale goes through a separate register on the same fixture;
        // otherwise through this one.
        TZelfa seller(openedBy == OpenedBy::AnotherProgram ? fixture.createRegister() : device);
        if (openedBy != OpenedBy::Nobody) {
            ASSERT_EQ(sell(seller, QStringLiteral("Хлеб"), rub(50), 1), 0);
        }
        const InstalledEmulatorDialogs dialogs;
        ScriptedPrompts prompts;
        constexpr int32_t Timeout = 250;
        bool edited = false;
        EditSettingsDialogOnceOpen(QStringLiteral("ККТ с ФП и ЭКЛЗ (эмулятор)"), Timeout, edited);

        ASSERT_EQ(driver.ShowProperties(), 0) << driver.get_ResultCodeDescription().toStdString();
        ASSERT_TRUE(edited) << "the settings dialog did not open with its model and timeout";
        // Reads the saved settings through a third register made after the dialog closed.
        TZelfa reader(fixture.createRegister());
        EXPECT_EQ(reader.get_Timeout(), Timeout);
        // Nothing was open, so the model change is taken and no prompt is shown.
        if (openedBy == OpenedBy::Nobody) {
            EXPECT_EQ(device->profile().key, ModelProfile::legacy().key);
            EXPECT_EQ(fixture.createRegister()->profile().key, ModelProfile::legacy().key);
            EXPECT_TRUE(prompts.shown().isEmpty());
            continue;
        }
        // Exactly one warning, saying why the model stayed while the other settings were kept.
        EXPECT_EQ(prompts.texts(TPromptKind::Warning),
                  QStringList{QStringLiteral("Модель ККТ не изменена: на ККТ открыт чек или документ. Закройте или "
                                             "отмените его, затем смените модель. Остальные настройки сохранены.")});
        // The register and a fresh one both keep the current model.
        EXPECT_EQ(device->profile().key, ModelProfile::current().key);
        EXPECT_EQ(fixture.createRegister()->profile().key, ModelProfile::current().key);

        // The receipt closes as the fiscal storage's document it was begun as.
        ASSERT_EQ(reader.FNGetStatus(), 0);
        // The document number before closing, so closing can be shown to add one fiscal document.
        const int32_t lastDocument = reader.get_DocumentNumber();
        setPayments(seller, rub(50), Currency());
        ASSERT_EQ(seller.CloseCheck(), 0) << seller.get_ResultCodeDescription().toStdString();
        EXPECT_EQ(ecrMode(reader), 2);
        ASSERT_EQ(reader.FNGetStatus(), 0);
        EXPECT_EQ(reader.get_DocumentNumber(), lastDocument + 1);
        // Operation register 0 counts the closed sale receipt.
        EXPECT_EQ(operationRegister(reader, 0), 1);
    }
}

// Whatever document is open on the register, of either model, the model stays until it is closed or
// cancelled; an open shift alone does not hold it.
TEST(EmulatorModel, TheModelStaysWhileAnyDocumentIsOpen)
{
    // One kind of open document: the model it starts under, the call opening it and the call
    // ending it.
    struct Case
    {
        const char *document;
        const ModelProfile &from;
        std::function<int32_t(TZelfa &)> open;
        std::function<int32_t(TZelfa &)> end;
    };
    const auto sale = [](TZelfa &d) { return sell(d, QStringLiteral("Хлеб"), rub(50), 1); };
    // Every receipt case ends with the administrator's receipt cancellation.
    const auto cancel = [](TZelfa &d) { return d.SysAdminCancelCheck(); };
    const Case cases[] = {
        {"sale receipt", ModelProfile::current(), sale, cancel},
        {"return receipt", ModelProfile::current(),
         [](TZelfa &d) {
             d.put_Price(rub(50));
             d.put_Quantity(1);
             d.put_Department(1);
             return d.ReturnSale();
         },
         cancel},
        {"correction receipt", ModelProfile::current(),
         [](TZelfa &d) {
             d.put_CheckType(0);
             return d.FNOpenCheckCorrection();
         },
         cancel},
        {"non-fiscal document", ModelProfile::current(), [](TZelfa &d) { return d.OpenNonfiscalDocument(); },
         [](TZelfa &d) { return d.CloseNonFiscalDocument(); }},
        {"storage document begun", ModelProfile::current(), [](TZelfa &d) { return d.FNBeginCorrectionReceipt(); },
         [](TZelfa &d) { return d.FNCancelDocument(); }},
        {"legacy sale receipt", ModelProfile::legacy(), sale, cancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.document);
        EmulatorFixture fixture;
        auto device = fixture.createRegister();
        TZelfa driver(device);
        // A model with fiscal storage is registered first; the legacy model is switched to
        // directly.
        if (c.from.hasFiscalStorage()) {
            ASSERT_EQ(registerFiscalStorage(driver), 0);
        } else {
            ASSERT_TRUE(device->setProfile(c.from));
        }
        // A shift is opened first, and it stays open through the final model change, showing it
        // alone does not block one.
        ASSERT_EQ(driver.OpenSession(), 0);
        // The model to try switching to: the other of the two.
        const ModelProfile &other = c.from.hasFiscalStorage() ? ModelProfile::legacy() : ModelProfile::current();
        TZelfa otherProgram(fixture.createRegister());
        // The document is opened by another program, so the block comes from the stored device,
        // not this driver.
        ASSERT_EQ(c.open(otherProgram), 0) << otherProgram.get_ResultCodeDescription().toStdString();

        // While it is open the switch is refused and both this and a fresh register keep the
        // starting model.
        EXPECT_FALSE(device->setProfile(other));
        EXPECT_EQ(device->profile().key, c.from.key);
        EXPECT_EQ(fixture.createRegister()->profile().key, c.from.key);

        ASSERT_EQ(c.end(otherProgram), 0) << otherProgram.get_ResultCodeDescription().toStdString();
        // Once closed or cancelled, the switch goes through with the shift still open.
        EXPECT_TRUE(device->setProfile(other));
        EXPECT_EQ(fixture.createRegister()->profile().key, other.key);
    }
}

TEST(EmulatorModel, DocumentTextIndentsStructuresAndBoundsTheirDepth)
{
    FiscalDocument document;
    document.number = 7;
    document.type = 3;
    // A byte tag and a 1059 structure holding a text and a byte tag.
    document.tlv = Tlv::byte(1054, 1) + Tlv::encode(1059, Tlv::text(1030, QStringLiteral("Чай")) + Tlv::byte(1214, 4));
    // Lines are joined by CRLF after a header, and structure members are indented two spaces per
    // level.
    EXPECT_EQ(documentText(document, false), QStringLiteral("Документ №7, тип 3\r\n1054: 1\r\n1059:\r\n  1030: Чай\r\n  1214: 4"));
    EXPECT_EQ(documentText(document, true), QStringLiteral("Документ №7, тип 3\r\n(1054): 1\r\n(1059):\r\n  (1030): Чай\r\n  (1214): 4"));

    // A structure nested far deeper than any document nests: shown as far as the bound, then as a value.
    QByteArray nested = Tlv::byte(1214, 4);
    // 5000 nested structures around one byte tag.
    for (int level = 0; level < 5000; ++level)
        nested = Tlv::encode(1059, nested);
    document.tlv = nested;
    const QStringList lines = documentText(document, false).split(QStringLiteral("\r\n"));
    // The header plus nine lines: eight structure levels are opened and the ninth is not.
    ASSERT_EQ(lines.size(), 1 + 9);
    EXPECT_EQ(lines.at(8), QString(14, QLatin1Char(' ')) + QStringLiteral("1059:"));
    // The ninth 1059, 16 spaces in, is printed as a value on one line instead of being opened
    // further.
    EXPECT_TRUE(lines.at(9).startsWith(QString(16, QLatin1Char(' ')) + QStringLiteral("1059: "))) << lines.at(9).toStdString();
}

// The names the store checks a file for are the tables a new file gets.
TEST(DeviceModelLayout, TheTableNamesAreTheTablesANewFileGets)
{
    QStringList made;
    // Names of the tables a new file is built with.
    for (const DeviceModel::LayoutTable &table : DeviceModel::layoutTables())
        made << table.name;
    QStringList named;
    // Names the store checks a file for.
    for (const char *table : DeviceModel::LayoutTables)
        named << QString::fromLatin1(table);
    // Both lists are sorted so only their contents are compared, not their order.
    made.sort();
    named.sort();
    EXPECT_EQ(named, made);
}
