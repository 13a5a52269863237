#include "driver/CommandCodes.h"
#include "driver/DeviceLimits.h"
#include "driver/TagNumbers.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/untDriver.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/TagFormat.h"
#include "driver/emulator/Tlv.h"
#include "driver/emulator/ui/fmuEmulatorProperties.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/StoredDocuments.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Undoes the dialog hooks however the test ends.
struct DialogHooks
{
    DialogHooks(int &properties, int &tables)
    {
        EmulatedRegister::setPropertiesDialog([&properties](EmulatedRegister &) { ++properties; });
        EmulatedRegister::setTablesDialog([&tables](EmulatedRegister &, int32_t) { ++tables; });
    }
    ~DialogHooks()
    {
        EmulatedRegister::setPropertiesDialog({});
        EmulatedRegister::setTablesDialog({});
    }
};

// Registers the fiscal storage and opens a receipt with one line.
int32_t openReceiptWithAnItem(TZelfa &driver)
{
    if (const int32_t result = registerFiscalStorage(driver))
        return result;
    driver.put_CheckType(1);
    driver.put_Price(rub(10));
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Summ1Enabled(false);
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    return driver.FNOperation();
}

} // namespace

// Every operation the programs call has an effect on a fresh register of some profile: none answers "not
// supported" on all of them.
TEST(EmulatorOperations, EveryCalledOperationIsSupported)
{
    int propertiesShown = 0;
    int tablesShown = 0;
    const DialogHooks hooks(propertiesShown, tablesShown);
    EmulatorFixture fixture;
    QStringList unsupported;
    for (const ZelfaOperationInfo &operation : ZelfaCatalogue::operations()) {
        if (operation.use != ZelfaUse::Called)
            continue;
        const QString name = QString::fromLatin1(operation.name);
        // A fresh register per call, so no operation sees the state another one left. An operation of one
        // kind of register (the legacy fiscal memory, say) counts when a profile of that kind runs it.
        bool notSupported = true;
        for (const ModelProfile *profile : ModelProfile::all()) {
            const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
            device->setProfile(*profile);
            device->resetToFactory();
            if (device->Invoke(device->GetIDOfName(name)) != ResultCodes::NotSupported) {
                notSupported = false;
                break;
            }
        }
        if (notSupported)
            unsupported << name;
    }
    EXPECT_EQ(unsupported, QStringList());
    EXPECT_EQ(propertiesShown, 1);
    EXPECT_EQ(tablesShown, 1);
}

namespace {

QStringList tapeTexts(EmulatedRegister &device)
{
    QStringList texts;
    for (const TapeEntry &entry : device.tapeEntries())
        if (entry.kind == TapeEntry::Kind::Text)
            texts << entry.text;
    return texts;
}

QString readField(TZelfa &driver, int32_t table, int32_t row, int32_t field)
{
    driver.put_TableNumber(table);
    driver.put_RowNumber(row);
    driver.put_FieldNumber(field);
    EXPECT_EQ(driver.ReadTable(), 0);
    return driver.get_ValueOfFieldString();
}

int32_t writeField(TZelfa &driver, int32_t table, int32_t row, int32_t field, const QString &value)
{
    driver.put_TableNumber(table);
    driver.put_RowNumber(row);
    driver.put_FieldNumber(field);
    driver.put_ValueOfFieldString(value);
    return driver.WriteTable();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QString exchange(TZelfa &driver, const QString &bytes, int32_t expected = 0)
{
    driver.put_BinaryConversion(1);
    driver.put_TransferBytes(bytes);
    EXPECT_EQ(driver.ExchangeBytes(), expected) << bytes.toStdString();
    return driver.get_TransferBytes();
}

// A call that a text with a bad character must fail: the register refuses it as a wrong parameter and names the
// character and its position; with none named, the call is taken.
void expectTextChecked(TZelfa &driver, int32_t result, const char *call, const char *what, const QString &named,
                       int position)
{
    if (named.isEmpty()) {
        EXPECT_EQ(result, 0) << call << ": " << what << ": " << driver.get_ResultCodeDescription().toStdString();
        return;
    }
    EXPECT_EQ(result, ResultCodes::InvalidParameters) << call << ": " << what;
    const QString description = driver.get_ResultCodeDescription();
    EXPECT_TRUE(description.contains(named)) << call << ": " << what << ": " << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("позиции %1").arg(position)))
        << call << ": " << what << ": " << description.toStdString();
}

} // namespace

