/*
 * Reads an IBM printer's status from the driver into a TIBMStatus and lays it out as text lines.
 * ReadLong and ReadShort only read driver properties and send no command, so the status must
 * already be in the driver. LongReport and ShortReport build their lines through TReport. The
 * lines hold captioned values, separators, each status byte in decimal and hex, flag bits, and a
 * per-bit breakdown whose texts come from BitTexts through BitText.
 */
#include "core/devices/IBMStatusReport.h"

#include "driver/TDateTime.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QLocale>

namespace IBMStatus {

namespace {

// Texts of the page that shows them, marked for the translation tools under its context.
class PrinterStatusTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TfmIBMPrinter)
};

// Bit texts of the bytes that have them, bit 0 first; bytes 4 and 6 carry a count instead.
constexpr const char *BitTexts[8][8] = {
    {"Command complete", "Cash receipt right home position", "Left home position", "Document right home position",
     "Reserved. Always 0", "Ribbon cover open", "Cash receipt print error", "Command reject"},
    {"Document ready", "Document present under the front sensor", "Document present under the top sensor",
     "Reserved. Always equals 1", "Print buffer held", "Open throat position", "Buffer empty", "Buffer Full"},
    {"Memory sector is full", "Home error", "Document error", "Flash EPROM load error or MCT load error",
     "Reserved. Always equals 0", "User flash storage sector is full", "Firmware error", "Command complete"},
    {},
    {"Printer ID Request Address command", "EC Level", "MICR Read", "MCT Read", "User flash read",
     "Reserved. Defaults to 1", "Reserved", "Reserved"},
    {},
    {"Station selection low order bit", "Reserved", "Reserved", "Cash drawer status", "Print key pressed",
     "Reserved. Defaults to 1", "Station Selection high order bit", "Document feed error"},
    {"Fiscal offline mode", "Fiscal offline mode", "Fiscal offline mode", "Reserved", "Reserved", "Reserved", "Reserved",
     "Reserved"},
};

// Gives "x" for a set bit and a space otherwise, so that flag lines read "[x]" or "[ ]".
QString mark(int32_t value, int bit)
{
    return (value >> bit) & 1 ? QStringLiteral("x") : QStringLiteral(" ");
}

class TReport final
{
public:
    void AddLine(const QString &value, const QString &caption)
    {
        // The value is padded to 10 columns so that captions line up. Longer values are not cut,
        // and they push their caption right.
        FLines << value.leftJustified(10) + QLatin1Char(' ') + caption;
    }
    void AddSeparator() { FLines << QString(37, QLatin1Char('-')); }
    void AddStatusByteLine(int byteNumber, int32_t value)
    {
        // For example, byte 3 with value 255 gives "Байт состояния 3: 255 = 0xffh", with the hex
        // in lowercase.
        FLines << QStringLiteral("%1 %2: %3 = 0x%4h").arg(PrinterStatusTexts::tr("Байт состояния")).arg(byteNumber).arg(value).arg(value, 0, 16);
    }
    void AddFlagLine(int32_t value, int bit, const QString &text)
    {
        FLines << QStringLiteral("[%1] %2").arg(mark(value, bit), text);
    }
    void AddNumber(const QString &caption, int32_t value) { FLines << QStringLiteral("%1: %2").arg(caption).arg(value); }
    void AddStatusBytes(const TIBMStatus &s)
    {
        AddSeparator();
        for (int i = 0; i < 8; ++i)
            AddStatusByteLine(i + 1, s.statusBytes[i]);
        AddSeparator();
    }
    // Every byte gets its header line, and a separator follows every byte. Byte 6 gets one note,
    // byte 4 gets nothing more, and every other byte gets eight lines such as "2.4 [x] Print
    // buffer held", numbered from bit 0.
    void AddStatusBits(const TIBMStatus &s)
    {
        AddSeparator();
        for (int i = 0; i < 8; ++i) {
            const int byteNumber = i + 1;
            AddStatusByteLine(byteNumber, s.statusBytes[i]);
            if (byteNumber == 6)
                FLines << QStringLiteral("    Contains the current line count");
            else if (byteNumber != 4)
                for (int bit = 0; bit < 8; ++bit)
                    FLines << QStringLiteral("%1.%2 [%3] %4").arg(byteNumber).arg(bit).arg(mark(s.statusBytes[i], bit), BitText(byteNumber, bit));
            AddSeparator();
        }
    }
    // The report functions return these lines as they stand.
    QStringList FLines;
};

// Each value is reduced to its low byte and padded to at least two digits. For example {5, 3, 24}
// with '.' gives "05.03.24", and a low byte above 99 prints three digits.
QString twoDigits(const std::array<int32_t, 3> &values, QChar separator)
{
    QStringList parts;
    for (int32_t v : values)
        parts << QStringLiteral("%1").arg(v & 0xFF, 2, 10, QLatin1Char('0'));
    return parts.join(separator);
}

// Both read functions share this part, so the short and long reports agree on the bytes, flags and
// operator.
void readStatusBytes(TDriver &d, TIBMStatus &s)
{
    s.statusBytes = {d.get_IBMStatusByte1(), d.get_IBMStatusByte2(), d.get_IBMStatusByte3(), d.get_IBMStatusByte4(),
                     d.get_IBMStatusByte5(), d.get_IBMStatusByte6(), d.get_IBMStatusByte7(), d.get_IBMStatusByte8()};
    s.flags = d.get_IBMFlags();
    s.operatorNumber = d.get_OperatorNumber();
}

} // namespace

