/*
 * Tests the marking-code text helpers, then runs a driver against an emulated register through the
 * check, accept or decline, sale and notification steps, and finally records what the second KT
 * page sends to the driver. The MarkedGoodsSale fixture owns the emulator, one register and a
 * driver bound to it. Its check, sellOne and close helpers set driver properties right before each
 * call, and tests use them in that order. KTN2CheckData clicks the page's check button and
 * compares the recording control's filtered puts and calls against an exact list.
 */
#include "core/fiscal_storage/FNArchiveExport.h"
#include "core/fiscal_storage/MarkingCodeTexts.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuFNKTN2.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Group separator that MarkingCodeFromText puts in place of each "<0x1D>" in the written form.
const QChar GS(0x1D);
// GTIN, serial, key id and an 88-character verification code, in the written form of the memo.
const QString WrittenCode = QStringLiteral("010463003407001221SSTu>T=ZQo<n)Y<0x1D>91EE06<0x1D>92")
                            + QString(88, QLatin1Char('A'));

// The cases show how conversion works. The hex notation is matched case-insensitively, and
// adjacent notations each become a GS. CR and LF are dropped even inside a notation, so
// "<0x1\r\nD>" still becomes GS, which means line breaks go before notations are replaced. Other
// codes such as "<0x1E>" stay as text, and empty input stays empty.
TEST(MarkingCodeNotation, GroupSeparatorConversionTable)
{
    struct Case { QString written; QString expected; };
    const Case cases[] = {
        {QStringLiteral("01<0x1D>21"), QStringLiteral("01") + GS + QStringLiteral("21")},
        {QStringLiteral("01<0x1d>21"), QStringLiteral("01") + GS + QStringLiteral("21")},
        {QStringLiteral("<0X1D><0x1D>"), QString(2, GS)},
        {QStringLiteral("01\r\n21<0x1D>\n91"), QStringLiteral("0121") + GS + QStringLiteral("91")},
        {QStringLiteral("<0x1E>"), QStringLiteral("<0x1E>")},
        {QStringLiteral("<0x1\r\nD>"), QString(GS)},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MarkingCodeFromText(c.written), c.expected) << c.written.toStdString();
    // The reverse direction always writes the uppercase "<0x1D>" form.
    EXPECT_EQ(GroupSeparatorsToNotation(QStringLiteral("01") + GS + QStringLiteral("21") + GS),
              QStringLiteral("01<0x1D>21<0x1D>"));
}

// A default answer gives an empty report. Once a local result is set, the report has five lines.
TEST(MarkingCodeTexts, CheckReportFollowsTheServerAnswer)
{
    TMarkingCheckAnswer answer;
    EXPECT_TRUE(MarkingCheckReport(answer, TCheckReportSource::CheckButton).isEmpty());

    answer.CheckItemLocalResult = 3;
    answer.MarkingType2 = 2;
    answer.KMServerErrorCode = -1;
    const QStringList local = MarkingCheckReport(answer, TCheckReportSource::CheckButton);
    ASSERT_EQ(local.size(), 5);
    EXPECT_EQ(local[0], QStringLiteral("Статус локальной проверки    : 3"));
    EXPECT_TRUE(local[2].contains(QStringLiteral("положительный")));
    EXPECT_EQ(local[3], QStringLiteral("Результат локальной проверки : 0, КМ проверен в ФН"));

    // The last line's label is padded two characters wider for SendButton than for CheckButton, so
    // each source's report lines up on its own.
    answer.KMServerErrorCode = 32;
    answer.KMServerCheckingStatus = 7;
    EXPECT_EQ(MarkingCheckReport(answer, TCheckReportSource::SendButton).last(),
              QStringLiteral("Причина ошибки               : 7, Неверная длина ответа"));
    EXPECT_EQ(MarkingCheckReport(answer, TCheckReportSource::CheckButton).last(),
              QStringLiteral("Причина ошибки             : 7, Неверная длина ответа"));
    EXPECT_EQ(ErrorReasonText(6), QStringLiteral("неизвестное значение"));
    EXPECT_EQ(ProductTypeText(17485, 3), QStringLiteral("Код GS1 Data Matrix: КМ-44"));
    EXPECT_EQ(MarkingTypeExText(9), QString());
}