TEST(EmulatorOperations, TablesFileRoundTripsAndABadValueRefusesItWhole)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    driver.put_Password(30);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tables.csv"));
    const QString cashier = readField(driver, 2, 1, 2);
    ASSERT_EQ(writeField(driver, 2, 1, 2, QStringLiteral("Кассир, смена 1")), 0);
    driver.put_FileName(path);
    ASSERT_EQ(driver.ExportTables(), 0);
    ASSERT_EQ(writeField(driver, 2, 1, 2, QStringLiteral("Другой")), 0);
    ASSERT_EQ(driver.ImportTables(), 0);
    EXPECT_EQ(readField(driver, 2, 1, 2), QStringLiteral("Кассир, смена 1"));

    // A good line and then a value out of its field's range: neither is taken.
    for (const QByteArray &bad : {QByteArray("2,1,2,Новый\r\n1,1,1,99999999999\r\n"), QByteArray("2,1,2,Новый\r\nчепуха\r\n"),
                                  QByteArray("2,1,2,Новый\r\n999,1,1,0\r\n")}) {
        writeFile(path, bad);
        EXPECT_EQ(driver.ImportTables(), ResultCodes::InvalidParameters) << bad.constData();
        EXPECT_EQ(readField(driver, 2, 1, 2), QStringLiteral("Кассир, смена 1"));
    }
    driver.put_FileName(folder.filePath(QStringLiteral("absent.csv")));
    EXPECT_EQ(driver.ImportTables(), ResultCodes::InvalidParameters);

    ASSERT_EQ(driver.InitEEPROM(), 0);
    EXPECT_EQ(readField(driver, 2, 1, 2), cashier);
}

// Whatever file the import is given, it takes all of it or nothing, and reads text as UTF-8 or else Windows Cyrillic.
TEST(EmulatorOperations, TablesImportTakesAGoodFileWholeAndRefusesAnyOther)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    driver.put_Password(30);
    QTemporaryDir folder;
    ASSERT_EQ(writeField(driver, 2, 1, 2, QStringLiteral("Кассир")), 0);
    QStringEncoder to1251("windows-1251");
    QByteArray garbage;
    for (int i = 0; i < 256; ++i)
        garbage.append(static_cast<char>(255 - i));
    const struct {
        const char *name;
        std::function<void(const QString &)> make;
        int32_t result;
        QString cashier;
    } cases[] = {
        {"garbage", [&](const QString &path) { writeFile(path, garbage); }, ResultCodes::InvalidParameters, QStringLiteral("Кассир")},
        {"empty", [](const QString &path) { writeFile(path, {}); }, ResultCodes::Ok, QStringLiteral("Кассир")},
        {"huge",
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(DeviceLimits::TablesFileBytes + 1));
         },
         ResultCodes::InvalidParameters, QStringLiteral("Кассир")},
        {"folder", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }, ResultCodes::InvalidParameters,
         QStringLiteral("Кассир")},
        {"NUL after a number", [](const QString &path) { writeFile(path, QByteArrayLiteral("2,1,2,Новый\r\n1,1,1,1\0xyz\r\n")); },
         ResultCodes::InvalidParameters, QStringLiteral("Кассир")},
        {"NUL after a table number", [](const QString &path) { writeFile(path, QByteArrayLiteral("2\0,1,2,Новый\r\n")); },
         ResultCodes::InvalidParameters, QStringLiteral("Кассир")},
        {"code page 1251", [&](const QString &path) { writeFile(path, to1251.encode(QStringLiteral("2,1,2,Новый\r\n"))); },
         ResultCodes::Ok, QStringLiteral("Новый")},
    };
    for (const auto &c : cases) {
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        c.make(path);
        driver.put_FileName(path);
        EXPECT_EQ(driver.ImportTables(), c.result) << c.name;
        EXPECT_EQ(readField(driver, 2, 1, 2), c.cashier) << c.name;
    }
}

