/*
 * Checks the X5 text files. ParseX5RegParams fills TRegParams from lines. DecodeX5Text turns raw
 * bytes into lines according to a byte order mark, and LoadX5RegParams reads a file from disk
 * within a size cap. The writers for device parameters, the closing report and the registration
 * report are compared byte for byte with Windows-1251 text that uses CR LF line ends, and
 * X5FileName is checked for the characters it keeps. The helpers build single-key variants of the
 * chain file, encode text to Windows-1251 and read a written file back.
 */
#include "core/wizard/X5File.h"

#include "core/wizard/untRegParams.h"
#include "driver/Exceptions.h"
#include "tests/support/ErrorText.h"
#include "tests/core/wizard/X5ChainFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// The file with the line of `key` replaced (or removed when `line` is empty).
QStringList withLine(const QString &key, const QString &line)
{
    // Only the first matching line changes; if no line has the key, the list comes back unchanged.
    QStringList lines = X5ChainFile();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Requiring the colon right after the key keeps a key from matching a longer key that
        // starts with the same words; the match here is case-sensitive.
        if (lines[i].startsWith(key + QLatin1Char(':'))) {
            if (line.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = line;
            break;
        }
    }
    return lines;
}

QByteArray cp1251(const QString &text)
{
    // Gives the byte form the X5 files use on disk, for feeding the decoder and for comparing with
    // the writers' output.
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT needs a void function; on failure the
    // empty bytes make the later comparison fail instead.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// Agent, WorkMode and WorkModeEx start at 0xFF, so the expected values show that the parser clears
// these fields before it sets bits and does not OR into what was there.
TEST(X5RegParamsFile, ReadsEveryKeyInto)
{
    TRegParams params;
    params.Agent = 0xFF;
    params.WorkMode = 0xFF;
    params.WorkModeEx = 0xFF;
    ParseX5RegParams(params, X5ChainFile());
    EXPECT_EQ(params.User, QStringLiteral("ООО \"Ромашка\""));
    EXPECT_EQ(params.Address, QStringLiteral("г. Москва, ул. Ленина, 1"));
    EXPECT_EQ(params.INN, QStringLiteral("7701234567"));
    EXPECT_EQ(params.RNM, QStringLiteral("0000000001012345"));
    // The file's value 1 is a bit number, so TaxSystem becomes 1 << 1.
    EXPECT_EQ(params.TaxSystem, 0b10);
    // The four agent lines read 0, 1, 0, 1 in file order, giving bank agent bit 0, bank subagent
    // bit 1, payment agent bit 2 and payment subagent bit 3.
    EXPECT_EQ(params.Agent, 0b1010) << "cleared, then bits 1 and 3";
    EXPECT_EQ(params.WorkMode, (1 << wmBSO) | (1 << wmEncryption) | (1 << wmInternet));
    EXPECT_TRUE(params.LotterySign);
    EXPECT_FALSE(params.DeliveryTradeSign);
    EXPECT_TRUE(params.ExciseSign);
    EXPECT_FALSE(params.GameSign);
    EXPECT_FALSE(params.PayTerminalSign);
    EXPECT_TRUE(params.PrinterInAutomat);
    EXPECT_EQ(params.WorkModeEx, (1 << wmxExcise) | (1 << wmxLottery) | (1 << wmxPrinterInAutomat))
        << "built from the file's flags alone";
    EXPECT_EQ(params.PayPlace, QStringLiteral("Магазин 5"));
    EXPECT_EQ(params.OFDName, QStringLiteral("ОФД-Тест"));
    EXPECT_EQ(params.OFDINN, QStringLiteral("7704211201"));
    EXPECT_EQ(params.OFDServer, QStringLiteral("ofd.example"));
    EXPECT_EQ(params.OFDPort, 21101);
}

// The key matches in any case. The value is everything after the first colon, with one leading
// space removed, so "адрес:  два пробела" keeps one space and a later colon in "10:30" stays in
// the value. An empty value is accepted.
TEST(X5RegParamsFile, KeyAndValueForms)
{
    const struct {
        const char *key;
        const char *line;
        // A pointer to member lets each case name the string field it checks.
        QString TRegParams::*field;
        const char *expected;
    } cases[] = {
        {"Адрес", "АДРЕС: Тверская", &TRegParams::Address, "Тверская"},
        {"Адрес", "адрес:  два пробела", &TRegParams::Address, " два пробела"},
        {"Адрес", "Адрес:впритык", &TRegParams::Address, "впритык"},
        {"Адрес", "Адрес: время 10:30", &TRegParams::Address, "время 10:30"},
        {"Адрес", "Адрес:", &TRegParams::Address, ""},
    };
    for (const auto &c : cases) {
        TRegParams params;
        ParseX5RegParams(params, withLine(QString::fromUtf8(c.key), QString::fromUtf8(c.line)));
        EXPECT_EQ(params.*c.field, QString::fromUtf8(c.expected)) << c.line;
    }
}

// Only a value that is exactly "1" after trimming counts: " 1 " is true, while "11", "2", "да" and
// an empty value are false.
TEST(X5RegParamsFile, FlagIsTrueOnlyForOne)
{
    const struct {
        const char *value;
        bool expected;
    } cases[] = {{"1", true}, {" 1 ", true}, {"да", false}, {"2", false}, {"", false}, {"11", false}, {"0", false}};
    for (const auto &c : cases) {
        TRegParams params;
        ParseX5RegParams(params, withLine(QStringLiteral("признак лотереи"),
                                          QStringLiteral("признак лотереи: ") + QString::fromUtf8(c.value)));
        EXPECT_EQ(params.LotterySign, c.expected) << c.value;
    }
}

// Parsing stops at the first bad key. The user name, read earlier, keeps its value, and OFDPort,
// the last key, keeps its preset 7. Bad values are quoted trimmed, so "  12 34 " appears as "12
// 34". A port outside 1..65535 and a tax system number of 6 or -1 are refused, and the tax
// system's non-numeric value gets the generic message.
TEST(X5RegParamsFile, ErrorsNameTheKeyAndKeepWhatWasRead)
{
    const struct {
        const char *key;
        const char *line;  // empty: the line is missing
        const char *error;
    } cases[] = {
        {"Порт", "", "Не найден атрибут файла: Порт"},
        {"Порт", "Порт: abc", "Некорректное значение атрибута файла\"Порт\": abc"},
        {"Порт", "Порт:  12 34 ", "Некорректное значение атрибута файла\"Порт\": 12 34"},
        {"Порт", "Порт: -1", "Некорректное значение атрибута файла\"Порт\": -1"},
        {"Порт", "Порт: 0", "Некорректное значение атрибута файла\"Порт\": 0"},
        {"Порт", "Порт: 65536", "Некорректное значение атрибута файла\"Порт\": 65536"},
        {"системы налогообложения", "системы налогообложения: 6", "Некорректная система налогообложения: 6"},
        {"системы налогообложения", "системы налогообложения: -1", "Некорректная система налогообложения: -1"},
        {"системы налогообложения", "системы налогообложения: ОСН",
         "Некорректное значение атрибута файла\"системы налогообложения\": ОСН"},
        {"Адрес", "", "Не найден атрибут файла: Адрес"},
        {"признак шифрования", "", "Не найден атрибут файла: признак шифрования"},
    };
    for (const auto &c : cases) {
        TRegParams params;
        params.OFDPort = 7;
        const QStringList lines = withLine(QString::fromUtf8(c.key), QString::fromUtf8(c.line));
        EXPECT_EQ(errorOf([&] { ParseX5RegParams(params, lines); }), QString::fromUtf8(c.error)) << c.line;
        EXPECT_EQ(params.User, QStringLiteral("ООО \"Ромашка\"")) << "fields before the failing key stay read";
        EXPECT_EQ(params.OFDPort, 7) << "the last key is never reached";
    }
    // An empty list fails at the very first key, the user name.
    TRegParams params;
    EXPECT_EQ(errorOf([&] { ParseX5RegParams(params, {}); }), QStringLiteral("Не найден атрибут файла: наименование пользователя"));
    // A number ends where its digits end: a NUL and what follows it make the value wrong, not shorter.
    const QString withNul = QStringLiteral("Порт: 1") + QChar(0) + QStringLiteral("xyz");
    EXPECT_EQ(errorOf([&] { ParseX5RegParams(params, withLine(QStringLiteral("Порт"), withNul)); }),
              QStringLiteral("Некорректное значение атрибута файла\"Порт\": 1") + QChar(0) + QStringLiteral("xyz"));
}

// Both ends of the port range are accepted; 0 and 65536 are refused in the error test above.
TEST(X5RegParamsFile, PortTakesOneTo65535)
{
    for (const int32_t port : {1, 65535}) {
        TRegParams params;
        ParseX5RegParams(params, withLine(QStringLiteral("Порт"), QStringLiteral("Порт: %1").arg(port)));
        EXPECT_EQ(params.OFDPort, port);
    }
}

// The text ends with CR LF, yet each case must decode to exactly the chain file's lines, so a
// final line end adds no empty line.
TEST(X5RegParamsFile, ByteOrderMarkSelectsTheEncoding)
{
    const QString text = X5ChainFile().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // FF FE is the UTF-16 little-endian mark, followed by the string's 16-bit units as they lie in
    // memory.
    QByteArray utf16le("\xFF\xFE", 2);
    utf16le.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QByteArray utf16be("\xFE\xFF", 2);
    // The big-endian form is built by hand, high byte first, after the FE FF mark.
    for (const QChar c : text) {
        utf16be.append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() & 0xFF));
    }
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"Windows-1251", cp1251(text)},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16 LE with mark", utf16le},
        {"UTF-16 BE with mark", utf16be},
        {"LF line ends", cp1251(X5ChainFile().join(QLatin1Char('\n')))},
        {"CR line ends", cp1251(X5ChainFile().join(QLatin1Char('\r')))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeX5Text(c.bytes), X5ChainFile()) << c.name;
    EXPECT_NE(DecodeX5Text(text.toUtf8()), X5ChainFile()) << "UTF-8 without a mark is read as Windows-1251";
    // Empty input gives no lines at all, not one empty line.
    EXPECT_TRUE(DecodeX5Text({}).isEmpty());
}

