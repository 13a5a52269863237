/*
 * Tests for turning stored fiscal documents into text and for refusing broken TLV input. Two tests
 * feed fixed TLV bytes straight to documentText and compare the whole rendering. The other two
 * drive a TZelfa driver over an emulated register in a fixed order: register fiscal storage, add
 * an operation, close the check, then read the document back as text or as raw TLV.
 */
#include "driver/emulator/DocumentText.h"

#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/Tlv.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray readDataFile(const QString &name)
{
    // The data directory macro is a string literal, so it joins the "/" at compile time.
    QFile file(QStringLiteral(TAVRIX_TEST_DATA_DIR "/") + name);
    // EXPECT rather than ASSERT: a missing file returns an empty array, the later comparison
    // fails, and the file name is printed.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace

// The fixture is encoded, and its lines written, by make_sale_document.py, not by the decoder under test.
TEST(DocumentText, DecodesEveryTagByItsFormat)
{
    FiscalDocument document;
    document.number = 7;
    document.type = 3;
    document.tlv = readDataFile(QStringLiteral("sale_document.tlv"));
    // The whole rendering must match the fixture exactly, including line order and separators.
    EXPECT_EQ(documentText(document, false), QString::fromUtf8(readDataFile(QStringLiteral("sale_document.txt"))));
}

// A value too short or too long for its format shows as its bytes, not as a misread number.
TEST(DocumentText, ValuesThatDoNotFitTheirFormatShowAsBytes)
{
    FiscalDocument document;
    document.number = 1;
    document.type = 3;
    // Each value has a length its tag's format cannot take, so the decoder may not read it as a
    // date, a quantity or a sum.
    document.tlv = Tlv::encode(1012, QByteArray("\x01\x02", 2)) + Tlv::encode(1023, QByteArray(1, '\x03'))
                   + Tlv::encode(1054, QByteArray("\x01\x00", 2)) + Tlv::encode(1059, QByteArray("\x1E\x04\x05\x00", 4));
    // Lines are joined by CRLF under a header built from the document's number and type, with no
    // trailing line break.
    EXPECT_EQ(documentText(document, false), QStringLiteral("Документ №1, тип 3\r\n1012: 01 02\r\n1023: 03\r\n1054: 01 00\r\n"
                                                           "1059: 1E 04 05 00"));
}

TEST(DocumentText, RealSaleShowsQuantitiesPricesAndDate)
{
    EmulatorFixture fixture;
    // The clock is fixed so that tag 1012 renders as a known date and time.
    fixture.clock = QDateTime(QDate(2026, 12, 1), QTime(10, 0, 5));
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    driver.put_CheckType(1);
    // 123400 renders as 12.34, so four decimal places are scaled away. With a quantity of 2.5 the
    // item sum is 12.34 × 2.5 = 30.85.
    driver.put_Price(Currency::fromScaled(123400));
    driver.put_Quantity(2.5);
    driver.put_Department(1);
    driver.put_Tax1(1);
    driver.put_StringForPrinting(QStringLiteral("Гвозди"));
    ASSERT_EQ(driver.FNOperation(), 0);
    driver.put_Summ1(Currency::fromScaled(1000000));
    ASSERT_EQ(driver.FNCloseCheckEx(), 0);
    const int32_t number = driver.get_DocumentNumber();

    driver.put_RequestDocumentType(0);
    driver.put_ShowTagNumber(false);
    driver.put_DocumentNumber(number);
    ASSERT_EQ(driver.FNGetDocumentAsString(), 0);
    // Only membership is checked, so extra tags or a changed order do not fail the test. Indented
    // lines are entries nested inside another entry.
    const QStringList lines = driver.get_StringForPrinting().split(QStringLiteral("\r\n"));
    for (const QString &line : {QStringLiteral("1012: 01.12.2026 10:00:05"), QStringLiteral("  1030: Гвозди"),
                                QStringLiteral("  1079: 12.34"), QStringLiteral("  1023: 2.500"),
                                QStringLiteral("  1043: 30.85"), QStringLiteral("1020: 30.85"),
                                QStringLiteral("1040: %1").arg(number)})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}

// A stream whose last entry is cut short is refused whole; the receipt closes with its own tags intact.
TEST(DocumentText, TruncatedTlvStreamIsRefusedAndTheDocumentStaysWhole)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    driver.put_CheckType(1);
    driver.put_Price(Currency::fromScaled(100000));
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Tax1(1);
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    ASSERT_EQ(driver.FNOperation(), 0);

    const QByteArray email = Tlv::text(1008, QStringLiteral("a@b.ru"));
    const QByteArray phone = Tlv::text(1192, QStringLiteral("доп. реквизит"));
    // Three broken streams: the phone entry missing its last byte, a stream cut off after three
    // bytes of the phone entry, and five zero bytes. Each begins with a complete email entry, yet
    // the whole call must still fail.
    for (const QByteArray &refused : {email + phone.left(phone.size() - 1), email + phone.left(3), email + QByteArray(5, '\0')}) {
        driver.put_TLVData(QString::fromLatin1(refused));
        EXPECT_EQ(driver.FNSendTLV(), ResultCodes::InvalidParameters) << refused.toHex().toStdString();
    }
    // The phone entry alone is accepted, so it is later stored exactly once.
    driver.put_TLVData(QString::fromLatin1(phone));
    ASSERT_EQ(driver.FNSendTLV(), 0);
    driver.put_Summ1(Currency::fromScaled(100000));
    ASSERT_EQ(driver.FNCloseCheckEx(), 0);

    driver.put_DocumentNumber(driver.get_DocumentNumber());
    ASSERT_EQ(driver.FNRequestFiscalDocumentTLV(), 0);
    QByteArray stored;
    // Each successful read appends one chunk. QString carries one byte per char through the
    // Latin-1 conversion.
    while (driver.FNReadFiscalDocumentTLV() == 0)
        stored += driver.get_TLVData().toLatin1();
    const std::optional<std::vector<Tlv::Entry>> entries = Tlv::parseWhole(stored);
    ASSERT_TRUE(entries);
    std::vector<uint16_t> tags;
    for (const Tlv::Entry &entry : *entries)
        tags.push_back(entry.tag);
    // The email entry from the refused streams must not have been kept.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), uint16_t(1008)), 0);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), uint16_t(1192)), 1);
    // The receipt's own closing tags still come last, after the added entry.
    EXPECT_EQ(tags.back(), 1077);
}