// Text the register cannot print, in a printed line, an item name or a tag of a fiscal document, is refused with
// the parameter error naming the character and its position, and nothing of the call is kept.
TEST(EmulatorOperations, TextOutsideTheCodePageOrWithControlCharactersIsRefused)
{
    EmulatorFixture fixture;
    const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    const struct {
        const char *name;
        QString text;
        QString named; // what the description says of the first bad character
        int position;
    } cases[] = {
        {"euro sign", QStringLiteral("Цена 5 €"), QStringLiteral("U+20AC «€»"), 8},
        {"CJK", QStringLiteral("漢字"), QStringLiteral("U+6F22 «漢»"), 1},
        {"character beyond the basic plane", QStringLiteral("a😀b€"), QStringLiteral("U+1F600 «😀»"), 2},
        {"lone surrogate", QStringLiteral("ab") + QChar(0xD800), QStringLiteral("U+D800"), 3},
        {"NUL", QStringLiteral("Товар") + QChar(0) + QStringLiteral("x"), QStringLiteral("U+0000"), 6},
        {"escape sequence", QStringLiteral("\x1B[1mЖирный"), QStringLiteral("U+001B"), 1},
        {"line feed", QStringLiteral("две\nстроки"), QStringLiteral("U+000A"), 4},
    };
    // A printed string breaks into lines at its line breaks; a name or a tag keeps them and is refused.
    const QString lineFeed = cases[std::size(cases) - 1].text;
    const auto expectRefused = [&](const char *call, const auto &c, int32_t result) {
        expectTextChecked(driver, result, call, c.name, c.named, c.position);
    };
    const std::size_t tapeBefore = device->tapeEntries().size();
    for (const auto &c : cases) {
        driver.put_UseReceiptRibbon(true);
        driver.put_StringForPrinting(c.text);
        if (c.text != lineFeed)
            expectRefused("PrintString", c, driver.PrintString());

        driver.put_Price(rub(1));
        driver.put_Quantity(1);
        driver.put_Department(1);
        expectRefused("Sale", c, driver.Sale());
        EXPECT_FALSE(device->model().receipt.isReceiptOpen()) << c.name;

        driver.put_TagNumber(1008);
        driver.put_TagType(7);
        driver.put_TagValueStr(c.text);
        expectRefused("FNSendTag", c, driver.FNSendTag());
    }
    EXPECT_EQ(device->tapeEntries().size(), tapeBefore);

    // Everything of the code page prints: letters, box drawing, the number sign, a no-break space.
    driver.put_StringForPrinting(QStringLiteral("Ёж №5 ░▒▓ °√¤■") + QChar(0xA0));
    EXPECT_EQ(driver.PrintString(), 0) << driver.get_ResultCodeDescription().toStdString();
    driver.put_StringForPrinting(lineFeed);
    EXPECT_EQ(driver.PrintString(), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(tapeTexts(*device).mid(tapeTexts(*device).size() - 2), QStringList({QStringLiteral("две"), QStringLiteral("строки")}));
}

// Text tags sent as raw TLV reach the document as typed text does and are checked as it is, inside structures
// too, through either call and the raw exchange; other tags carry any bytes. A refused stream keeps nothing.
TEST(EmulatorOperations, TextTagsInRawTlvAreCheckedAsTypedText)
{
    EmulatorFixture fixture;
    const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(openReceiptWithAnItem(driver), 0);

    const auto text = [](uint16_t tag, QByteArrayView cp866) { return Tlv::encode(tag, cp866.toByteArray()); };
    const auto inStructures = [](int structures, QByteArray members) {
        for (int i = 0; i < structures; ++i)
            members = Tlv::encode(1223, members);
        return members;
    };
    const struct {
        const char *name;
        QByteArray tlv;
        const char *named; // the first bad character; none when the stream is taken
        int position;
    } cases[] = {
        {"ESC in 1192", text(1192, "ab\x1B" "c"), "U+001B", 3},
        {"BEL in 1227", text(1227, "\x07"), "U+0007", 1},
        {"NUL in the second text tag", text(1008, "a@b.ru") + text(1192, QByteArrayView("x\0y", 3)), "U+0000", 2},
        {"ESC in a structure", inStructures(1, text(1005, "ok\x1B")), "U+001B", 3},
        {"ESC as deep as a document shows", inStructures(MaxStructureDepth, text(1005, "\x1B")), "U+001B", 1},
        {"deeper, where a document shows bytes", inStructures(MaxStructureDepth + 1, text(1005, "\x1B")), nullptr, 0},
        {"letters of the code page", text(1192, "\x8F\xE0\xA8\xA2\xA5\xE2"), nullptr, 0},
        {"control bytes in an amount", Tlv::encode(1229, "\x1B\x07"), nullptr, 0},
    };
    const auto sendRaw = [&](uint16_t command, const QByteArray &tlv) {
        const QByteArray frame = QByteArray::fromHex(QByteArray::number(command, 16)) + QByteArray("\x1E\0\0\0", 4) + tlv;
        driver.put_BinaryConversion(1);
        driver.put_TransferBytes(QString::fromLatin1(frame.toHex(' ')));
        return driver.ExchangeBytes();
    };
    for (const auto &c : cases) {
        const QByteArray itemTags = device->model().receipt.items().back().tags;
        driver.put_TLVData(QString::fromLatin1(c.tlv));
        const std::pair<const char *, std::function<int32_t()>> doors[] = {
            {"FNSendTLV", [&] { return driver.FNSendTLV(); }},
            {"FNSendTLVOperation", [&] { return driver.FNSendTLVOperation(); }},
            {"raw FNSendTLV", [&] { return sendRaw(Command::SendTlv, c.tlv); }},
            {"raw FNSendTLVOperation", [&] { return sendRaw(Command::SendTlvOperation, c.tlv); }},
        };
        for (const auto &[door, send] : doors) {
            expectTextChecked(driver, send(), door, c.name, QString::fromLatin1(c.named), c.position);
            if (c.named) {
                EXPECT_EQ(device->model().receipt.items().back().tags, itemTags) << door << ": " << c.name;
            }
        }
    }
}

// A text tag given as bytes to the typed tag calls (a byte array, or raw bytes after a number) joins the
// document, the item or a composite tag as raw TLV does, so it is checked there as typed text is; refused, it
// leaves all three as they were.
TEST(EmulatorOperations, TextTagsGivenAsBytesToTheTypedCallsAreCheckedAsTypedText)
{
    EmulatorFixture fixture;
    const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(openReceiptWithAnItem(driver), 0);

    enum class Given { ByteArray, AfterAnInteger, AfterAVln };
    const struct {
        const char *name;
        uint16_t tag;
        Given given;
        QByteArray value;
        const char *named; // the first bad character; none when the tag is taken
        int position;
    } cases[] = {
        {"ESC in 1192 after an integer", 1192, Given::AfterAnInteger, "A\x1B\x07", "U+001B", 2},
        {"BEL in 1227 after a VLN", 1227, Given::AfterAVln, "\x07", "U+0007", 1},
        {"NUL in 1192 as a byte array", 1192, Given::ByteArray, QByteArray("ab\0", 3), "U+0000", 3},
        {"ESC in 1262 as a byte array", 1262, Given::ByteArray, "0\x1B" "1", "U+001B", 2},
        {"ESC in a member of 1223 as a byte array", 1223, Given::ByteArray, Tlv::encode(1005, "ok\x1B"), "U+001B", 3},
        {"letters of the code page after an integer", 1192, Given::AfterAnInteger, "\x8F\xE0", nullptr, 0},
        {"control bytes in an amount", 1229, Given::ByteArray, "\x1B\x07", nullptr, 0},
    };
    const auto put = [&](const auto &c) {
        driver.put_TagNumber(c.tag);
        switch (c.given) {
        case Given::ByteArray:
            driver.put_TagType(9);
            driver.put_TagValueBinHex(QString::fromLatin1(c.value.toHex()));
            break;
        case Given::AfterAnInteger:
            driver.put_TagType(5);
            driver.put_TagValueInt(1);
            driver.put_TagValueBin(QString::fromLatin1(c.value));
            break;
        case Given::AfterAVln:
            driver.put_TagType(3);
            driver.put_TagValueVLN(QStringLiteral("1"));
            driver.put_TagValueBin(QString::fromLatin1(c.value));
            break;
        }
    };
    driver.put_TagNumber(1256);
    ASSERT_EQ(driver.FNBeginSTLVTag(), 0);
    const std::pair<const char *, std::function<int32_t()>> doors[] = {
        {"FNSendTag", [&] { return driver.FNSendTag(); }},
        {"FNSendTagOperation", [&] { return driver.FNSendTagOperation(); }},
        {"FNAddTag", [&] { return driver.FNAddTag(); }},
    };
    QByteArray taken;
    for (const auto &c : cases) {
        if (!c.named)
            taken += Tlv::encode(c.tag, c.value);
        for (const auto &[door, send] : doors) {
            put(c);
            expectTextChecked(driver, send(), door, c.name, QString::fromLatin1(c.named), c.position);
        }
    }
    driver.put_TagNumber(1256);
    ASSERT_EQ(driver.FNSendSTLVTag(), 0);
    driver.put_Summ1(rub(10));
    ASSERT_EQ(driver.FNCloseCheckEx(), 0) << driver.get_ResultCodeDescription().toStdString();

    // Only the tags taken reach the document: sent to it, bound to the item, and inside the composite.
    const std::vector<Tlv::Entry> document = readDocumentTlv(driver, driver.get_DocumentNumber());
    const auto sentTags = [&](const std::vector<Tlv::Entry> &entries) {
        const auto sent = [&](uint16_t tag) {
            return std::any_of(std::begin(cases), std::end(cases), [&](const auto &c) { return c.tag == tag; });
        };
        QByteArray tlv;
        for (const Tlv::Entry &entry : entries)
            if (sent(entry.tag))
                tlv += Tlv::encode(entry.tag, entry.value);
        return tlv.toHex(' ').toStdString();
    };
    const std::string expected = taken.toHex(' ').toStdString();
    EXPECT_EQ(sentTags(document), expected);
    ASSERT_NE(findTag(document, Tag::Item), nullptr);
    EXPECT_EQ(sentTags(Tlv::parse(findTag(document, Tag::Item)->value)), expected);
    ASSERT_NE(findTag(document, 1256), nullptr);
    EXPECT_EQ(sentTags(Tlv::parse(findTag(document, 1256)->value)), expected);
}

// A number tag's text is a whole number in the range of the one integer reader, nothing after its digits.
TEST(EmulatorOperations, ANumberTagTakesAWholeNumberOnly)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(openReceiptWithAnItem(driver), 0);
    const struct {
        QString text;
        int32_t result;
    } cases[] = {
        {QStringLiteral("5") + QChar(0) + QStringLiteral("abc"), ResultCodes::InvalidParameters},
        {QStringLiteral("5abc"), ResultCodes::InvalidParameters},
        {QStringLiteral("-1"), ResultCodes::InvalidParameters},
        {QString(), ResultCodes::InvalidParameters},
        {QStringLiteral(" 12 "), ResultCodes::Ok},
        {QStringLiteral("9223372036854775807"), ResultCodes::Ok},
    };
    driver.put_TagNumber(1229);
    driver.put_TagType(3);
    for (const auto &c : cases) {
        driver.put_TagValueVLN(c.text);
        EXPECT_EQ(driver.FNSendTag(), c.result) << c.text.toStdString();
    }
}

