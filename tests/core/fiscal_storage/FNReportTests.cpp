/*
 * Tests the FN report builders through TMemoReport, which lays out captioned values at
 * FNMemoWidths and hands each line to AppendTo(lines). It also tests the decoders that turn FN
 * codes into Russian texts, and the command and answer parsing of the OKP key update. Every result
 * is compared with literal strings. Tests that print dates or numbers set a Russian default locale
 * and set it back to C at the end, because QLocale::setDefault affects the whole process.
 */
#include "core/FileUtils.h"
#include "core/fiscal_storage/FNFormats.h"
#include "core/fiscal_storage/FNReports.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// lines is declared before report, so it already exists when report's initializer binds AppendTo
// to it.
struct ReportLines
{
    QStringList lines;
    TMemoReport report{FNMemoWidths, AppendTo(lines)};
};

} // namespace

TEST(MemoReport, LineLayouts)
{
    ReportLines r;
    r.report.AddLine(QStringLiteral("Номер ФН"), QStringLiteral("9999"));
    r.report.AddLine(QStringLiteral("Кол-во оставшихся отчетов о перерегистрации"), 29);
    r.report.AddBool(QStringLiteral("  ОСН"), true);
    r.report.AddBool(QStringLiteral("  ЕНВД"), false);
    r.report.AddSeparator();
    r.report.AddRaw(QStringLiteral("as is"));
    // Value captions are padded to 24 characters and bool captions to 40, each after a leading
    // space; a caption longer than its width is kept whole and moves the colon right.
    const QStringList expected = {
        QStringLiteral(" Номер ФН                : 9999"),
        QStringLiteral(" Кол-во оставшихся отчетов о перерегистрации: 29"),
        QStringLiteral("   ОСН") + QString(35, QLatin1Char(' ')) + QStringLiteral(": [да]"),
        QStringLiteral("   ЕНВД") + QString(34, QLatin1Char(' ')) + QStringLiteral(": [нет]"),
        QStringLiteral(" ") + QString(40, QLatin1Char('-')),
        QStringLiteral("as is"),
    };
    EXPECT_EQ(r.lines, expected);
}

TEST(MemoReport, NumberFormats)
{
    // The hex part has at least two digits and an h suffix, then the decimal value follows: 0x1AB
    // gives "1ABh, 427".
    EXPECT_EQ(HexAndDecimal(3), QStringLiteral("03h, 3"));
    EXPECT_EQ(HexAndDecimal(0), QStringLiteral("00h, 0"));
    EXPECT_EQ(HexAndDecimal(0x1AB), QStringLiteral("1ABh, 427"));
    // The int is read as unsigned 32-bit, so -1 prints as 4294967295.
    EXPECT_EQ(UnsignedText(-1), QStringLiteral("4294967295"));
}

TEST(FNDecoders, TextsByValue)
{
    struct Case { int value; const char *data; const char *session; const char *version; };
    // Only 0 and 1 have their own texts; any other value, such as 2, gives "Неизвестное значение".
    const Case cases[] = {
        {0, "Нет данных документа", "Смена закрыта", "Отладочная версия"},
        {1, "Получены данные документа", "Смена открыта", "Серийная версия"},
        {2, "Неизвестное значение", "Неизвестное значение", "Неизвестное значение"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FNDocumentDataToStr(c.value), QString::fromUtf8(c.data));
        EXPECT_EQ(FNSessionStateToStr(c.value), QString::fromUtf8(c.session));
        EXPECT_EQ(FNVersionTypeToStr(c.value), QString::fromUtf8(c.version));
    }
    EXPECT_EQ(OSUSupportStatusToStr(0), QStringLiteral("0, ФН поддерживает ОСУ, функция не активна"));
    EXPECT_EQ(OSUSupportStatusToStr(1), QStringLiteral("1, ФН поддерживает ОСУ, функция активна"));
    EXPECT_EQ(OSUSupportStatusToStr(255), QStringLiteral("255, ФН не поддерживает ОСУ"));
    EXPECT_EQ(OSUSupportStatusToStr(7), QStringLiteral("7, Неизвестный код ответа"));
}

