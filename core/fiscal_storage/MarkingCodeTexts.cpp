/*
 * Turns the fiscal storage's marking-code check answers into readable, translated text. It also
 * converts marking-code text between raw GS bytes and the printable group-separator notation. Most
 * decoders index a table of QT_TRANSLATE_NOOP strings through lookup, which translates at call
 * time in the MarkingCodeTexts context and falls back to a shared unknown-value text. Bit fields
 * become quoted, indented lines through bitLine. MarkingCheckReport ties these together: it emits
 * the local-check part of a TMarkingCheckAnswer, then the server part according to
 * KMServerErrorCode.
 */
#include "core/fiscal_storage/MarkingCodeTexts.h"

#include "core/fiscal_storage/GS1Barcode.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>

namespace {

// Gives tr() the MarkingCodeTexts context used by the QT_TRANSLATE_NOOP markers, so table entries
// translate when they are looked up.
class MarkingTexts final
{
    Q_DECLARE_TR_FUNCTIONS(MarkingCodeTexts)
};

// A value table: the text at the value's index, or the fallback.
template <std::size_t N>
QString lookup(const char *const (&texts)[N], int32_t value, const QString &fallback)
{
    // Negative values and values past the table's N entries give the fallback. The entry is
    // translated only on a hit.
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        return fallback;
    return MarkingTexts::tr(texts[value]);
}

QString unknownMarkingValue()
{
    // The shared fallback for the lookups that have no more specific one.
    return MarkingTexts::tr("неизвестное значение");
}

QString bitLine(int32_t value, int bit, const char *set, const char *clear)
{
    // Picks set or clear by the given bit, then returns it translated, quoted and indented by two
    // blanks. For example, value 5 with bit 2 picks set.
    return QStringLiteral("  \"%1\"").arg(MarkingTexts::tr(((value >> bit) & 1) ? set : clear));
}

} // namespace

QString TextWithoutLineBreaks(const QString &text)
{
    QString result = text;
    // CRLF pairs are removed first, so removing lone LF afterwards cannot leave a CR behind. A
    // lone CR is kept.
    result.remove(QStringLiteral("\r\n"));
    result.remove(QLatin1Char('\n'));
    return result;
}

QString MarkingCodeFromText(const QString &text)
{
    QString code = TextWithoutLineBreaks(text);
    // The notation is escaped so it matches literally, in any letter case. The expression is built
    // once and reused across calls.
    static const QRegularExpression notation(QRegularExpression::escape(QLatin1String(GroupSeparatorNotation)),
                                             QRegularExpression::CaseInsensitiveOption);
    code.replace(notation, QString(QLatin1Char(GroupSeparator)));
    return code;
}

QString GroupSeparatorsToNotation(const QString &text)
{
    QString result = text;
    // Writes each GS byte as the notation, the reverse of the replacement in MarkingCodeFromText.
    result.replace(QLatin1Char(GroupSeparator), QLatin1String(GroupSeparatorNotation));
    return result;
}

QString ProductTypeText(int32_t markingType, int32_t markingTypeEx)
{
    switch (markingType) {
    case 0: return MarkingTexts::tr("Нераспознанный код");
    // Only the GS1 Data Matrix text is extended with MarkingTypeExText. An unknown extended value
    // appends nothing after the colon.
    case 17485: return MarkingTexts::tr("Код GS1 Data Matrix") + QStringLiteral(": ") + MarkingTypeExText(markingTypeEx);
    case 17672: return MarkingTexts::tr("Код EAN-8, UPC-E");
    case 17677: return MarkingTexts::tr("Код EAN-13, UPC-A");
    case 18702: return MarkingTexts::tr("Код ITF-14");
    case 20232: return MarkingTexts::tr("ОСУ EAN-8");
    case 20237: return MarkingTexts::tr("ОСУ EAN-13");
    case 20238: return MarkingTexts::tr("ОСУ GTIN ITF14");
    case 21062: return MarkingTexts::tr("Код мехового изделия");
    case 50452: return MarkingTexts::tr("Код EGAIS 2.0 PDF14");
    case 50462: return MarkingTexts::tr("Код EGAIS 3.0 Data Matrix");
    default: return MarkingTexts::tr("Неизвестный тип");
    }
}