// A register without a journal ribbon keeps it electronically: its copy holds the receipt lines, not earlier copies.
TEST(EmulatorOperations, JournalCopiesTheLinesSinceItWasCleared)
{
    EmulatorFixture fixture;
    const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver(device);
    const auto printLine = [&](const QString &text) {
        driver.put_UseReceiptRibbon(true);
        driver.put_StringForPrinting(text);
        ASSERT_EQ(driver.PrintString(), 0);
    };
    const auto journal = [&](int32_t operation) {
        driver.put_OperationType(operation);
        return driver.JournalOperation();
    };
    printLine(QStringLiteral("до очистки"));
    ASSERT_EQ(journal(1), 0);
    printLine(QStringLiteral("строка 1"));
    ASSERT_EQ(journal(0), 0);
    printLine(QStringLiteral("строка 2"));
    ASSERT_EQ(journal(0), 0);
    EXPECT_EQ(tapeTexts(*device), QStringList({QStringLiteral("до очистки"), QStringLiteral("строка 1"),
                                               QStringLiteral("КОНТРОЛЬНАЯ ЛЕНТА"), QStringLiteral("строка 1"),
                                               QStringLiteral("строка 2"), QStringLiteral("КОНТРОЛЬНАЯ ЛЕНТА"),
                                               QStringLiteral("строка 1"), QStringLiteral("строка 2")}));
    EXPECT_EQ(journal(2), ResultCodes::InvalidParameters);
}