TEST(FNDecoders, KeyUpdateTexts)
{
    struct Case { int code; int status; QString text; };
    const Case cases[] = {
        {0, 9, QStringLiteral("ОБНОВЛЕНО КЛЮЧЕЙ: 2, ОШИБОК НЕТ\r\nОбновление ключей проверки не выполнено.")},
        {0, 12, QStringLiteral("ОБНОВЛЕНО КЛЮЧЕЙ: 3, ОШИБОК НЕТ")},
        {254, 2, QStringLiteral("Обновление не требуется\r\nОбновление ключей проверки не выполнено. "
                                "Обратитесь в службу технической поддержки")},
        {255, 0, QStringLiteral("НЕТ СВЯЗИ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpdateKeysResultText(c.code, c.status), c.text) << c.code << " " << c.status;
    // Status 9 counts 2 keys and 12 counts 3, as the texts above show.
    EXPECT_EQ(GetKeysCount(9), 2);
}

TEST(FNDecoders, OKPKeyUpdate)
{
    EXPECT_EQ(OKPKeysUpdateCommandBytes(), QByteArray::fromHex("FEE154201448"));
    EXPECT_TRUE(OKPKeysAnswerLines({}).isEmpty());
    // An answer of three bytes or fewer gives no lines; the fourth byte chooses the result text.
    EXPECT_TRUE(OKPKeysAnswerLines(QByteArray::fromHex("FEE100")).isEmpty());
    struct Case { char byte; const char *text; };
    // 1 and 2 take different Russian word forms; 254 and 255 have their own texts, and any other
    // code gives "Неизвестный ответ".
    const Case cases[] = {{0, "Успешно. 0 ключей обновлено"}, {1, "Успешно. 1 ключ обновлен"},
                          {2, "Успешно. 2 ключа обновлено"}, {char(255), "Нет связи с сервером ОКП"},
                          {7, "Неизвестный ответ"},
                          {char(254), "Ошибка. См. напечатанное.\r\n Либо не поддерживается данной прошивкой,\r\n"
                                      " либо ключи уже обновлены"}};
    for (const Case &c : cases)
        EXPECT_EQ(OKPKeysAnswerLines(QByteArray::fromHex("FEE100") + QByteArray(1, c.byte) + "\x05"),
                  QStringList({QStringLiteral("Результат обновления ключей ОКП: "), QString::fromUtf8(c.text)}));
}

TEST(FNStatusReport, LifeStateBitsAndValues)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ReportLines r;
    TFNStatus status;
    // LifeState 3 marks the first two phase lines [да] and leaves the next two [нет].
    status.LifeState = 3;
    status.WarningFlags = 0x1AB;
    status.DateTime = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    status.SerialNumber = QStringLiteral("9999078900001234");
    // -2 is shown unsigned, as 4294967294.
    status.DocumentNumber = -2;
    AddFNStatusReport(r.report, status);
    // The status report has 15 lines, and the checks below find fields by their position in it.
    ASSERT_EQ(r.lines.size(), 15);
    EXPECT_EQ(r.lines[1], QStringLiteral(" Состояние фазы жизни    : 03h, 3"));
    EXPECT_TRUE(r.lines[3].endsWith(QStringLiteral("  Проведена настройка ФН: [да]")));
    EXPECT_TRUE(r.lines[4].endsWith(QStringLiteral(": [да]")));
    EXPECT_TRUE(r.lines[5].endsWith(QStringLiteral(": [нет]")));
    EXPECT_TRUE(r.lines[6].startsWith(QStringLiteral("   Закончена передача")));
    EXPECT_TRUE(r.lines[6].endsWith(QStringLiteral(": [нет]")));
    EXPECT_EQ(r.lines[9], QStringLiteral(" Данные документа        : 00h, Нет данных документа"));
    EXPECT_EQ(r.lines[11], QStringLiteral(" Флаги предупреждения    : 1ABh, 427"));
    EXPECT_EQ(r.lines[12], QStringLiteral(" Дата и время ФН         : 01.12.2026 10:00:00"));
    EXPECT_EQ(r.lines[14], QStringLiteral(" Номер последнего ФД     : 4294967294"));
    QLocale::setDefault(QLocale::c());
}

TEST(FNDocumentReport, LinesByDocumentType)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto linesOf = [](const TFNDocument &document) {
        QStringList lines;
        TMemoReport report(FNMemoWidths, AppendTo(lines));
        AddFNDocumentReport(report, document);
        return lines;
    };
    TFNDocument document;
    document.DocumentType = 7;
    // A document type without extra fields, such as 7, gives two lines.
    EXPECT_EQ(linesOf(document).size(), 2);

    document.DocumentType = 11;
    document.Registration.TaxType = 1;
    document.Registration.RegistrationReasonCodeEx = 0;
    QStringList lines = linesOf(document);
    // common 3, INN 3, tax 7, work modes 7, extended 5, reason 1, mask header only
    EXPECT_EQ(lines.size(), 2 + 3 + 3 + 7 + 7 + 5 + 1 + 1);
    EXPECT_EQ(lines.last(), QStringLiteral(" Код причины изменения сведений о ККТ: 0"));

    // Bit 31 makes the signed value negative, but the code is shown unsigned as 2147483648, and
    // its set bit adds the "Иные причины" line that a zero code lacks.
    document.Registration.RegistrationReasonCodeEx = static_cast<int32_t>(0x80000000u);
    lines = linesOf(document);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral(" Код причины изменения сведений о ККТ: 2147483648"));
    EXPECT_EQ(lines.last(), QStringLiteral("   Иные причины") + QString(26, QLatin1Char(' ')) + QStringLiteral(": [да]"));

    document.DocumentType = 3;
    document.Summ1 = Currency::fromScaled(123450);
    lines = linesOf(document);
    // Printed with two decimals and the Russian decimal comma.
    EXPECT_EQ(lines.last(), QStringLiteral(" Сумма операции          : 12,34"));
    QLocale::setDefault(QLocale::c());
}

TEST(FNFreeMemoryReport, MarkingLineOnlyForKnownPercentage)
{
    const auto linesOf = [](int percentage) {
        QStringList lines;
        TMemoReport report(FNMemoWidths, AppendTo(lines));
        AddFreeMemoryReport(report, {100, 2048, percentage});
        return lines;
    };
    // -1 is an unknown percentage and drops the marking line, leaving two lines, while 0 is known
    // and prints "0 %".
    EXPECT_EQ(linesOf(-1).size(), 2);
    const QStringList lines = linesOf(0);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": 100 документов")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(": 0 %")));
}