// The file on disk is Windows-1251 with CR LF; reading the port, the last key, shows the whole
// file was parsed.
TEST(X5Files, LoadsFromDiskAndRefusesWhatIsNoParametersFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("params.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cp1251(X5ChainFile().join(QStringLiteral("\r\n"))));
    }
    TRegParams params;
    LoadX5RegParams(params, path);
    EXPECT_EQ(params.OFDPort, 21101);

    const QString missing = folder.filePath(QStringLiteral("none.txt"));
    EXPECT_TRUE(errorOf([&] { LoadX5RegParams(params, missing); }).startsWith(QStringLiteral("Не удается открыть файл \"") + missing));

    // The oversized file holds only 'a' bytes, so the size message and not a missing-key message
    // shows that the size check comes before any parsing.
    const QString huge = folder.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(MaxX5FileSize + 1, 'a'));
    }
    EXPECT_EQ(errorOf([&] { LoadX5RegParams(params, huge); }),
              QStringLiteral("Файл \"%1\" больше допустимого размера: %2 байт").arg(huge).arg(MaxX5FileSize));
}

// The record's fields are, in order: factory code, device serial, device model, FN serial, FN
// model, model version and automat number, as the expected text shows. The file is a title, a row
// of '=' signs, those seven lines and a fixed producer line that does not come from the record,
// and every line, the last one included, ends in CR LF.
TEST(X5Files, DeviceParametersFileByteForByte)
{
    TX5KKTParamsRec record{QStringLiteral("77"), QStringLiteral("0012345"), QStringLiteral("ВЕЛМАР-Ф"),
                           QStringLiteral("9999078900001234"), QStringLiteral("ФН-1.1"), QStringLiteral("45"),
                           QStringLiteral("A-1")};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kkt.txt"));
    record.SaveX5KKTParams(path);
    const QByteArray bytes = readBytes(path);
    // "Параметры ФР" in Windows-1251, then CR LF.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("CFE0F0E0ECE5F2F0FB20D4D00D0A")));
    const QString expected = QStringLiteral("Параметры ФР\r\n====================================\r\n"
                                            "Код завода: 77\r\nзав. номер ККТ: 0012345\r\nМодель ККТ: ВЕЛМАР-Ф\r\n"
                                            "зав. номер ФН: 9999078900001234\r\nМодель ФН: ФН-1.1\r\n"
                                            "Версия модели: 45\r\nНомер автомата: A-1\r\nПроизводитель: ВЕЛМАР\r\n");
    EXPECT_EQ(bytes, cp1251(expected));
}