// After a general reset the grand totals come back from the receipts the fiscal storage holds.
TEST(EmulatorOperations, CountersSyncRestoresTheGrandTotalsFromTheStorage)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    const auto grandTotal = [&](int32_t number) {
        driver.put_RegisterNumber(number);
        EXPECT_EQ(driver.GetCashReg(), 0);
        return driver.get_ContentsOfCashRegister();
    };
    for (const int32_t checkType : {1, 1, 2}) {
        driver.put_CheckType(checkType);
        driver.put_Price(Currency::fromScaled(checkType * 100000));
        driver.put_Quantity(1);
        driver.put_Department(1);
        driver.put_Tax1(1);
        driver.put_StringForPrinting(QStringLiteral("Товар"));
        ASSERT_EQ(driver.FNOperation(), 0);
        driver.put_Summ1(Currency::fromScaled(checkType * 100000));
        ASSERT_EQ(driver.FNCloseCheckEx(), 0);
    }
    ASSERT_EQ(driver.PrintReportWithCleaning(), 0);
    driver.put_Password(30);
    ASSERT_EQ(driver.ResetSummary(), 0);
    ASSERT_EQ(grandTotal(92), Currency());

    ASSERT_EQ(driver.FNCountersSync(), 0);
    EXPECT_EQ(grandTotal(92), Currency::fromScaled(200000));
    EXPECT_EQ(grandTotal(94), Currency::fromScaled(200000));
    EXPECT_EQ(grandTotal(93), Currency());
}