class MarkedGoodsSale : public ::testing::Test
{
protected:
    // Every test needs fiscal storage registered on the emulated device before any marking call.
    void SetUp() override
    {
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    // TLVDataHex is cleared so that TLVs left from an earlier call are not sent with this check.
    // Item status 2 needs tags, as the last part of CheckRulesAndTheScriptedServerAnswer shows.
    int32_t check(const QString &code, int itemStatus = 1)
    {
        driver.put_BarCode(code);
        driver.put_ItemStatus(itemStatus);
        driver.put_TLVDataHex(QString());
        return driver.FNCheckItemBarcode();
    }
    int32_t sellOne()
    {
        driver.put_CheckType(1);
        // The price is given in scaled units, and close pays the same 100 * 10000 as Summ1, so the
        // receipt balances.
        driver.put_Price(Currency::fromScaled(100 * 10000));
        driver.put_Quantity(1);
        driver.put_Department(1);
        driver.put_Summ1Enabled(false);
        driver.put_StringForPrinting(QStringLiteral("Обувь"));
        return driver.FNOperation();
    }
    int32_t close()
    {
        driver.put_Summ1(Currency::fromScaled(100 * 10000));
        // Every other payment sum is zeroed through member pointers, so values left on the driver
        // don't change the total.
        for (auto put : {&TZelfa::put_Summ2, &TZelfa::put_Summ3, &TZelfa::put_Summ4, &TZelfa::put_Summ16})
            (driver.*put)(Currency());
        return driver.FNCloseCheckEx();
    }

    EmulatorFixture fixture;
    // Members are set up in declaration order: the emulator, then the register it creates, then
    // the driver bound to that register. Reordering these lines would use them before they exist.
    std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver{device};
    const QString code = MarkingCodeFromText(WrittenCode);
};

TEST_F(MarkedGoodsSale, CheckedAndAcceptedCodeIsSoldAndReachesANotification)
{
    // After a check the code stands at MCCheckStatus 2. Accepting it moves the status to 1 and
    // saves one result. A second accept then fails because no code is waiting any more.
    ASSERT_EQ(check(code), 0);
    EXPECT_EQ(driver.get_CheckItemLocalResult(), 3);
    EXPECT_EQ(driver.get_CheckItemLocalError(), 0);
    EXPECT_EQ(driver.get_MarkingType2(), 2);
    EXPECT_EQ(driver.get_KMServerErrorCode(), 255);
    ASSERT_EQ(driver.FNGetMarkingCodeWorkStatus(), 0);
    EXPECT_EQ(driver.get_MCCheckStatus(), 2);

    ASSERT_EQ(driver.FNAcceptMakringCode(), 0);
    EXPECT_EQ(driver.get_KMServerCheckingStatus(), 3);
    ASSERT_EQ(driver.FNGetMarkingCodeWorkStatus(), 0);
    EXPECT_EQ(driver.get_MCCheckStatus(), 1);
    EXPECT_EQ(driver.get_MCCheckResultSavedCount(), 1);
    EXPECT_EQ(driver.FNAcceptMakringCode(), ResultCodes::FNWrongState) << "nothing on check any more";

    // Sending the accepted code inside an open receipt uses up the saved result (count 1 to 0) and
    // adds one realization and a notification.
    ASSERT_EQ(sellOne(), 0);
    driver.put_BarCode(code);
    ASSERT_EQ(driver.FNSendItemBarcode(), 0);
    EXPECT_EQ(driver.get_MarkingType(), 17485);
    EXPECT_EQ(driver.get_MarkingTypeEx(), 0);
    ASSERT_EQ(driver.FNGetMarkingCodeWorkStatus(), 0);
    EXPECT_EQ(driver.get_MCRealizationCount(), 1);
    EXPECT_EQ(driver.get_MCNotificationStatus(), 1);
    EXPECT_EQ(driver.get_MCCheckResultSavedCount(), 0);
    ASSERT_EQ(close(), 0);
    const int32_t receipt = driver.get_DocumentNumber();

    // Closing the receipt queues one message for the server, dated on the fixture's clock.
    ASSERT_EQ(driver.FNGetKMServerExchangeStatus(), 0);
    EXPECT_EQ(driver.get_MessageCount(), 1);
    EXPECT_EQ(driver.get_MessageState(), 2);
    EXPECT_EQ(driver.get_Date().date(), fixture.clock.date());

    // A second driver on the same device reads the notification back. Its data must hold the
    // code's bytes and the receipt number's four bytes in host byte order.
    TDriver reader(device);
    ASSERT_EQ(reader.FNBeginReadNotifications(), 0);
    int32_t number = 0;
    QByteArray data;
    ASSERT_TRUE(ReadWholeNotification(reader, number, data));
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(data.contains(code.toLatin1()));
    EXPECT_TRUE(data.contains(QByteArray::fromRawData(reinterpret_cast<const char *>(&receipt), 4)));
}

TEST_F(MarkedGoodsSale, ACodeNotAcceptedIsRefusedInAReceipt)
{
    // Once a code is declined, sending it in a receipt gives WrongOperation. An EAN-13 still goes
    // through, and the marking buffer can't be cleared while the receipt is open.
    ASSERT_EQ(check(code), 0);
    ASSERT_EQ(driver.FNDeclineMarkingCode(), 0);
    ASSERT_EQ(sellOne(), 0);
    driver.put_BarCode(code);
    EXPECT_EQ(driver.FNSendItemBarcode(), ResultCodes::WrongOperation);
    driver.put_BarCode(QStringLiteral("4600000000008"));
    EXPECT_EQ(driver.FNSendItemBarcode(), 0) << "an EAN-13 needs no check";
    EXPECT_EQ(driver.FNMarkingClearBuffer(), ResultCodes::ReceiptOpen);
}

TEST_F(MarkedGoodsSale, CheckRulesAndTheScriptedServerAnswer)
{
    struct Case { QString code; int32_t result; int32_t markingType2; int32_t localError; };
    // Each row shows how a code is classified. A code with a "93" group after a GS gives type 5
    // and local error 1. Twenty-nine zeros give type 1. A GTIN and serial alone give type 0 and
    // local error 3. An EAN-13 or a malformed code is refused outright.
    const Case cases[] = {
        {QStringLiteral("0104630034070012215abcd") + GS + QStringLiteral("93ab12"), 0, 5, 1},
        {QString(29, QLatin1Char('0')), 0, 1, 1},
        {QStringLiteral("010463003407001221SERIAL"), 0, 0, 3},
        {QStringLiteral("4600000000008"), ResultCodes::InvalidParameters, 0, 0},
        {QStringLiteral("X123"), ResultCodes::InvalidParameters, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        ASSERT_EQ(check(c.code), c.result);
        // On a refused check the table gives no expected properties, so none are compared.
        if (c.result == 0) {
            EXPECT_EQ(driver.get_MarkingType2(), c.markingType2);
            EXPECT_EQ(driver.get_CheckItemLocalError(), c.localError);
        }
    }
    EXPECT_EQ(check(code, 2), ResultCodes::InvalidParameters) << "measured goods need their tags";

    // The scripted answer stays in force for later checks on this register. It shows up in the
    // server error, the checking status, the returned TLV and MCCheckStatus 4.
    device->model().marking.setServerAnswer(MarkingServerAnswer{0, 0x0F});
    ASSERT_EQ(check(code), 0);
    EXPECT_EQ(driver.get_KMServerErrorCode(), 0);
    EXPECT_EQ(driver.get_KMServerCheckingStatus(), 0x0F);
    EXPECT_EQ(driver.get_TLVDataHex(), QStringLiteral("3A0801000F"));
    ASSERT_EQ(driver.FNGetMarkingCodeWorkStatus(), 0);
    EXPECT_EQ(driver.get_MCCheckStatus(), 4);
}

// The check data of the second KT page: TLVs of the measure, the quantity and the fraction, in this order.
class KTN2CheckData : public DriverPageTest
{
protected:
    // statusIndex picks the item status entry, and divisional sets the fraction box. The memo uses
    // the lowercase notation to show that the page converts it. The log is cleared first so that
    // only the click's traffic is compared. Only calls and the five puts that shape the check are
    // kept.
    QStringList checkCalls(int statusIndex, bool divisional)
    {
        TfmFNKTN2 page;
        Named<QComboBox>(page, "cbItemStatus").setCurrentIndex(statusIndex);
        Named<QCheckBox>(page, "chkDivisionalQuantity").setChecked(divisional);
        Named<QPlainTextEdit>(page, "memBarcode").setPlainText(QStringLiteral("01<0x1d>2"));
        control->clearLog();
        Click(page, "btnFNCheckItemBarcode");
        QStringList calls;
        for (const QString &entry : control->putsAndCalls())
            if (entry.startsWith(QStringLiteral("call ")) || entry.startsWith(QStringLiteral("put TagNumber"))
                || entry.startsWith(QStringLiteral("put TLVDataHex")) || entry.startsWith(QStringLiteral("put BarCode"))
                || entry.startsWith(QStringLiteral("put ItemStatus")))
                calls << entry;
        return calls;
    }
};

TEST_F(KTN2CheckData, PieceGoodsSendNoTags)
{
    // The recording control's ItemStatus is preset to the value this case expects the page to put.
    control->setValue(QStringLiteral("ItemStatus"), 1);
    // Piece goods send no tag calls: only the status, an empty TLVDataHex, the converted barcode
    // and the check call.
    EXPECT_EQ(checkCalls(0, false), (QStringList{QStringLiteral("put ItemStatus=1"), QStringLiteral("put TLVDataHex="),
                                                 QStringLiteral("put BarCode=01") + GS + QStringLiteral("2"),
                                                 QStringLiteral("call FNCheckItemBarcode")}));
}

TEST_F(KTN2CheckData, MeasuredGoodsWithAFractionSendMeasureQuantityAndFractionInOrder)
{
    control->setValue(QStringLiteral("ItemStatus"), 2);
    // TLVDataHex is put twice, once as a clear and again after the 1291 read, right before the
    // barcode. Because the whole list is compared in order, moving any page step makes this test
    // fail.
    EXPECT_EQ(checkCalls(1, true),
              (QStringList{QStringLiteral("put ItemStatus=2"), QStringLiteral("put TLVDataHex="),
                           QStringLiteral("put TagNumber=2108"), QStringLiteral("call GetTagAsTLV"),
                           QStringLiteral("put TagNumber=1023"), QStringLiteral("call GetTagAsTLV"),
                           QStringLiteral("put TagNumber=1291"), QStringLiteral("call FNBeginSTLVTag"),
                           QStringLiteral("put TagNumber=1293"), QStringLiteral("call FNAddTag"),
                           QStringLiteral("put TagNumber=1294"), QStringLiteral("call FNAddTag"),
                           QStringLiteral("put TagNumber=1291"), QStringLiteral("call GetTagAsTLV"),
                           QStringLiteral("put TLVDataHex="),
                           QStringLiteral("put BarCode=01") + GS + QStringLiteral("2"),
                           QStringLiteral("call FNCheckItemBarcode")}));
}

} // namespace