// An empty CashierINN still writes its key with nothing after the colon. The date is written
// day.month.year hour:minute:second with zero padding, and the document type line is fixed at 3.
TEST(X5Files, ClosingReportByteForByte)
{
    TX5CloseFNRec record;
    record.UserName = QStringLiteral("ООО Ромашка");
    record.Address = QStringLiteral("Москва");
    record.PayPlace = QStringLiteral("Касса 1");
    record.INN = QStringLiteral("7701234567");
    record.RNM = QStringLiteral("0000000001012345");
    record.KKTSerial = QStringLiteral("0012345");
    record.FFD = 4;
    record.SessionNumber = 12;
    record.Cashier = QStringLiteral("Иванов");
    record.CashierINN = QStringLiteral("");
    record.FNSerial = QStringLiteral("9999");
    record.DateTime = QDateTime(QDate(2025, 6, 5), QTime(9, 7, 3));
    record.DocNumber = 31;
    record.FiscalSign = QStringLiteral("123456789");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("close.txt"));
    record.SaveX5CloseReport(path);
    const QString expected = QStringLiteral(
        "Отчёт о закрытии архива\r\n=====================================\r\nТип документа: 3\r\n"
        "наименование пользователя: ООО Ромашка\r\nадрес: Москва\r\nместо расчетов: Касса 1\r\n"
        "ИНН пользователя: 7701234567\r\nрег. номер ККТ: 0000000001012345\r\nзав. номер ККТ: 0012345\r\n"
        "версия ФФД: 4\r\nномер смены: 12\r\nкассир: Иванов\r\nИНН кассира: \r\nзав. номер ФН: 9999\r\n"
        "дата, время: 05.06.2025 09:07:03\r\nпорядковый номер ФД: 31\r\nФП документа: 123456789\r\n");
    EXPECT_EQ(readBytes(path), cp1251(expected));
    EXPECT_EQ(readBytes(path).count('\xB8'), 1) << "the letter ё is written as its Windows-1251 byte";
}