TEST(EmulatorOperations, RawServiceCommandsChangeTheRegister)
{
    EmulatorFixture fixture;
    const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver(device);
    EXPECT_EQ(exchange(driver, QStringLiteral("FE E1 54 20 14 48")), QStringLiteral("FE E1 00 02"));
    EXPECT_EQ(exchange(driver, QStringLiteral("FE E1 54 20 14 48")), QStringLiteral("FE E1 00 FE"));

    EXPECT_EQ(exchange(driver, QStringLiteral("FE 0E 01 01 00 00")), QStringLiteral("FE 0E 00"));
    EXPECT_TRUE(device->model().service.ethernet100Mbit());
    EXPECT_EQ(exchange(driver, QStringLiteral("FE 0E 01 00 00 00")), QStringLiteral("FE 0E 00"));
    EXPECT_FALSE(device->model().service.ethernet100Mbit());
    EXPECT_EQ(exchange(driver, QStringLiteral("FE 0E 01 07 00 00"), ResultCodes::InvalidParameters), QStringLiteral("FE 0E 33"));

    // No fiscal document yet: no date to go back to.
    EXPECT_EQ(exchange(driver, QStringLiteral("FE E2 07 05 09 06"), ResultCodes::FNNoData), QStringLiteral("FE E2 08"));
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    const QDateTime registered = device->now();
    fixture.clock = fixture.clock.addDays(3);
    ASSERT_EQ(device->now().daysTo(registered), -3);
    exchange(driver, QStringLiteral("FE E2 07 05 09 06"));
    EXPECT_EQ(device->now().secsTo(registered), 0);
}

