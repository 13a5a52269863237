/*
 * Checks that the request bytes of a typed driver call, sent raw, give the same result and answer
 * bytes as the typed call. Two emulated registers are kept in the same state. Each TypedCall runs
 * typed on one TZelfa, frameBody cuts the request body out of its ECRInput, and sendRaw sends that
 * body through ExchangeBytes on the other TZelfa. The raw side's result, TransferBytes, frames and
 * untouched input properties are then compared. Both registers go through the same rows in the
 * same order, so each row inherits the state left by the previous rows and the order of rows
 * matters. Other tests send hand-made frames to pin down length, password and parameter errors,
 * the codes each model profile serves, and refusals before sending.
 */
#include "driver/CommandCodes.h"
#include "driver/HexConversion.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/CommandLayouts.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>
#include <set>
#include <span>

#include <gtest/gtest.h>

namespace {

// The tests pass space-separated upper-case hex text with BinaryConversion set to 1. The return is
// ExchangeBytes' result code, and the answer body appears in TransferBytes in the same hex form.
int32_t sendRaw(TZelfa &driver, const QString &bytes)
{
    driver.put_BinaryConversion(1);
    driver.put_TransferBytes(bytes);
    return driver.ExchangeBytes();
}

// The body of a frame shown in ECRInput or ECROutput (STX, length, body, check byte), as hex text.
QString frameBody(const QString &frameHex)
{
    // Worked example: frame "02 05 13 1E 00 00 00 xx" has length byte 5, so mid(2, 5) yields "13
    // 1E 00 00 00". The length byte is read as unsigned so that values above 7Fh stay positive. A
    // frame under three bytes gives an empty string, which the replay treats as nothing sent.
    const QByteArray frame = QByteArray::fromHex(frameHex.toLatin1());
    if (frame.size() < 3)
        return {};
    return QString::fromLatin1(frame.mid(2, static_cast<uint8_t>(frame[1])).toHex(' ').toUpper());
}

// setUp sets only driver properties and runs only on the typed side; the raw side receives nothing
// but the bytes that call produced.
struct TypedCall
{
    const char *name;
    std::function<void(TZelfa &)> setUp;
    std::function<int32_t(TZelfa &)> call;
};

// Two registers in the same state: one takes the typed call, the other the bytes that call sent.
class CommandProtocol : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so each fixture exists before its register is
    // created and each register exists before the TZelfa built on it.
    EmulatorFixture typedFixture;
    EmulatorFixture rawFixture;
    std::shared_ptr<EmulatedRegister> typedDevice = typedFixture.createRegister();
    std::shared_ptr<EmulatedRegister> rawDevice = rawFixture.createRegister();
    TZelfa typed{typedDevice};
    TZelfa raw{rawDevice};

    void expectScanListAndServedCodesCoverEveryCode(const ModelProfile &profile);

    // Both registers must change together, or a replay would compare answers from two different
    // models.
    void useProfile(const ModelProfile &profile)
    {
        typedDevice->setProfile(profile);
        rawDevice->setProfile(profile);
    }

    // Each call runs typed on one register, then its request bytes run raw on the other.
    void expectRawReplaysGiveTheTypedAnswers(std::span<const TypedCall> calls)
    {
        // Password 30 is set again before every row because a setUp such as "Beep, wrong password"
        // sets 0, and that would otherwise carry into the next row.
        for (const TypedCall &call : calls) {
            typed.put_Password(30);
            call.setUp(typed);
            const int32_t typedResult = call.call(typed);
            // Both frames are read after the call, so a setUp that exchanges its own frame does
            // not affect what is compared. The assertion returns from this helper only, ending the
            // remaining rows when a call sent nothing.
            const QString request = frameBody(typed.get_ECRInput());
            const QString answer = frameBody(typed.get_ECROutput());
            ASSERT_FALSE(request.isEmpty()) << call.name;

            // The raw side's own inputs hold values the register refuses: only the bytes may decide, and they
            // must leave these as they were.
            raw.put_Password(30);
            raw.put_RegisterNumber(9999);
            raw.put_StringQuantity(0);
            raw.put_DrawerNumber(7);
            raw.put_FontType(99);
            // The request is printed with the failure so the exact bytes can be replayed by hand.
            EXPECT_EQ(sendRaw(raw, request), typedResult) << call.name << ": " << request.toStdString();
            // The typed answer goes through frameBody and the raw answer comes from TransferBytes,
            // so both must use the same hex formatting: spaced, upper case.
            EXPECT_EQ(raw.get_TransferBytes(), answer) << call.name;
            // The raw driver records its own frames as well, and their bodies must equal the typed
            // ones.
            EXPECT_EQ(frameBody(raw.get_ECRInput()), request) << call.name;
            EXPECT_EQ(frameBody(raw.get_ECROutput()), answer) << call.name;
            EXPECT_EQ(raw.get_RegisterNumber(), 9999) << call.name;
            EXPECT_EQ(raw.get_StringQuantity(), 0) << call.name;
            EXPECT_EQ(raw.get_DrawerNumber(), 7) << call.name;
            EXPECT_EQ(raw.get_FontType(), 99) << call.name;
        }
    }
};

} // namespace