QString BitText(int byteNumber, int bit)
{
    // Numbers out of range and null table entries both give an empty QString, so callers need not
    // check bounds.
    if (byteNumber < 1 || byteNumber > 8 || bit < 0 || bit > 7 || !BitTexts[byteNumber - 1][bit])
        return {};
    return QString::fromLatin1(BitTexts[byteNumber - 1][bit]);
}

TIBMStatus ReadLong(TDriver &d)
{
    TIBMStatus s;
    readStatusBytes(d, s);
    // The date uses the default locale's short format, while the time below always uses a fixed
    // 24-hour format.
    const QLocale locale;
    s.date = locale.toString(d.get_Date().date(), QLocale::ShortFormat);
    s.time = d.get_Time().time().toString(QStringLiteral("hh:mm:ss"));
    s.sessionNumber = d.get_SessionNumber();
    s.documentNumber = d.get_IBMDocumentNumber();
    s.lastSaleReceipt = d.get_IBMLastSaleReceiptNumber();
    s.lastBuyReceipt = d.get_IBMLastBuyReceiptNumber();
    s.lastReturnSaleReceipt = d.get_IBMLastReturnSaleReceiptNumber();
    s.lastReturnBuyReceipt = d.get_IBMLastReturnBuyReceiptNumber();
    // The day, month, year and hour, minute, second orders are the ones twoDigits prints, left to
    // right.
    s.sessionDate = {d.get_IBMSessionDay(), d.get_IBMSessionMonth(), d.get_IBMSessionYear()};
    s.sessionTime = {d.get_IBMSessionHour(), d.get_IBMSessionMin(), d.get_IBMSessionSec()};
    // The cash amount is the driver's own AmountToStr text of Summ1, not a number formatted here.
    s.cash = d.AmountToStr(d.get_Summ1());
    return s;
}

TIBMStatus ReadShort(TDriver &d)
{
    TIBMStatus s;
    readStatusBytes(d, s);
    return s;
}

QStringList LongReport(const TIBMStatus &s)
{
    TReport r;
    // The long report follows a fixed order: captioned values, the status bytes, the flags with
    // their bits, then the per-bit breakdown.
    r.AddLine(QString::number(s.operatorNumber), PrinterStatusTexts::tr("Номер оператора"));
    r.AddLine(s.date, PrinterStatusTexts::tr("Текущая дата"));
    r.AddLine(s.time, PrinterStatusTexts::tr("Текущее время"));
    r.AddLine(QString::number(s.sessionNumber), PrinterStatusTexts::tr("Последняя закрытая смена"));
    r.AddLine(QString::number(s.documentNumber), PrinterStatusTexts::tr("Номер документа"));
    r.AddLine(QString::number(s.lastSaleReceipt), PrinterStatusTexts::tr("Количество чеков продаж"));
    r.AddLine(QString::number(s.lastBuyReceipt), PrinterStatusTexts::tr("Количество чеков покупок"));
    r.AddLine(QString::number(s.lastReturnSaleReceipt), PrinterStatusTexts::tr("Количество чеков возврата продаж"));
    r.AddLine(QString::number(s.lastReturnBuyReceipt), PrinterStatusTexts::tr("Количество чеков возврата покупок"));
    r.AddLine(twoDigits(s.sessionDate, QLatin1Char('.')), PrinterStatusTexts::tr("Дата начала открытой смены"));
    r.AddLine(twoDigits(s.sessionTime, QLatin1Char(':')), PrinterStatusTexts::tr("Время начала открытой смены"));
    r.AddLine(s.cash, PrinterStatusTexts::tr("Наличные в кассе"));
    r.AddStatusBytes(s);
    r.AddNumber(PrinterStatusTexts::tr("Флаги"), s.flags);
    // QT_TRANSLATE_NOOP only marks the texts for extraction. They are translated at use through
    // PrinterStatusTexts, whose context is the same TfmIBMPrinter.
    const char *const flagTexts[] = {QT_TRANSLATE_NOOP("TfmIBMPrinter", "Сериализована"),
                                     QT_TRANSLATE_NOOP("TfmIBMPrinter", "Фискализирована"),
                                     QT_TRANSLATE_NOOP("TfmIBMPrinter", "Активизирована"),
                                     QT_TRANSLATE_NOOP("TfmIBMPrinter", "Смена открыта"),
                                     QT_TRANSLATE_NOOP("TfmIBMPrinter", "24 часа кончились")};
    // Only flag bits 0 to 4 get lines, and higher bits show only in the Flags number above.
    for (int bit = 0; bit < 5; ++bit)
        r.AddFlagLine(s.flags, bit, PrinterStatusTexts::tr(flagTexts[bit]));
    r.AddStatusBits(s);
    return r.FLines;
}

QStringList ShortReport(const TIBMStatus &s)
{
    TReport r;
    r.AddNumber(PrinterStatusTexts::tr("Номер оператора"), s.operatorNumber);
    r.AddStatusBytes(s);
    r.AddNumber(PrinterStatusTexts::tr("Флаги"), s.flags);
    // The short report shows only flag bit 0, under a caption different from the long report's.
    r.AddFlagLine(s.flags, 0, PrinterStatusTexts::tr("Буфер печати пуст"));
    r.AddStatusBits(s);
    return r.FLines;
}

} // namespace IBMStatus