// TaxSystem 0b100100 has bits 2 and 5 set, and the report shows 2, the lowest set bit. Agent
// 0b0101 writes 1, 0, 1, 0 for bank agent, bank subagent, payment agent and payment subagent. The
// first registration has 39 lines: 27 checked at the head, 9 at the tail and 3 between them left
// unchecked.
TEST(X5Files, RegistrationReportHasTheReasonLineOnlyForReregistration)
{
    TRegParams params;
    params.User = QStringLiteral("ООО Ромашка");
    params.TaxSystem = 0b100100;
    params.Agent = 0b0101;
    params.WorkMode = (1 << wmAutomatic) | (1 << wmBSO);
    params.LotterySign = true;
    params.DocType = 1;
    params.AutomatNumber = QStringLiteral("A-1");
    params.ReasonCode = 3;
    params.FFD = 2;
    params.DateTime = QDateTime(QDate(2025, 6, 5), QTime(23, 59, 0));
    params.DocNumber = 1;
    params.FiscalSign = QStringLiteral("42");
    params.Cashier = QStringLiteral("Кассир Иванов");
    params.VersionKKT = QStringLiteral("001");

    params.FirstTime = true;
    const QStringList first = X5RegReportLines(params);
    EXPECT_EQ(first.size(), 39);
    EXPECT_EQ(first.filter(QStringLiteral("Код причины")).size(), 0);
    const QStringList expectedHead = {
        QStringLiteral("Отчёт о регистрации"), QString(36, QLatin1Char('=')),
        QStringLiteral("наименование пользователя: ООО Ромашка"), QStringLiteral("адрес: "),
        QStringLiteral("ИНН пользователя: "), QStringLiteral("рег. номер ККТ: "), QStringLiteral("зав. номер ККТ: "),
        QStringLiteral("системы налогообложения: 2"), QStringLiteral("признак лотереи: 1"),
        QStringLiteral("признак проведения игр: 0"), QStringLiteral("признак банковского агента: 1"),
        QStringLiteral("признак банковского субагента: 0"), QStringLiteral("признак платежного агента: 1"),
        QStringLiteral("признак платежного субагента: 0"), QStringLiteral("признак развозной торговли: 0"),
        QStringLiteral("признак платежный терминал: 0"), QStringLiteral("признак продажи подакцизных товаров: 0"),
        QStringLiteral("Тип документа: 1"), QStringLiteral("автономный режим: 0"), QStringLiteral("признак услуги: 0"),
        QStringLiteral("признак шифрования: 0"), QStringLiteral("признак расчетов в интернете: 0"),
        QStringLiteral("автоматический режим: 1"), QStringLiteral("номер автомата: A-1"), QStringLiteral("ИНН ОФД: "),
        QStringLiteral("признак установки принтера в автомате: 0"), QStringLiteral("признак АС БСО: 1")};
    EXPECT_EQ(first.mid(0, expectedHead.size()), expectedHead);
    const QStringList expectedTail = {QStringLiteral("наименование ОФД: "), QStringLiteral("версия ККТ: 001"),
                                      QStringLiteral("версия ФФД ККТ: 2"), QStringLiteral("версия ФФД: 2"),
                                      QStringLiteral("зав. номер ФН: "), QStringLiteral("дата, время: 05.06.2025 23:59:00"),
                                      QStringLiteral("порядковый номер ФД: 1"), QStringLiteral("ФП документа: 42"),
                                      QStringLiteral("кассир: Кассир Иванов")};
    EXPECT_EQ(first.mid(first.size() - expectedTail.size()), expectedTail);

    params.FirstTime = false;
    const QStringList again = X5RegReportLines(params);
    // For reregistration the reason line goes in at index 25, right after the OFD INN line and
    // before the printer line, which makes 40 lines.
    ASSERT_EQ(again.size(), 40);
    EXPECT_EQ(again[25], QStringLiteral("Код причины перерегистрации: 3"));
    params.FirstTime = true;
    // With FirstTime true, NewFN alone is enough to bring the reason line back.
    params.NewFN = true;
    EXPECT_EQ(X5RegReportLines(params), again) << "an FN replacement has the line too";

    // With no bit set, the tax system line keeps its key and has an empty value.
    params.TaxSystem = 0;
    EXPECT_TRUE(X5RegReportLines(params).contains(QStringLiteral("системы налогообложения: ")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    SaveX5RegReport(params, path);
    // The saved file is the report's lines in Windows-1251, each ending in CR LF.
    EXPECT_EQ(readBytes(path), cp1251(X5RegReportLines(params).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// One character outside Windows-1251 must make the save throw, quoting the whole offending line
// with its key, and must leave no file at the path.
TEST(X5Files, TextOutsideTheCodePageIsRefusedAndNothingIsWritten)
{
    TX5KKTParamsRec record;
    record.KKTModel = QStringLiteral("Модель 中");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kkt.txt"));
    EXPECT_EQ(errorOf([&] { record.SaveX5KKTParams(path); }),
              QStringLiteral("Строку нельзя записать в кодировке Windows-1251: Модель ККТ: Модель 中"));
    EXPECT_FALSE(QFile::exists(path));
}

// The name is the date as yyyyMMdd, the number padded to two digits, then the factory and the
// serial, joined by '_' and ending in .txt. Letters, Cyrillic ones included, digits, '-' and '_'
// are kept, while dots, slashes, backslashes, colons and spaces are dropped, so "../../etc/passwd"
// becomes "etcpasswd". The time of day plays no part.
TEST(X5Files, FileNameKeepsOnlySafeCharacters)
{
    const QDateTime june5(QDate(2025, 6, 5), QTime(12, 0));
    const struct {
        int32_t number;
        const char *serial;
        const char *factory;
        const char *expected;
    } cases[] = {
        {4, "0012345", "77", "20250605_04_77_0012345.txt"},
        {123, "1", "F", "20250605_123_F_1.txt"},
        {1, "../../etc/passwd", "a/b\\c:d", "20250605_01_abcd_etcpasswd.txt"},
        {2, " 00 12 ", "Завод-1_x", "20250605_02_Завод-1_x_0012.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(X5FileName(c.number, QString::fromUtf8(c.serial), june5, QString::fromUtf8(c.factory)),
                  QString::fromUtf8(c.expected))
            << c.serial;
}