QString CheckItemLocalErrorText(int32_t value)
{
    // Values 0 to 4 index this table. MarkingCheckReport prints the same number before the text.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ проверен в ФН"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ данного типа не подлежит проверке в ФН"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "ФН не содержит ключ проверки кода проверки этого КМ"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Проверка невозможна, так как отсутствуют теги 91 и / или 92 или их формат неверный"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Внутренняя ошибка в ФН при проверке этого КМ"),
    };
    return lookup(texts, value, unknownMarkingValue());
}

QString MarkingType2Text(int32_t value)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Тип КМ не идентифицирован"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Короткий КМ"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ со значением кода проверки длиной 88 символов, подлежащим проверке в ФН"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ со значением кода проверки длиной 44 символа, не подлежащим проверке в ФН"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ со значением кода проверки длиной 44 символа, подлежащим проверке в ФН"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ со значением кода проверки длиной 4 символа, не подлежащим проверке в ФН"),
    };
    // 255 is checked before the table, which covers only 0 to 5.
    if (value == 255)
        return MarkingTexts::tr("КМ не подлежит проверке");
    return lookup(texts, value, unknownMarkingValue());
}

QString KMServerErrorCodeText(int32_t value)
{
    if (value == 0)
        return MarkingTexts::tr("Ошибок нет");
    if (value == 255)
        return MarkingTexts::tr("Сервер не ответил в течение таймаута или онлайн-проверка не выполнялась");
    // Other codes get an empty text, so the report line ends with the separator that follows the
    // number.
    return {};
}

QString ErrorReasonText(int32_t value)
{
    // Entries 0 and 6 are null and count as unknown, like values outside 0 to 7.
    static const char *const texts[] = {
        nullptr,
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Неверный фискальный признак"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Неверный формат ответа"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Неверный номер запроса в ответе"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Неверный номер ФН"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Неверный CRC блока данных"),
        nullptr,
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Неверная длина ответа"),
    };
    if (value < 0 || value >= static_cast<int32_t>(std::size(texts)) || !texts[value])
        return unknownMarkingValue();
    return MarkingTexts::tr(texts[value]);
}

QString MarkingTypeExText(int32_t value)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ-88"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Симметричный"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "Табачный"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "КМ-44"),
    };
    if (value == 255)
        return MarkingTexts::tr("GS-1 без маркировки");
    // The fallback is empty rather than the unknown-value text, because ProductTypeText appends
    // this result after its colon.
    return lookup(texts, value, QString());
}

QString MessageStateText(int32_t value)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "нет активного обмена"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "начато чтение уведомления"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "ожидание квитанции на уведомление"),
    };
    return lookup(texts, value, unknownMarkingValue());
}

QString MCCheckStatusText(int32_t value)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "работа с КМ временно заблокирована"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "нет КМ на проверке"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "передан КМ в команде B1h"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "сформирован запрос о статусе КМ в команде B5h"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "получен ответ на запрос о статусе КМ в команде B6h"),
    };
    return lookup(texts, value, unknownMarkingValue());
}

QString MCNotificationStatusText(int32_t value)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "уведомление о реализации не формируется"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "начато формирование уведомления о реализации"),
    };
    return lookup(texts, value, unknownMarkingValue());
}

QString MCStorageSizeText(int32_t value)
{
    // Four ranges, 0 to 3. Any other value gives the unknown-value text.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "менее чем 50%"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "от 50 до 80%"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "от 80 до 90%"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "более чем 90%"),
    };
    return lookup(texts, value, unknownMarkingValue());
}

QStringList LocalResultLines(int32_t value)
{
    QStringList lines{bitLine(value, 0,
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "код маркировки проверен фискальным накопителем с использованием ключа проверки КП"),
        QT_TRANSLATE_NOOP("MarkingCodeTexts", "код маркировки не может быть проверен фискальным накопителем с использованием ключа проверки КП"))};
    // The second line comes from bit 1 first. Value 3 adds the positive result and 1 the negative
    // one. Value 2 adds the positive result after a first line saying the code could not be
    // checked. Value 0 adds no second line.
    if (value & 2)
        lines << QStringLiteral("  \"%1\"").arg(MarkingTexts::tr("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП положительный"));
    else if (value & 1)
        lines << QStringLiteral("  \"%1\"").arg(MarkingTexts::tr("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП отрицательный"));
    return lines;
}