// Each OSU answer the registration asks about, chosen in the settings dialog.
TEST(EmulatorOperations, OSUQueryAnswersAsTheSettingsDialogChose)
{
    EmulatorFixture fixture;
    const std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver(device);
    struct Case
    {
        int choice;
        int32_t result;
        int32_t status;
    };
    for (const Case &c : {Case{1, 0, 255}, Case{2, ResultCodes::NotSupported, -1}, Case{0, 0, 0}}) {
        TfmEmulatorProperties dialog(*device);
        dialog.findChild<QComboBox *>(QStringLiteral("cbOSUSupport"))->setCurrentIndex(c.choice);
        dialog.apply();
        driver.put_FNOSUSupportStatus(-1);
        EXPECT_EQ(driver.FNGetOSUSupportStatus(), c.result) << c.choice;
        EXPECT_EQ(driver.get_FNOSUSupportStatus(), c.status) << c.choice;
    }
    EXPECT_EQ(fixture.createRegister()->osuSupport(), EmulatedRegister::OSUSupport::Supported);
}

// The OFD link clears the queue as the register's clock runs, and holds it while the exchange is suspended.
TEST(EmulatorOperations, OfdLinkSendsQueuedDocumentsOverTime)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    const auto unsent = [&] {
        EXPECT_EQ(driver.FNGetInfoExchangeStatus(), 0);
        return driver.get_MessageCount();
    };
    ASSERT_GT(unsent(), 0);
    fixture.clock = fixture.clock.addSecs(EmulatedRegister::OfdSendDelaySeconds - 1);
    EXPECT_GT(unsent(), 0) << "not yet due";

    driver.put_OFDExchangeSuspended(true);
    fixture.clock = fixture.clock.addSecs(3600);
    EXPECT_GT(unsent(), 0) << "suspended";

    driver.put_OFDExchangeSuspended(false);
    EXPECT_EQ(unsent(), 0);
}

// A path that names no folder holds no receipt database; the register's own folder and an existing one do.
TEST(EmulatorOperations, ReceiptDatabaseAtAMissingFolderIsNotFound)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    QTemporaryDir folder;
    driver.put_DocumentNumber(1);
    driver.put_SerialNumber(QString());
    driver.put_DBFilePath(folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(driver.DBFindDocument(), ResultCodes::DatabaseNotFound);
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("База данных чеков не найдена"));
    driver.put_SessionNumber(1);
    EXPECT_EQ(driver.DBQueryDocumentsInSession(), ResultCodes::DatabaseNotFound);
    for (const QString &path : {QString(), folder.path()}) {
        driver.put_DBFilePath(path);
        EXPECT_EQ(driver.DBFindDocument(), 0) << path.toStdString();
    }
}

// Amounts show kopecks from the start when the register answers: a driver created on its line, or connected.
TEST(EmulatorOperations, PointPositionComesFromTheRegisterBeforeAnyStatusQuery)
{
    EmulatorFixture fixture;
    EXPECT_TRUE(TZelfa(fixture.createRegister()).get_PointPosition());
    const auto device = fixture.createRegister();
    device->setDeviceLine(device->deviceComNumber() + 1, device->deviceBaudRate());
    TDriver driver(fixture.createRegister());
    EXPECT_FALSE(driver.get_PointPosition()) << "nothing answered on the driver's line";
    driver.put_ComNumber(device->deviceComNumber());
    ASSERT_EQ(driver.Connect(), 0);
    EXPECT_TRUE(driver.get_PointPosition());
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(105000)), QStringLiteral("10") + QLocale().decimalPoint() + QStringLiteral("50"));
}

// The register reads a file it loads only when it is a regular file: a named pipe would hold the call for ever.
TEST(EmulatorOperations, FileLoadsRefuseWhatIsNoRegularFile)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    driver.put_Password(30);
    driver.put_LineNumber(1);
    const SpecialFiles special;
    const PipeReaderRelease release(special.namedPipe());
    const struct {
        const char *name;
        std::function<int32_t()> load;
    } loads[] = {
        {"LoadFont", [&] { return driver.LoadFont(); }},
        {"LoadImage", [&] { return driver.LoadImage(); }},
        {"ImportTables", [&] { return driver.ImportTables(); }},
    };
    for (const auto &load : loads)
        for (const SpecialFiles::Path &file : special.all()) {
            driver.put_FileName(file.path);
            EXPECT_EQ(load.load(), ResultCodes::InvalidParameters) << load.name << ", " << file.kind;
        }
    EXPECT_FALSE(release.freedAReader()) << "a load waited on the named pipe";
}