// The bytes a typed call shows under "Передано:", sent raw from the same state, give that call's result and
// answer bytes; the driver's own input properties stay as they were.
TEST_F(CommandProtocol, TypedRequestBytesSentRawGiveTheTypedAnswer)
{
    // Properties stick on the typed driver between rows, so a row sets only what changes.
    // "PrintStringWithFont, no such font" keeps the ribbons set by the row before it, and
    // "ReadWare" reads ware 12 written by "UpdateWare". Rows that end in an error compare the
    // register's error answer exactly as a success is compared.
    const TypedCall calls[] = {
        {"Beep", [](TZelfa &) {}, [](TZelfa &d) { return d.Beep(); }},
        {"Beep, wrong password", [](TZelfa &d) { d.put_Password(0); }, [](TZelfa &d) { return d.Beep(); }},
        {"GetShortECRStatus", [](TZelfa &) {}, [](TZelfa &d) { return d.GetShortECRStatus(); }},
        {"GetECRStatus", [](TZelfa &) {}, [](TZelfa &d) { return d.GetECRStatus(); }},
        {"GetCashReg", [](TZelfa &d) { d.put_RegisterNumber(5); }, [](TZelfa &d) { return d.GetCashReg(); }},
        {"GetCashReg, no such register", [](TZelfa &d) { d.put_RegisterNumber(250); }, [](TZelfa &d) { return d.GetCashReg(); }},
        {"GetCashRegEx", [](TZelfa &d) { d.put_RegisterNumber(4100); }, [](TZelfa &d) { return d.GetCashRegEx(); }},
        {"GetOperationReg", [](TZelfa &d) { d.put_RegisterNumber(3); }, [](TZelfa &d) { return d.GetOperationReg(); }},
        {"FeedDocument", [](TZelfa &d) { d.put_StringQuantity(2); }, [](TZelfa &d) { return d.FeedDocument(); }},
        {"FeedDocument, no lines", [](TZelfa &d) { d.put_StringQuantity(0); }, [](TZelfa &d) { return d.FeedDocument(); }},
        {"CutCheck", [](TZelfa &d) { d.put_CutType(true); }, [](TZelfa &d) { return d.CutCheck(); }},
        {"OpenDrawer", [](TZelfa &d) { d.put_DrawerNumber(1); }, [](TZelfa &d) { return d.OpenDrawer(); }},
        {"OpenDrawer, no such drawer", [](TZelfa &d) { d.put_DrawerNumber(7); }, [](TZelfa &d) { return d.OpenDrawer(); }},
        {"GetFontMetrics", [](TZelfa &d) { d.put_FontType(1); }, [](TZelfa &d) { return d.GetFontMetrics(); }},
        {"GetTableStruct", [](TZelfa &d) { d.put_TableNumber(1); }, [](TZelfa &d) { return d.GetTableStruct(); }},
        {"GetFieldStruct",
         [](TZelfa &d) {
             d.put_TableNumber(1);
             d.put_FieldNumber(2);
         },
         [](TZelfa &d) { return d.GetFieldStruct(); }},
        {"ReadTable",
         [](TZelfa &d) {
             d.put_TableNumber(2);
             d.put_RowNumber(1);
             d.put_FieldNumber(2);
         },
         [](TZelfa &d) { return d.ReadTable(); }},
        {"SetDate", [](TZelfa &d) { d.put_Date(TDateTime::fromDate(QDate(2026, 12, 2))); }, [](TZelfa &d) { return d.SetDate(); }},
        {"SetTime", [](TZelfa &d) { d.put_Time(TDateTime::fromTime(QTime(11, 30, 15))); }, [](TZelfa &d) { return d.SetTime(); }},
        {"ReadModelParam", [](TZelfa &d) { d.put_ModelParamIndex(2); }, [](TZelfa &d) { return d.ReadModelParam(); }},
        {"GetDeviceMetrics", [](TZelfa &) {}, [](TZelfa &d) { return d.GetDeviceMetrics(); }},
        {"CashIncome", [](TZelfa &d) { d.put_Summ1(Currency::fromUnits(15)); }, [](TZelfa &d) { return d.CashIncome(); }},
        {"XReport", [](TZelfa &) {}, [](TZelfa &d) { return d.PrintReportWithoutCleaning(); }},
        {"FNGetStatus", [](TZelfa &) {}, [](TZelfa &d) { return d.FNGetStatus(); }},
        {"FNFindDocument, none yet", [](TZelfa &d) { d.put_DocumentNumber(1); }, [](TZelfa &d) { return d.FNFindDocument(); }},
        {"FNGetNonClearableSummEx", [](TZelfa &d) { d.put_CheckType(1); }, [](TZelfa &d) { return d.FNGetNonClearableSummEx(); }},
        {"FNConfirmNotificationRead",
         [](TZelfa &d) {
             d.put_NotificationNumber(3);
             d.put_CheckSum(0x1234);
         },
         [](TZelfa &d) { return d.FNConfirmNotificationRead(); }},
        {"SetSerialNumber", [](TZelfa &d) { d.put_SerialNumber(QStringLiteral("0012345678")); }, [](TZelfa &d) { return d.SetSerialNumber(); }},
        {"GetExchangeParam", [](TZelfa &d) { d.put_PortNumber(0); }, [](TZelfa &d) { return d.GetExchangeParam(); }},
        {"PrintString",
         [](TZelfa &d) {
             d.put_UseReceiptRibbon(true);
             d.put_UseJournalRibbon(false);
             d.put_StringForPrinting(QStringLiteral("Строка чека"));
         },
         [](TZelfa &d) { return d.PrintString(); }},
        {"PrintStringWithFont, journal only",
         [](TZelfa &d) {
             d.put_UseReceiptRibbon(false);
             d.put_UseJournalRibbon(true);
             d.put_FontType(2);
         },
         [](TZelfa &d) { return d.PrintStringWithFont(); }},
        {"PrintStringWithFont, no such font", [](TZelfa &d) { d.put_FontType(40); }, [](TZelfa &d) { return d.PrintStringWithFont(); }},
        {"PrintDocumentTitle",
         [](TZelfa &d) {
             d.put_DocumentName(QStringLiteral("Накладная"));
             d.put_DocumentNumber(12);
         },
         [](TZelfa &d) { return d.PrintDocumentTitle(); }},
        {"PrintAttribute",
         [](TZelfa &d) {
             d.put_AttributeNumber(7);
             d.put_AttributeValue(QStringLiteral("Адрес: ул. Ленина, 1"));
         },
         [](TZelfa &d) { return d.PrintAttribute(); }},
        {"UpdateWare",
         [](TZelfa &d) {
             d.put_WareCode(12);
             d.put_Department(3);
             d.put_Price(Currency::fromScaled(456000));
             d.put_Tax1(2);
             d.put_StringForPrinting(QStringLiteral("Молоко"));
         },
         [](TZelfa &d) { return d.UpdateWare(); }},
        {"ReadWare", [](TZelfa &) {}, [](TZelfa &d) { return d.ReadWare(); }},
        {"RemoveWare, no such ware", [](TZelfa &d) { d.put_WareCode(777); }, [](TZelfa &d) { return d.RemoveWare(); }},
        {"PrintAttribute, no value", [](TZelfa &d) { d.put_AttributeValue(QString()); }, [](TZelfa &d) { return d.PrintAttribute(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
}

// A session and a receipt from first item to payment, and a cancelled one, on registered fiscal storage.
TEST_F(CommandProtocol, ReceiptBytesSentRawGiveTheTypedAnswer)
{
    // Both registers are registered separately so that both start from the same state, and the
    // test stops if either fails, since every row below needs a registered storage.
    ASSERT_EQ(registerFiscalStorage(typed), ResultCodes::Ok);
    ASSERT_EQ(registerFiscalStorage(raw), ResultCodes::Ok);
    // The rows form one session. The second OpenSession records the already-open answer, the three
    // CloseCheck rows cover short cash, change and nothing open, and "Sale again" reuses the
    // quantity, price and department the earlier rows left set.
    const TypedCall calls[] = {
        {"FNGetFiscalizationResult", [](TZelfa &) {}, [](TZelfa &d) { return d.FNGetFiscalizationResult(); }},
        {"OpenSession", [](TZelfa &) {}, [](TZelfa &d) { return d.OpenSession(); }},
        {"OpenSession, already open", [](TZelfa &) {}, [](TZelfa &d) { return d.OpenSession(); }},
        {"OpenCheck", [](TZelfa &d) { d.put_CheckType(0); }, [](TZelfa &d) { return d.OpenCheck(); }},
        {"Sale",
         [](TZelfa &d) {
             d.put_Quantity(1.5);
             // The expected figures imply fromScaled counts ten-thousandths, so 123400 is 12.34,
             // and 1.5 of it is the 18.51 of this sale.
             d.put_Price(Currency::fromScaled(123400));
             d.put_Department(2);
             d.put_Tax1(1);
             d.put_StringForPrinting(QStringLiteral("Хлеб"));
         },
         [](TZelfa &d) { return d.Sale(); }},
        {"Sale, no such department", [](TZelfa &d) { d.put_Department(17); }, [](TZelfa &d) { return d.Sale(); }},
        {"Buy into a sale receipt", [](TZelfa &d) { d.put_Department(1); }, [](TZelfa &d) { return d.Buy(); }},
        {"Discount", [](TZelfa &d) { d.put_Summ1(Currency::fromUnits(1)); }, [](TZelfa &d) { return d.Discount(); }},
        {"CheckSubTotal", [](TZelfa &) {}, [](TZelfa &d) { return d.CheckSubTotal(); }},
        {"CloseCheck, cash short", [](TZelfa &d) { d.put_Summ1(Currency::fromUnits(5)); }, [](TZelfa &d) { return d.CloseCheck(); }},
        {"CloseCheck with change",
         [](TZelfa &d) {
             d.put_Summ1(Currency::fromUnits(50));
             d.put_DiscountOnCheck(2.5);
         },
         [](TZelfa &d) { return d.CloseCheck(); }},
        {"CloseCheck, nothing open", [](TZelfa &) {}, [](TZelfa &d) { return d.CloseCheck(); }},
        {"ReturnSale", [](TZelfa &) {}, [](TZelfa &d) { return d.ReturnSale(); }},
        {"CancelCheck", [](TZelfa &) {}, [](TZelfa &d) { return d.CancelCheck(); }},
        {"Buy", [](TZelfa &) {}, [](TZelfa &d) { return d.Buy(); }},
        {"SysAdminCancelCheck", [](TZelfa &d) { d.put_SysAdminPassword(30); }, [](TZelfa &d) { return d.SysAdminCancelCheck(); }},
        {"Sale again", [](TZelfa &) {}, [](TZelfa &d) { return d.Sale(); }},
        {"SaleEx, exact amount",
         [](TZelfa &d) {
             d.put_Summ1(Currency::fromUnits(3));
             d.put_Quantity(2.0);
         },
         [](TZelfa &d) { return d.SaleEx(); }},
        {"FNRequestFiscalDocumentTLV", [](TZelfa &d) { d.put_DocumentNumber(1); }, [](TZelfa &d) { return d.FNRequestFiscalDocumentTLV(); }},
        {"CloseCheckEx, cash and the 16th type",
         [](TZelfa &d) {
             // The 20.00 cash and 10.00 of the 16th type make 30.00 against the 21.51 of the two
             // lines, which leaves the 8.49 change that fromScaled(84900) expresses.
             d.put_Summ1(Currency::fromUnits(20));
             d.put_DiscountOnCheck(0);
             d.put_Summ16(Currency::fromUnits(10));
         },
         [](TZelfa &d) { return d.CloseCheckEx(); }},
        {"ExcisableOperation, a sale",
         [](TZelfa &d) {
             d.put_OperationType(0);
             d.put_ExciseCode(77);
             d.put_Price(Currency::fromUnits(120));
             d.put_BarCode(QStringLiteral("4600000000007"));
         },
         [](TZelfa &d) { return d.ExcisableOperation(); }},
        {"ExcisableOperation, its storno", [](TZelfa &d) { d.put_OperationType(16); }, [](TZelfa &d) { return d.ExcisableOperation(); }},
        {"ExcisableOperation, no such operation", [](TZelfa &d) { d.put_OperationType(5); }, [](TZelfa &d) { return d.ExcisableOperation(); }},
    };
    // The change is read after the replay, from the typed side, where the last CloseCheckEx left
    // it.
    expectRawReplaysGiveTheTypedAnswers(calls);
    // 18.51 for the sale and 3.00 for the exact line, paid with 20.00 cash and 10.00 by the 16th type.
    EXPECT_EQ(typed.get_Change(), Currency::fromScaled(84900));
}

// Table writes take the value's width from the addressed field: a number as wide as the field, a text padded
// to it; the raw side's tables then hold what the typed side's hold.
TEST_F(CommandProtocol, TableWritesSentRawGiveTheTypedAnswer)
{
    // Each table write and read needs the system administrator's password and the three-part
    // address. Setting all four together keeps a row from inheriting a stale address.
    const auto address = [](TZelfa &d, int32_t table, int32_t row, int32_t field) {
        d.put_SysAdminPassword(30);
        d.put_TableNumber(table);
        d.put_RowNumber(row);
        d.put_FieldNumber(field);
    };
    const TypedCall calls[] = {
        {"WriteTable, a one-byte number",
         [&](TZelfa &d) {
             // Field 10 of table 10 takes one byte, so 45 is sent as a single byte.
             address(d, 10, 1, 10);
             d.put_ValueOfFieldInteger(45);
         },
         [](TZelfa &d) { return d.WriteTable(); }},
        {"WriteTable, a two-byte number written as text",
         [&](TZelfa &d) {
             // ValueOfFieldInteger is set to 1 but the text " 8080 " is given as well; the later
             // read-back compares what each side stored, not which property was used.
             address(d, 19, 1, 2);
             d.put_ValueOfFieldInteger(1);
             d.put_ValueOfFieldString(QStringLiteral(" 8080 "));
         },
         [](TZelfa &d) { return d.WriteTable(); }},
        {"WriteTable, a text",
         [&](TZelfa &d) {
             address(d, 2, 5, 2);
             d.put_ValueOfFieldString(QStringLiteral("Кассир 5"));
         },
         [](TZelfa &d) { return d.WriteTable(); }},
        {"WriteTable, a number beyond the field's range",
         [&](TZelfa &d) {
             // The value 9 is out of range for this field, so the write is refused and the field
             // keeps what it held; reading it back gives "4".
             address(d, 10, 1, 4);
             d.put_ValueOfFieldInteger(9);
         },
         [](TZelfa &d) { return d.WriteTable(); }},
        {"WriteTable, no such field", [&](TZelfa &d) { address(d, 10, 1, 200); }, [](TZelfa &d) { return d.WriteTable(); }},
        {"WriteTable, wrong password",
         [&](TZelfa &d) {
             address(d, 10, 1, 10);
             // The password is overridden after the address is set, so 29 is what the write
             // carries.
             d.put_SysAdminPassword(29);
         },
         [](TZelfa &d) { return d.WriteTable(); }},
        {"SetExchangeParam",
         [](TZelfa &d) {
             // GetExchangeParam runs inside setUp so that the other exchange settings are the
             // current ones and only Timeout and TCPPort change. Its frame is replaced by the
             // SetExchangeParam frame before comparison.
             d.put_SysAdminPassword(30);
             d.put_PortNumber(0);
             d.GetExchangeParam();
             d.put_Timeout(150);
             d.put_TCPPort(7778);
         },
         [](TZelfa &d) { return d.SetExchangeParam(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);

    struct Cell
    {
        int32_t table, row, field;
    };
    // Each written cell is read back on both drivers; the last cell read is 10.1.4, whose refused
    // write left the value that is checked afterwards.
    for (const Cell &cell : {Cell{10, 1, 10}, Cell{19, 1, 2}, Cell{2, 5, 2}, Cell{10, 1, 4}}) {
        for (TZelfa *driver : {&typed, &raw}) {
            address(*driver, cell.table, cell.row, cell.field);
            ASSERT_EQ(driver->ReadTable(), ResultCodes::Ok);
        }
        EXPECT_EQ(raw.get_ValueOfFieldString(), typed.get_ValueOfFieldString()) << cell.table << "." << cell.field;
    }
    EXPECT_EQ(raw.get_ValueOfFieldString(), QStringLiteral("4"));
    // Both drivers now report the new timeout and port, so the raw set changed the same settings
    // as the typed one.
    for (TZelfa *driver : {&typed, &raw}) {
        driver->put_PortNumber(0);
        ASSERT_EQ(driver->GetExchangeParam(), ResultCodes::Ok);
        EXPECT_EQ(driver->get_Timeout(), 150);
        EXPECT_EQ(driver->get_TCPPort(), 7778);
    }
}

// A raw rate change moves the device's serial line; the driver stays at its own rate, as on a cable.
TEST_F(CommandProtocol, ARawRateChangeMovesTheDevicesLine)
{
    raw.put_PortNumber(0);
    ASSERT_EQ(raw.GetExchangeParam(), ResultCodes::Ok);
    const int32_t rate = raw.get_BaudRate();
    // Picks a rate other than the current one: 4, unless the line is already at 4, in which case
    // 5.
    const int32_t newRate = rate == 4 ? 5 : 4;
    // The rate is formatted as two decimal digits, "04" or "05", which read the same in hex.
    EXPECT_EQ(sendRaw(raw, QStringLiteral("14 1E 00 00 00 00 %1 32 32 10").arg(newRate, 2, 10, QLatin1Char('0'))), ResultCodes::Ok);
    // The device's line now runs at the new rate while the driver still uses its old one, so this
    // exchange finds no connection.
    EXPECT_EQ(sendRaw(raw, QStringLiteral("10 1E 00 00 00")), ResultCodes::NoConnection);
    // Setting the driver's own rate restores contact. The settings then show the raw frame's last
    // three bytes: 32h is the timeout 50, and "32 10" read little-endian is the port 1032h.
    raw.put_BaudRate(newRate);
    ASSERT_EQ(raw.GetExchangeParam(), ResultCodes::Ok);
    EXPECT_EQ(raw.get_BaudRate(), newRate);
    EXPECT_EQ(raw.get_Timeout(), 50);
    EXPECT_EQ(raw.get_TCPPort(), 0x1032);
}

// Graphics lines loaded and printed, barcodes and the print buffer: the raw side's paper tape ends the same.
TEST_F(CommandProtocol, GraphicsAndBarcodeBytesSentRawGiveTheTypedAnswer)
{
    // One row is 40 bytes: 13 copies of three bytes plus one. They are carried as Latin-1 text,
    // one character per byte, so doubling the row gives the 80 bytes of the too-long and two-line
    // cases.
    const QString row = QString::fromLatin1(QByteArray("\xFF\x00\x81", 3).repeated(13) + QByteArray(1, '\x7E'));
    const TypedCall calls[] = {
        {"LoadLineData",
         [&](TZelfa &d) {
             d.put_LineNumber(3);
             d.put_LineData(row);
         },
         [](TZelfa &d) { return d.LoadLineData(); }},
        {"LoadLineData, a line too long", [&](TZelfa &d) { d.put_LineData(row + row); }, [](TZelfa &d) { return d.LoadLineData(); }},
        {"LoadLineDataEx, two lines",
         [&](TZelfa &d) {
             d.put_LineNumber(4);
             d.put_LineData(row + row);
         },
         [](TZelfa &d) { return d.LoadLineDataEx(); }},
        {"LoadGraphics512",
         [](TZelfa &d) {
             // Three lines of 10 bytes each need the 30 bytes of AAh given as data.
             d.put_FirstLineNumber(6);
             d.put_LineLength(10);
             d.put_LineNumber(3);
             d.put_LineData(QString(30, QChar(0xAA)));
         },
         [](TZelfa &d) { return d.LoadGraphics512(); }},
        {"DrawEx",
         [](TZelfa &d) {
             d.put_FirstLineNumber(3);
             d.put_LastLineNumber(8);
         },
         [](TZelfa &d) { return d.DrawEx(); }},
        {"Draw", [](TZelfa &) {}, [](TZelfa &d) { return d.Draw(); }},
        {"DrawScale",
         [](TZelfa &d) {
             d.put_VertScale(2);
             d.put_HorizScale(3);
         },
         [](TZelfa &d) { return d.DrawScale(); }},
        {"DrawScale, lines reversed", [](TZelfa &d) { d.put_LastLineNumber(1); }, [](TZelfa &d) { return d.DrawScale(); }},
        {"PrintLine from hex",
         [](TZelfa &d) {
             d.put_LineNumber(2);
             d.put_LineDataHex(QStringLiteral("FF 00 18"));
         },
         [](TZelfa &d) { return d.PrintLine(); }},
        {"PrintBarCode", [](TZelfa &d) { d.put_BarCode(QStringLiteral("4600000000007")); }, [](TZelfa &d) { return d.PrintBarCode(); }},
        {"PrintBarcodeLine",
         [](TZelfa &d) {
             d.put_BarcodeType(5);
             d.put_LineNumber(40);
         },
         [](TZelfa &d) { return d.PrintBarcodeLine(); }},
        {"PrintBarcodeLine, graphics-only type", [](TZelfa &d) { d.put_BarcodeType(3); }, [](TZelfa &d) { return d.PrintBarcodeLine(); }},
        {"PrintBarcodeUsingPrinter", [](TZelfa &d) { d.put_BarcodeType(4); }, [](TZelfa &d) { return d.PrintBarcodeUsingPrinter(); }},
        {"LoadBlockData",
         [](TZelfa &d) {
             // The 14 bytes loaded into block 0 are what the 2D barcode rows refer to: a length of
             // 14 uses exactly what was loaded, and 15 asks for one byte more.
             d.put_BlockNumber(0);
             d.put_BlockDataHex(QStringLiteral("68 74 74 70 3A 2F 2F 65 78 61 6D 70 6C 65"));
         },
         [](TZelfa &d) { return d.LoadBlockData(); }},
        {"Print2DBarcode",
         [](TZelfa &d) {
             d.put_BarcodeType(3);
             d.put_BarcodeStartBlockNumber(0);
             d.put_BarcodeDataLength(14);
             d.put_BarcodeParameter5(1);
         },
         [](TZelfa &d) { return d.Print2DBarcode(); }},
        {"Print2DBarcode, more than was loaded", [](TZelfa &d) { d.put_BarcodeDataLength(15); }, [](TZelfa &d) { return d.Print2DBarcode(); }},
        {"ReadPrintBufferLine, none kept", [](TZelfa &d) { d.put_LineNumber(1); }, [](TZelfa &d) { return d.ReadPrintBufferLine(); }},
        {"PrintString into the buffer",
         [](TZelfa &d) {
             d.put_UseReceiptRibbon(true);
             d.put_UseJournalRibbon(false);
             d.put_StringForPrinting(QStringLiteral("Итог"));
         },
         [](TZelfa &d) { return d.PrintString(); }},
        {"ReadPrintBufferLine",
         [](TZelfa &d) {
             d.put_LineNumber(0);
             d.put_PrintBufferFormat(1);
         },
         [](TZelfa &d) { return d.ReadPrintBufferLine(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    EXPECT_EQ(raw.get_TransferBytes(), QStringLiteral("C9 00 88 E2 AE A3"));
    // Lists the display text of each tape entry of a register obtained from the fixture, so the
    // two fixtures' tapes can be compared line by line.
    const auto tapeOf = [](const EmulatorFixture &fixture) {
        QStringList lines;
        for (const TapeEntry &entry : fixture.createRegister()->tapeEntries())
            lines.append(entry.display());
        return lines;
    };
    const QStringList tape = tapeOf(typedFixture);
    EXPECT_EQ(tapeOf(rawFixture), tape);
    EXPECT_GE(tape.size(), 7);
}

// Fiscal-storage receipts: lines with their attributes, the extended close and the corrections made in one
// command, each numbered among the shift's receipts.
TEST_F(CommandProtocol, FiscalStorageReceiptBytesSentRawGiveTheTypedAnswer)
{
    ASSERT_EQ(registerFiscalStorage(typed), ResultCodes::Ok);
    ASSERT_EQ(registerFiscalStorage(raw), ResultCodes::Ok);
    // Returns a setUp for a one-command correction receipt with the given calculation sign and
    // amount. Summ1 and Summ2 carry the same sum, so only the sign varies between the rows that
    // use it.
    const auto correction = [](int32_t sign, int32_t units) {
        return [=](TZelfa &d) {
            d.put_CalculationSign(sign);
            d.put_CorrectionType(1);
            d.put_TaxType(1);
            d.put_Summ1(Currency::fromUnits(units));
            d.put_Summ2(Currency::fromUnits(units));
            d.put_AddTaxesEnabled(true);
            d.put_Summ17(Currency::fromUnits(1));
        };
    };
    // "FNOperation, exact amount" keeps everything the previous row set and only turns Summ1 on at
    // 18.00. The first FNCloseCheckEx ends that receipt, so the second finds nothing open.
    const TypedCall calls[] = {
        {"FNOperation",
         [](TZelfa &d) {
             d.put_CheckType(1);
             d.put_Quantity(1.5);
             d.put_Price(Currency::fromScaled(123400));
             d.put_Summ1Enabled(false);
             d.put_TaxValueEnabled(true);
             d.put_TaxValue(Currency::fromUnits(2));
             d.put_Tax1(1);
             d.put_Department(2);
             d.put_PaymentTypeSign(4);
             d.put_PaymentItemSign(1);
             d.put_MeasureUnit(11);
             d.put_ProductAssignedStatus(2);
             d.put_StringForPrinting(QStringLiteral("Сыр весовой"));
         },
         [](TZelfa &d) { return d.FNOperation(); }},
        {"FNOperation, exact amount",
         [](TZelfa &d) {
             d.put_Summ1Enabled(true);
             d.put_Summ1(Currency::fromUnits(18));
         },
         [](TZelfa &d) { return d.FNOperation(); }},
        {"FNOperation, no such operation type", [](TZelfa &d) { d.put_CheckType(9); }, [](TZelfa &d) { return d.FNOperation(); }},
        {"FNCloseCheckEx",
         [](TZelfa &d) {
             d.put_Summ1(Currency::fromUnits(100));
             d.put_Summ16(Currency());
             d.put_RoundingSumm(10);
             d.put_TaxValue1(Currency::fromUnits(3));
             d.put_TaxType(1);
         },
         [](TZelfa &d) { return d.FNCloseCheckEx(); }},
        {"FNCloseCheckEx, nothing open", [](TZelfa &) {}, [](TZelfa &d) { return d.FNCloseCheckEx(); }},
        {"FNBuildCorrectionReceipt2, sale", correction(1, 10), [](TZelfa &d) { return d.FNBuildCorrectionReceipt2(); }},
        {"FNBuildCorrectionReceipt2, purchase", correction(3, 20), [](TZelfa &d) { return d.FNBuildCorrectionReceipt2(); }},
        {"FNBuildCorrectionReceipt2, no such sign", correction(5, 20), [](TZelfa &d) { return d.FNBuildCorrectionReceipt2(); }},
        {"FNBeginCorrectionReceipt", [](TZelfa &) {}, [](TZelfa &d) { return d.FNBeginCorrectionReceipt(); }},
        {"FNBuildCorrectionReceipt",
         [](TZelfa &d) {
             d.put_CheckType(2);
             d.put_Summ1(Currency::fromUnits(5));
         },
         [](TZelfa &d) { return d.FNBuildCorrectionReceipt(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    EXPECT_EQ(rawDevice->tapeEntries(), typedDevice->tapeEntries());
    // The three corrections are the second to fourth receipts of the shift, raw as typed.
    EXPECT_EQ(typed.get_ReceiptNumber(), 4);
    // Only the start of the answer is checked, and the call must succeed with the raw side in the
    // state the replayed rows left.
    EXPECT_EQ(sendRaw(raw, QStringLiteral("FF 36 1E 00 00 00 01 E8 03 00 00 00")), ResultCodes::Ok);
    EXPECT_TRUE(raw.get_TransferBytes().startsWith(QStringLiteral("FF 36 00 05 00"))) << raw.get_TransferBytes().toStdString();
}

// Registering the fiscal storage and the marking-code service queries, which need a registered storage.
TEST_F(CommandProtocol, RegistrationAndMarkingBytesSentRawGiveTheTypedAnswer)
{
    // Returns a setUp for a registration with the given RNM and reason code. The RNM with wrong
    // check digits must be refused, while validTestRNM() gives one the register accepts.
    const auto registration = [](const QString &rnm, int32_t reason) {
        return [=](TZelfa &d) {
            d.put_SysAdminPassword(30);
            d.put_INN(QLatin1String(TestINN));
            d.put_KKTRegistrationNumber(rnm);
            d.put_TaxType(1);
            d.put_WorkMode(0);
            d.put_RegistrationReasonCode(reason);
        };
    };
    const auto registrationReport = [](TZelfa &d) { return d.FNBuildRegistrationReport(); };
    const auto markingStatus = [](TZelfa &d) { return d.FNGetMarkingCodeWorkStatus(); };
    // The order matters: marking status is asked before registration and again after it, and the
    // second registration report must meet an already registered storage.
    const TypedCall calls[] = {
        {"FNGetMarkingCodeWorkStatus, not registered", [](TZelfa &) {}, markingStatus},
        {"FNBuildRegistrationReport, wrong check digits", registration(QStringLiteral("0000000001012345"), 0), registrationReport},
        {"FNBuildRegistrationReport", registration(validTestRNM(), 0), registrationReport},
        {"FNBuildRegistrationReport, registered already", [](TZelfa &) {}, registrationReport},
        {"FNBuildReregistrationReport", registration(validTestRNM(), 4), [](TZelfa &d) { return d.FNBuildReregistrationReport(); }},
        {"FNGetMarkingCodeWorkStatus", [](TZelfa &) {}, markingStatus},
        {"FNMarkingClearBuffer", [](TZelfa &) {}, [](TZelfa &d) { return d.FNMarkingClearBuffer(); }},
        {"FNGetKMServerExchangeStatus", [](TZelfa &) {}, [](TZelfa &d) { return d.FNGetKMServerExchangeStatus(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    EXPECT_EQ(rawDevice->tapeEntries(), typedDevice->tapeEntries());
    // The raw register's storage is in fiscal mode, so the raw registration changed the model and
    // not only the answers.
    EXPECT_EQ(rawDevice->model().fiscal.lifeState(), FiscalStorage::FiscalMode);
}

// Bytes an operation makes itself: tags for the receipt and its line, marking codes and SD-card blocks.
TEST_F(CommandProtocol, TagCodeAndBlockBytesSentRawGiveTheTypedAnswer)
{
    ASSERT_EQ(registerFiscalStorage(typed), ResultCodes::Ok);
    ASSERT_EQ(registerFiscalStorage(raw), ResultCodes::Ok);
    // Contains two 1Dh separator characters and 88 filler letters; the same text is used for the
    // check, accept and send rows.
    const QString markingCode = QStringLiteral("010463003407001221SSTu>T=ZQo<n)Y\x1D" "91EE06\x1D" "92") + QString(88, QLatin1Char('A'));
    // QByteArray::fromHex skips characters that are not hex digits, so the space in "BE040100 02"
    // is ignored. The bytes are then carried as Latin-1 text, one character per byte.
    const auto tlv = [](const char *hex) { return [=](TZelfa &d) { d.put_TLVData(QString::fromLatin1(QByteArray::fromHex(hex))); }; };
    // Block rows go 0, then 5 out of turn, then 1, then 2 with no data to close the file. Block 0
    // carries 128 bytes.
    const auto block = [](int32_t number, const QString &data) {
        return [=](TZelfa &d) {
            d.put_FileType(1);
            d.put_BlockNumber(number);
            d.put_BlockData(data);
        };
    };
    const auto sendTlv = [](TZelfa &d) { return d.FNSendTLV(); };
    const auto loadBlock = [](TZelfa &d) { return d.LoadBlockOnSDCard(); };
    // "FNSendTLV, no document" runs before any FNOperation has opened a document, and the same TLV
    // is sent again once one is open.
    const TypedCall calls[] = {
        {"FNSendTLV, no document", tlv("F0030300616263"), sendTlv},
        {"FNCheckItemBarcode",
         [&](TZelfa &d) {
             d.put_BarCode(markingCode);
             d.put_ItemStatus(1);
             d.put_TLVDataHex(QString());
         },
         [](TZelfa &d) { return d.FNCheckItemBarcode(); }},
        {"FNCheckItemBarcode, no such item status", [](TZelfa &d) { d.put_ItemStatus(9); }, [](TZelfa &d) { return d.FNCheckItemBarcode(); }},
        {"FNOperation",
         [](TZelfa &d) {
             d.put_CheckType(1);
             d.put_Quantity(1.0);
             d.put_Price(Currency::fromUnits(100));
             d.put_Department(1);
             d.put_StringForPrinting(QStringLiteral("Товар"));
         },
         [](TZelfa &d) { return d.FNOperation(); }},
        {"FNSendTLV", tlv("F0030300616263"), sendTlv},
        {"FNSendTLV, an entry cut short", tlv("F003050061"), sendTlv},
        {"FNSendTLVOperation", tlv("BE040100 02"), [](TZelfa &d) { return d.FNSendTLVOperation(); }},
        {"FNSendTag",
         [](TZelfa &d) {
             d.put_TagNumber(1192);
             d.put_TagType(7);
             d.put_TagValueStr(QStringLiteral("Доп. реквизит"));
         },
         [](TZelfa &d) { return d.FNSendTag(); }},
        {"FNSendItemBarcode, EAN-13", [](TZelfa &d) { d.put_BarCode(QStringLiteral("4600000000008")); },
         [](TZelfa &d) { return d.FNSendItemBarcode(); }},
        {"FNSendItemBarcode, a marking code not accepted", [&](TZelfa &d) { d.put_BarCode(markingCode); },
         [](TZelfa &d) { return d.FNSendItemBarcode(); }},
        {"LoadBlockOnSDCard", block(0, QString::fromLatin1(QByteArray(128, char(0xA5)))), loadBlock},
        {"LoadBlockOnSDCard, out of turn", block(5, QStringLiteral("x")), loadBlock},
        {"LoadBlockOnSDCard, last", block(1, QString::fromLatin1(QByteArray("\x00\x01\xFF", 3))), loadBlock},
        {"LoadBlockOnSDCard, closing", block(2, QString()), loadBlock},
        {"LoadBlockOnSDCard, no such file type",
         [](TZelfa &d) {
             d.put_FileType(7);
             d.put_BlockData(QStringLiteral("x"));
         },
         loadBlock},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    EXPECT_EQ(rawDevice->tapeEntries(), typedDevice->tapeEntries());
    // Both storages hold equal open documents, so the raw TLVs and barcodes were added to the same
    // document as the typed ones.
    EXPECT_EQ(rawDevice->model().fiscal.openDocument(), typedDevice->model().fiscal.openDocument());
    // A block that is not bytes, or longer than a block, is not sent.
    typed.put_FileType(1);
    // With 129 characters the data is one past the 128-byte block sent above. ECRInput is empty
    // afterwards rather than showing the earlier frame, so a call that sends nothing leaves no
    // frame shown.
    typed.put_BlockData(QString(129, QLatin1Char('x')));
    EXPECT_EQ(typed.LoadBlockOnSDCard(), ResultCodes::InvalidParameters);
    EXPECT_TRUE(typed.get_ECRInput().isEmpty());
}

// A fractional quantity and a quantity that rounds to nothing are refused raw as typed; a quantity is rounded
// to the register's precision before its amount is reckoned, raw as typed.
TEST_F(CommandProtocol, ItemQuantitiesSentRawAreCheckedAsTyped)
{
    ASSERT_EQ(registerFiscalStorage(typed), ResultCodes::Ok);
    ASSERT_EQ(registerFiscalStorage(raw), ResultCodes::Ok);
    // Returns a setUp for a line whose quantity is given as numerator and denominator text with
    // DivisionalQuantity on. Non-numeric, negative and zero numerators and a zero denominator are
    // the refused rows.
    const auto fraction = [](const char *numerator, const char *denominator) {
        return [=](TZelfa &d) {
            d.put_CheckType(1);
            d.put_Quantity(1.0);
            d.put_Price(Currency::fromUnits(10));
            d.put_Summ1Enabled(false);
            d.put_Department(1);
            d.put_DivisionalQuantity(true);
            d.put_Numerator(QString::fromLatin1(numerator));
            d.put_Denominator(QString::fromLatin1(denominator));
        };
    };
    // The register keeps three decimal places of quantity. 0.0004 rounds to 0.000 and is refused,
    // while 0.0006 rounds to 0.001, which at 100.00 is 0.10; two such lines add 0.20 to the
    // subtotal.
    const auto quantity = [](double value, int32_t priceUnits, bool fnItem) {
        return [=](TZelfa &d) {
            d.put_CheckType(1);
            d.put_DivisionalQuantity(false);
            d.put_Quantity(value);
            d.put_Price(Currency::fromUnits(priceUnits));
            d.put_Department(1);
            d.put_StringForPrinting(fnItem ? QStringLiteral("FF46") : QStringLiteral("80"));
        };
    };
    const auto fnOperation = [](TZelfa &d) { return d.FNOperation(); };
    const auto sale = [](TZelfa &d) { return d.Sale(); };
    const TypedCall calls[] = {
        {"numerator abc", fraction("abc", "2"), fnOperation},
        {"numerator -1", fraction("-1", "2"), fnOperation},
        {"numerator 0", fraction("0", "2"), fnOperation},
        {"denominator 0", fraction("1", "0"), fnOperation},
        {"a half", fraction("1", "2"), fnOperation},
        {"0.0004 x 1.00, fiscal-storage line", quantity(0.0004, 1, true), fnOperation},
        {"0.0004 x 1.00, sale", quantity(0.0004, 1, false), sale},
        {"0.0006 x 100.00, fiscal-storage line", quantity(0.0006, 100, true), fnOperation},
        {"0.0006 x 100.00, sale", quantity(0.0006, 100, false), sale},
        {"CheckSubTotal", [](TZelfa &) {}, [](TZelfa &d) { return d.CheckSubTotal(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    EXPECT_EQ(rawDevice->tapeEntries(), typedDevice->tapeEntries());
    // 10.00 for the half and 0.10 for each 0.001 x 100.00.
    EXPECT_EQ(typed.get_Summ1(), Currency::fromScaled(102000));
    // The last answer is CheckSubTotal's, so the raw bytes carry the same subtotal the typed Summ1
    // shows.
    EXPECT_EQ(raw.get_TransferBytes(), QStringLiteral("89 00 1E FC 03 00 00 00"));
}

// The tax inspector's commands on a register with fiscal memory: fiscalization, the shifts it then keeps and
// the reports over them, each under the tax inspector's password.
TEST_F(CommandProtocol, TaxInspectorBytesSentRawGiveTheTypedAnswer)
{
    // The legacy profile is set on both registers before any row, since only it serves the tax
    // inspector's commands.
    useProfile(ModelProfile::legacy());
    const auto taxPassword = [](int32_t password) { return [password](TZelfa &d) { d.put_Password(password); }; };
    const auto fiscalizationNumber = [](int32_t number) {
        return [number](TZelfa &d) {
            d.put_Password(5);
            d.put_RegistrationNumber(number);
        };
    };
    const auto sell = [](TZelfa &d) {
        d.put_Quantity(1.0);
        d.put_Price(Currency::fromUnits(70));
        d.put_Department(1);
        d.put_StringForPrinting(QStringLiteral("Товар"));
    };
    const auto sessions = [](int32_t first, int32_t last, bool full) {
        return [=](TZelfa &d) {
            d.put_Password(5);
            d.put_FirstSessionNumber(first);
            d.put_LastSessionNumber(last);
            d.put_ReportType(full);
        };
    };
    const auto dates = [](QDate first, QDate last) {
        return [=](TZelfa &d) {
            d.put_Password(5);
            d.put_ReportType(false);
            d.put_FirstSessionDate(TDateTime::fromDate(first));
            d.put_LastSessionDate(TDateTime::fromDate(last));
        };
    };
    // The wrong-password row sets NewPasswordTI 5, the RNM and the INN, and the Fiscalization row
    // that follows keeps them, changing only the password to 0. Later rows therefore use 5, the
    // tax inspector's password set by that fiscalization.
    const TypedCall calls[] = {
        {"GetRangeDatesAndSessions, not fiscalized", taxPassword(0), [](TZelfa &d) { return d.GetRangeDatesAndSessions(); }},
        {"Fiscalization, wrong password",
         [](TZelfa &d) {
             d.put_Password(7);
             d.put_NewPasswordTI(5);
             d.put_RNM(QStringLiteral("1234567890"));
             d.put_INN(QStringLiteral("7704211201"));
         },
         [](TZelfa &d) { return d.Fiscalization(); }},
        {"Fiscalization", taxPassword(0), [](TZelfa &d) { return d.Fiscalization(); }},
        {"GetFiscalizationParameters", fiscalizationNumber(1), [](TZelfa &d) { return d.GetFiscalizationParameters(); }},
        {"GetFiscalizationParameters, no such fiscalization", fiscalizationNumber(2),
         [](TZelfa &d) { return d.GetFiscalizationParameters(); }},
        {"ReadEKLZActivizationParams", fiscalizationNumber(1), [](TZelfa &d) { return d.ReadEKLZActivizationParams(); }},
        {"Sale", sell, [](TZelfa &d) { return d.Sale(); }},
        {"CloseCheck", [](TZelfa &d) { d.put_Summ1(Currency::fromUnits(70)); }, [](TZelfa &d) { return d.CloseCheck(); }},
        {"PrintOperationalTaxReport", taxPassword(5), [](TZelfa &d) { return d.PrintOperationalTaxReport(); }},
        {"ZReport", [](TZelfa &) {}, [](TZelfa &d) { return d.PrintReportWithCleaning(); }},
        {"GetRangeDatesAndSessions", taxPassword(5), [](TZelfa &d) { return d.GetRangeDatesAndSessions(); }},
        {"FiscalReportForSessionRange, full", sessions(1, 9, true), [](TZelfa &d) { return d.FiscalReportForSessionRange(); }},
        {"InterruptFullReport", taxPassword(5), [](TZelfa &d) { return d.InterruptFullReport(); }},
        {"InterruptFullReport, none printing", taxPassword(5), [](TZelfa &d) { return d.InterruptFullReport(); }},
        {"FiscalReportForDatesRange", dates(QDate(2026, 11, 1), QDate(2026, 12, 31)),
         [](TZelfa &d) { return d.FiscalReportForDatesRange(); }},
        {"FiscalReportForDatesRange, no shifts", dates(QDate(2025, 1, 1), QDate(2025, 1, 2)),
         [](TZelfa &d) { return d.FiscalReportForDatesRange(); }},
        {"GetShortReportInSessionRange", sessions(1, 1, false), [](TZelfa &d) { return d.GetShortReportInSessionRange(); }},
        {"GetShortReportInDatesRange", dates(QDate(2026, 12, 1), QDate(2026, 12, 1)),
         [](TZelfa &d) { return d.GetShortReportInDatesRange(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    // The last raw exchange, a short report over one day, succeeded.
    EXPECT_EQ(raw.get_ResultCode(), ResultCodes::Ok);
    EXPECT_EQ(typed.get_Summ1(), Currency::fromUnits(70)) << "the short report's sales";
}

// The tax inspector's commands are known to a register with fiscal memory only: one with a fiscal storage
// answers them "not supported" whatever bytes they carry.
TEST_F(CommandProtocol, TaxInspectorCommandsAreServedByTheLegacyModelOnly)
{
    // Each command starts with its code and a zero password. The extra bytes give each command its
    // expected length on the legacy model, so the answers after the profile change are not length
    // errors.
    const char *const commands[] = {"63 00 00 00 00",
                                    "64 00 00 00 00",
                                    "66 00 00 00 00 00 01 01 19 02 01 19",
                                    "67 00 00 00 00 01 01 00 02 00",
                                    "68 00 00 00 00",
                                    "69 00 00 00 00 01",
                                    "A2 00 00 00 00 01 01 19 02 01 19",
                                    "A3 00 00 00 00 01 00 01 00",
                                    "A9 00 00 00 00 01",
                                    "65 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 02 00 00 00 00 00"};
    // On the fixture's own profile the answer is the code byte followed by 37, built here from the
    // first two hex characters.
    for (const char *bytes : commands) {
        EXPECT_EQ(sendRaw(raw, QString::fromLatin1(bytes)), ResultCodes::NotSupported) << bytes;
        EXPECT_EQ(raw.get_TransferBytes(), QString::fromLatin1(bytes).left(2) + QStringLiteral(" 37")) << bytes;
    }
    // Only the raw register changes profile, because only it is used below.
    rawDevice->setProfile(ModelProfile::legacy());
    for (const char *bytes : commands)
        EXPECT_NE(sendRaw(raw, QString::fromLatin1(bytes)), ResultCodes::NotSupported) << bytes;
    // The zero password gets past the password check here, so the answer reports the mode; 01 is
    // refused as a wrong password.
    EXPECT_EQ(sendRaw(raw, QStringLiteral("68 00 00 00 00")), ResultCodes::NotInMode) << "no full report is printing";
    EXPECT_EQ(sendRaw(raw, QStringLiteral("68 01 00 00 00")), ResultCodes::WrongPassword);
    // One byte beyond the command's length is refused, so the length is checked exactly and not
    // only as a minimum.
    EXPECT_EQ(sendRaw(raw, QStringLiteral("68 00 00 00 00 00")), ResultCodes::WrongCommandLength);
    EXPECT_EQ(sendRaw(raw, QStringLiteral("66 00 00 00 00 02 01 01 19 01 01 19")), ResultCodes::InvalidParameters)
        << "a report type is 0 or 1";
}

TEST_F(CommandProtocol, BadFramesGetTheRegistersErrors)
{
    struct Case
    {
        const char *bytes;
        int32_t result;
        const char *answer;
    };
    // Each answer is the command code, one byte or two for the FE and FF prefixes, followed by the
    // result byte. A bare "FE" or "FF" answers with just that byte. A wrong password is reported
    // for a write of the right length, while a missing tail after a correct password is a length
    // error. The last WriteTable succeeds only because its value is one byte, as wide as its
    // field.
    const Case cases[] = {
        {"13 1E 00 00 00", ResultCodes::Ok, "13 00"},
        {"13 00 00 00 00", ResultCodes::WrongPassword, "13 4F"},
        {"13 1E 00 00", ResultCodes::WrongCommandLength, "13 36"},
        {"13 1E 00 00 00 00", ResultCodes::WrongCommandLength, "13 36"},
        {"1A 1E 00 00 00", ResultCodes::WrongCommandLength, "1A 36"},
        {"29 1E 00 00 00 02 00", ResultCodes::WrongCommandLength, "29 36"},
        {"22 1E 00 00 00 20 0D 1A", ResultCodes::InvalidParameters, "22 33"},
        {"22 1E 00 00 00 01 01 64", ResultCodes::InvalidParameters, "22 33"},
        {"21 1E 00 00 00 18 00 00", ResultCodes::InvalidParameters, "21 33"},
        {"25 1E 00 00 00 02", ResultCodes::InvalidParameters, "25 33"},
        {"26 00 00 00 00 01", ResultCodes::WrongPassword, "26 4F"},
        {"E9 1E 00 00 00", ResultCodes::NotSupported, "E9 37"},
        {"FE E9 1E 00 00 00", ResultCodes::NotSupported, "FE E9 37"},
        {"2A 1E 00 00 00", ResultCodes::WrongCommandLength, "2A 36"},
        {"FE", ResultCodes::WrongCommandLength, "FE 36"},
        {"FF", ResultCodes::WrongCommandLength, "FF 36"},
        {"FF 01 1E 00 00", ResultCodes::WrongCommandLength, "FF 01 36"},
        {"FF 0A 1E 00 00 00 FF FF FF FF", ResultCodes::InvalidParameters, "FF 0A 33"},
        // A table value as wide as its field: one byte for field 10 of table 10, 21 for a cashier's name.
        {"1E 1E 00 00 00 0A 01 00 0A", ResultCodes::WrongCommandLength, "1E 36"},
        {"1E 1E 00 00 00 0A 01 00 0A 2D 00", ResultCodes::WrongCommandLength, "1E 36"},
        {"1E 1E 00 00 00 02 05 00 02 41 42", ResultCodes::WrongCommandLength, "1E 36"},
        {"1E 00 00 00 00 0A 01 00 0A 2D", ResultCodes::WrongPassword, "1E 4F"},
        {"1E 1E 00 00 00 0A 01 00 C8 2D", ResultCodes::TableNotDefined, "1E 5D"},
        {"1E 1E 00 00 00 02 01 00 01 FF FF FF FF", ResultCodes::InvalidParameters, "1E 33"},
        {"1E 1E 00 00 00 0A 01 00 0A 2D", ResultCodes::Ok, "1E 00"},
        {"DD 00 00 00 00 00 AA", ResultCodes::WrongPassword, "DD 4F"},
        {"DD 1E 00 00 00", ResultCodes::WrongCommandLength, "DD 36"},
        {"C5 1E 00 00 00 01", ResultCodes::WrongCommandLength, "C5 36"},
        {"DF 1E 00 00 00 03 05", ResultCodes::WrongCommandLength, "DF 36"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sendRaw(raw, QString::fromLatin1(c.bytes)), c.result) << c.bytes;
        EXPECT_EQ(raw.get_TransferBytes(), QString::fromLatin1(c.answer)) << c.bytes;
        // The driver's description must be the one ResultCodes gives for the same code.
        EXPECT_EQ(raw.get_ResultCodeDescription(), ResultCodes::description(c.result)) << c.bytes;
    }
    EXPECT_EQ(ResultCodes::description(ResultCodes::WrongCommandLength), QStringLiteral("Неверная длина команды"));

    // A tail runs to the end of a frame and no further.
    const QString loadLine = QStringLiteral("C0 1E 00 00 00 01 ");
    // The header is six bytes: code, four password bytes and a line number. 249 data bytes make a
    // 255-byte body, the most one length byte counts, and reach the parameter check; 250 would
    // need 256 and are refused by length.
    EXPECT_EQ(sendRaw(raw, loadLine + QStringLiteral("FF ").repeated(249).trimmed()), ResultCodes::InvalidParameters);
    EXPECT_EQ(sendRaw(raw, loadLine + QStringLiteral("FF ").repeated(250).trimmed()), ResultCodes::WrongCommandLength);
}

// The password is the one in the bytes, not the driver's Password property.
TEST_F(CommandProtocol, ThePasswordIsTheOneInTheBytes)
{
    // The property is 0, but the bytes carry 30 as four little-endian bytes, so the call succeeds
    // and the answer reports operator 30.
    raw.put_Password(0);
    EXPECT_EQ(sendRaw(raw, QStringLiteral("10 1E 00 00 00")), ResultCodes::Ok);
    EXPECT_EQ(raw.get_OperatorNumber(), 30);
    EXPECT_EQ(sendRaw(raw, QStringLiteral("10 00 00 00 00")), ResultCodes::WrongPassword);
    // A raw exchange leaves the Password property untouched.
    EXPECT_EQ(raw.get_Password(), 0);
    raw.put_Password(30);
    // Setting the property to 30 does not rescue a frame whose own bytes carry 0.
    EXPECT_EQ(sendRaw(raw, QStringLiteral("10 00 00 00 00")), ResultCodes::WrongPassword);
}

// A typed call refuses a value its command has no room for before anything is sent, so no bytes are shown
// that would mean another value when sent raw.
TEST_F(CommandProtocol, AValueWithoutRoomInItsFieldIsRefusedBeforeSending)
{
    typed.put_Password(30);
    // 256 is one past the largest value a byte holds, so the feed is refused with nothing sent.
    typed.put_StringQuantity(256);
    EXPECT_EQ(typed.FeedDocument(), ResultCodes::InvalidParameters);
    EXPECT_TRUE(typed.get_ECRInput().isEmpty());
    typed.put_DrawerNumber(-1);
    EXPECT_EQ(typed.OpenDrawer(), ResultCodes::InvalidParameters);
    EXPECT_TRUE(typed.get_ECRInput().isEmpty());
    typed.put_Quantity(-1.0);
    EXPECT_EQ(typed.Sale(), ResultCodes::InvalidParameters);
    EXPECT_TRUE(typed.get_ECRInput().isEmpty());
    // A cashier's name has 21 characters in the register's tables.
    typed.put_SysAdminPassword(30);
    typed.put_TableNumber(2);
    typed.put_RowNumber(1);
    typed.put_FieldNumber(2);
    // 22 characters are one more than the field's 21, so the write is refused before sending; 21
    // fits and is accepted.
    typed.put_ValueOfFieldString(QString(22, QLatin1Char('N')));
    EXPECT_EQ(typed.WriteTable(), ResultCodes::InvalidParameters);
    EXPECT_TRUE(typed.get_ECRInput().isEmpty());
    typed.put_ValueOfFieldString(QString(21, QLatin1Char('N')));
    EXPECT_EQ(typed.WriteTable(), ResultCodes::Ok);

    // A negative number has no place in a field of the signed range, however wide; a field that reaches
    // 4294967295 takes the 32 bits, as a caller of the typed write puts a value above the signed range.
    const struct {
        int32_t table, field;
        const char *sent; // the value's bytes; none when the write is refused before sending
    } negatives[] = {{17, 17, nullptr}, {19, 2, nullptr}, {2, 1, nullptr}, {18, 22, "FF FF FF FF"}};
    for (const auto &n : negatives) {
        typed.put_TableNumber(n.table);
        typed.put_FieldNumber(n.field);
        typed.put_ValueOfFieldInteger(-1);
        if (!n.sent) {
            EXPECT_EQ(typed.WriteTable(), ResultCodes::InvalidParameters) << n.table << "." << n.field;
            EXPECT_TRUE(typed.get_ECRInput().isEmpty()) << n.table << "." << n.field;
            continue;
        }
        ASSERT_EQ(typed.WriteTable(), ResultCodes::Ok) << n.table << "." << n.field;
        // The frame body ends with the value's bytes, so only the tail is compared.
        EXPECT_TRUE(frameBody(typed.get_ECRInput()).endsWith(QString::fromLatin1(n.sent))) << n.table << "." << n.field;
        ASSERT_EQ(typed.ReadTable(), ResultCodes::Ok);
        EXPECT_EQ(typed.get_ValueOfFieldString(), QStringLiteral("4294967295"));
    }
}

// The unsupported-command scan sends each one-byte code alone: exactly the codes the register does not
// serve answer "not supported", and together with the served codes they cover every code but 16h.
TEST_F(CommandProtocol, ScanListAndServedCodesAreDisjointAndCoverEveryCode)
{
    // Runs once per profile, with the trace naming the profile so failures say which one.
    for (const ModelProfile *profile : {&ModelProfile::current(), &ModelProfile::legacy()}) {
        SCOPED_TRACE(profile->key.toStdString());
        rawDevice->setProfile(*profile);
        expectScanListAndServedCodesCoverEveryCode(*profile);
    }
}

// A two-byte code counts as its prefix byte (FFB5h counts as FFh), so the served set holds
// one-byte values that can be compared with the scan.
void CommandProtocol::expectScanListAndServedCodesCoverEveryCode(const ModelProfile &profile)
{
    std::set<int> served;
    for (const CommandLayout &layout : CommandLayouts::all())
        if (CommandLayouts::find(layout.code, profile))
            served.insert(layout.code > 0xFF ? layout.code >> 8 : layout.code);
    std::set<int> listed;
    for (int code = 0x00; code <= 0xFF; ++code) {
        // ResetSettings is never sent, and it is added to the union by hand below.
        if (code == Command::ResetSettings)
            continue;
        // Each code is sent alone as two upper-case hex digits, such as "0A". A served code then
        // lacks its password and gets a length error, so any other answer fails the check.
        const int32_t result = sendRaw(raw, QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
        if (result == ResultCodes::NotSupported)
            listed.insert(code);
        else
            EXPECT_EQ(result, ResultCodes::WrongCommandLength) << code;
    }
    for (int code : listed)
        EXPECT_EQ(served.count(code), 0u) << code;
    std::set<int> all = listed;
    all.insert(served.begin(), served.end());
    all.insert(Command::ResetSettings);
    // The served codes, the listed codes and ResetSettings must together be all 256 byte values,
    // with no code in two sets.
    EXPECT_EQ(all.size(), 256u);
    EXPECT_TRUE(served.count(0xFE) && served.count(0xFF));
    EXPECT_TRUE(served.count(Command::Beep));
    // The operational tax report is listed as not supported on a profile with fiscal storage, and
    // served on the legacy one.
    EXPECT_EQ(listed.count(Command::OperationalTaxReport), profile.hasFiscalStorage() ? 1u : 0u);
    // A served command is run by a handler a program calls: no code is served that no typed call sends.
    for (const CommandLayout &layout : CommandLayouts::all()) {
        // Every layout that names an operation must map to a catalogue entry marked Called.
        if (layout.operation) {
            EXPECT_EQ(ZelfaCatalogue::info(*layout.operation).use, ZelfaUse::Called) << layout.code;
        }
    }
}


// Codes that carry several commands: the byte after the password chooses the handler, raw as typed. A raw font
// load reads the file the driver names, as the typed load does.
TEST_F(CommandProtocol, SubCommandBytesSentRawGiveTheTypedAnswer)
{
    ASSERT_EQ(registerFiscalStorage(typed), ResultCodes::Ok);
    ASSERT_EQ(registerFiscalStorage(raw), ResultCodes::Ok);
    QTemporaryDir folder;
    const QString fontFile = folder.filePath(QStringLiteral("font.bin"));
    QFile file(fontFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(100, char(0x5A))) == 100);
    file.close();
    // The raw side's FileName and SysAdminPassword are set once, because the replay helper sets
    // neither; the typed side sets them per row.
    raw.put_FileName(fontFile);
    raw.put_SysAdminPassword(30);
    const QString markingCode = QStringLiteral("010463003407001221SSTu>T=ZQo<n)Y\x1D" "91EE06\x1D" "92") + QString(88, QLatin1Char('A'));
    const auto checkCode = [&](TZelfa &d) {
        d.put_BarCode(markingCode);
        d.put_ItemStatus(1);
        d.put_TLVDataHex(QString());
    };
    const auto readHash = [](TZelfa &d) { return d.ReadFontHash(); };
    // The font rows read the hash before any font is loaded, then reset, load and read it again.
    // The marking rows accept with nothing checked, check and accept, check and decline, then send
    // an accepted code.
    const TypedCall calls[] = {
        {"ReadFontHash, no font", [](TZelfa &d) { d.put_SysAdminPassword(30); }, readHash},
        {"ResetFont, wrong password", [](TZelfa &d) { d.put_SysAdminPassword(1); }, [](TZelfa &d) { return d.ResetFont(); }},
        {"ResetFont", [](TZelfa &d) { d.put_SysAdminPassword(30); }, [](TZelfa &d) { return d.ResetFont(); }},
        {"LoadFont", [&](TZelfa &d) { d.put_FileName(fontFile); }, [](TZelfa &d) { return d.LoadFont(); }},
        {"ReadFontHash", [](TZelfa &) {}, readHash},
        {"FNAcceptMakringCode, nothing checked", [](TZelfa &) {}, [](TZelfa &d) { return d.FNAcceptMakringCode(); }},
        {"FNCheckItemBarcode", checkCode, [](TZelfa &d) { return d.FNCheckItemBarcode(); }},
        {"FNAcceptMakringCode", [](TZelfa &) {}, [](TZelfa &d) { return d.FNAcceptMakringCode(); }},
        {"FNCheckItemBarcode again", checkCode, [](TZelfa &d) { return d.FNCheckItemBarcode(); }},
        {"FNDeclineMarkingCode", [](TZelfa &) {}, [](TZelfa &d) { return d.FNDeclineMarkingCode(); }},
        {"FNSendItemBarcode, accepted", [&](TZelfa &d) { d.put_BarCode(markingCode); }, [](TZelfa &d) { return d.FNSendItemBarcode(); }},
    };
    expectRawReplaysGiveTheTypedAnswers(calls);
    // The answer bytes compared above carry a loaded font's hash, not an empty one.
    EXPECT_NE(typed.get_FontHashHex(), QStringLiteral("00 00 00 00"));

    struct Case
    {
        const char *bytes;
        int32_t result;
    };
    // For shared codes, a missing sub-command byte is a length error, an unknown sub-command is a
    // parameter error, and a known one with an extra byte is a length error again.
    const Case cases[] = {
        {"F0 1E 00 00 00", ResultCodes::WrongCommandLength},
        {"F0 1E 00 00 00 05", ResultCodes::InvalidParameters},
        {"F0 1E 00 00 00 02 00", ResultCodes::WrongCommandLength},
        {"FF B2 1E 00 00 00", ResultCodes::WrongCommandLength},
        {"FF B2 1E 00 00 00 02", ResultCodes::InvalidParameters},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sendRaw(raw, QString::fromLatin1(c.bytes)), c.result) << c.bytes;
}

// Every typed call sends through a layout: a code the table does not list, or a shared code without its
// sub-command, is a fault of the caller and never reaches the register.
TEST_F(CommandProtocol, ACodeWithoutALayoutIsRefusedToTheCaller)
{
    // An OperationContext with a fresh PropertyStore sends on the typed register directly, without
    // a TZelfa.
    PropertyStore properties;
    OperationContext context(*typedDevice, properties);
    // 0xEF, 0xF1 and 0xFFB5 have no layout, so sendCommand throws std::logic_error instead of
    // sending.
    for (uint16_t code : {uint16_t(0xEF), uint16_t(0xF1), uint16_t(0xFFB5)})
        EXPECT_THROW(context.sendCommand(code), std::logic_error) << code;
    EXPECT_THROW(context.sendCommand(Command::Font, {}, PasswordKind::SysAdmin), std::logic_error);
    EXPECT_THROW(context.sendSubCommand(Command::Font, 7, PasswordKind::SysAdmin), std::logic_error);
    // A known sub-command does reach the register, which refuses it for its password, so the
    // throws above come from the missing layouts alone.
    EXPECT_EQ(context.sendSubCommand(Command::Font, Command::SubCommand::ResetFont, PasswordKind::SysAdmin),
              ResultCodes::WrongPassword);
}