QStringList ServerStatusLines(int32_t value)
{
    // One line for each of bits 0 to 4, so always five lines. Value 11 (bits 0, 1 and 3) gives the
    // set texts for those bits and the clear texts for bits 2 and 4.
    return {
        bitLine(value, 0, QT_TRANSLATE_NOOP("MarkingCodeTexts", "код маркировки проверен"),
                QT_TRANSLATE_NOOP("MarkingCodeTexts", "код маркировки не был проверен ФН и (или) ОИСМ")),
        bitLine(value, 1, QT_TRANSLATE_NOOP("MarkingCodeTexts", "результат проверки КП КМ положительный"),
                QT_TRANSLATE_NOOP("MarkingCodeTexts", "результат проверки КП КМ отрицательный или код маркировки не был проверен")),
        bitLine(value, 2, QT_TRANSLATE_NOOP("MarkingCodeTexts", "проверка статуса ОИСМ выполнена"),
                QT_TRANSLATE_NOOP("MarkingCodeTexts", "сведения о статусе товара от ОИСМ не получены")),
        bitLine(value, 3, QT_TRANSLATE_NOOP("MarkingCodeTexts", "от ОИСМ получены сведения, что планируемый статус товара корректен"),
                QT_TRANSLATE_NOOP("MarkingCodeTexts", "от ОИСМ получены сведения, что планируемый статус товара некорректен или сведения о статусе товара от ОИСМ не получены")),
        bitLine(value, 4, QT_TRANSLATE_NOOP("MarkingCodeTexts", "результат проверки КП КМ сформирован ККТ, работающей в автономном режиме"),
                QT_TRANSLATE_NOOP("MarkingCodeTexts", "результат проверки КП КМ и статуса товара сформирован ККТ, работающей в режиме передачи данных")),
    };
}

QStringList MarkingCheckReport(const TMarkingCheckAnswer &answer, TCheckReportSource source)
{
    QStringList lines;
    // A local result of -1 gives an empty report.
    if (answer.CheckItemLocalResult == -1)
        return lines;
    lines << MarkingTexts::tr("Статус локальной проверки    : ") + QString::number(answer.CheckItemLocalResult);
    // The local result is printed as a number, then decoded bit by bit by LocalResultLines.
    lines << LocalResultLines(answer.CheckItemLocalResult);
    lines << MarkingTexts::tr("Результат локальной проверки : ") + QString::number(answer.CheckItemLocalError) + QStringLiteral(", ")
                 + CheckItemLocalErrorText(answer.CheckItemLocalError);
    lines << MarkingTexts::tr("Распознанный тип КМ          : ") + QString::number(answer.MarkingType2) + QStringLiteral(", ")
                 + MarkingType2Text(answer.MarkingType2);
    // A server code of -1 stops the report after the local part.
    if (answer.KMServerErrorCode == -1)
        return lines;
    lines << MarkingTexts::tr("Код ответа ФН на команду онлайн-проверки: ") + QString::number(answer.KMServerErrorCode)
                 + QStringLiteral(", ") + KMServerErrorCodeText(answer.KMServerErrorCode);
    // Code 0 adds the server status bits and the TLV hex. Code 32 instead reads
    // KMServerCheckingStatus as an error reason. Any other code adds only its code line.
    if (answer.KMServerErrorCode == 0) {
        lines << MarkingTexts::tr("Результат проверки КМ        : ") + QString::number(answer.KMServerCheckingStatus);
        lines << ServerStatusLines(answer.KMServerCheckingStatus);
        // TLVDataHex is appended as it is, without decoding.
        lines << MarkingTexts::tr("Реквизиты ответа сервера     : ") + answer.TLVDataHex;
    } else if (answer.KMServerErrorCode == 32) {
        // The two sources get this label padded to different widths.
        const QString label = source == TCheckReportSource::SendButton ? MarkingTexts::tr("Причина ошибки               : ")
                                                                        : MarkingTexts::tr("Причина ошибки             : ");
        lines << label + QString::number(answer.KMServerCheckingStatus) + QStringLiteral(", ")
                     + ErrorReasonText(answer.KMServerCheckingStatus);
    }
    return lines;
}
