/*
 * Helpers for the main window. They read connection and status values from the driver into plain
 * structs, build captions and status texts, parse the password field, size the page list and pick
 * free component names. No state is kept beyond the two constants below.
 */
#include "MainWindowLogic.h"

#include "core/LangUtils.h"
#include "core/VersionInfo.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "toolkit/ComPort.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {
constexpr int MaxPastedPasswordLength = 1024;
constexpr int SplitterMaxListWidth = 200;
}

TConnectionInfo ReadConnectionInfo(TDriver &driver)
{
    TConnectionInfo info;
    info.ConnectionType = driver.get_ConnectionType();
    // Only connection types 0, 1, 2 and 6 fill any fields; every other type returns the info with
    // only ConnectionType set.
    switch (info.ConnectionType) {
    case 0:
        info.ComNumber = driver.get_ComNumber();
        info.BaudRate = driver.get_BaudRate();
        break;
    case 1:
    case 2:
        info.ComputerName = driver.get_ComputerName();
        info.ComNumber = driver.get_ComNumber();
        info.BaudRate = driver.get_BaudRate();
        break;
    case 6:
        info.IPAddress = driver.get_IPAddress();
        info.TCPPort = driver.get_TCPPort();
        break;
    default:
        break;
    }
    return info;
}

QString GetDefCaption()
{
    return QCoreApplication::translate("TfmMain", "Тест драйвера кассовой техники ") + GetFileVersionInfoStr()
           + QStringLiteral(" (64-bit)");
}

QString ConnectionCaption(const QString &base, const TConnectionInfo &info)
{
    // The serial part is built for every type but is used only by types 0, 1 and 2.
    const QString serial = QStringLiteral("COM%1 Baudrate %2").arg(info.ComNumber).arg(IntToBaudRate(info.BaudRate));
    switch (info.ConnectionType) {
    case 0:
        return base + QStringLiteral(" [Serial: ") + serial + QLatin1Char(']');
    case 1:
    case 2:
        return base + QStringLiteral(" [DCOM:") + info.ComputerName + QLatin1Char(' ') + serial + QLatin1Char(']');
    case 6:
        return base + QStringLiteral(" [TCP: ") + info.IPAddress + QStringLiteral(": ") + QString::number(info.TCPPort)
               + QLatin1Char(']');
    default:
        return base;
    }
}

TStatusValues ReadStatusValues(TDriver &driver)
{
    TStatusValues values;
    values.ResultCode = driver.get_ResultCode();
    values.ResultCodeDescription = driver.get_ResultCodeDescription();
    values.ECRInput = driver.get_ECRInput();
    values.ECROutput = driver.get_ECROutput();
    values.OperatorNumber = driver.get_OperatorNumber();
    return values;
}

QString ResultText(int32_t resultCode, const QString &description)
{
    return QStringLiteral("(%1) %2").arg(resultCode).arg(description);
}

QString FailureText(const QString &message)
{
    // Line breaks in the message become spaces, so the text stays on one line.
    return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Ошибка: ")) + QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString ElapsedText(uint32_t milliseconds)
{
    return QString::number(milliseconds) + QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("TavrixRes", "мс"));
}

bool PasswordCharAccepted(QChar c)
{
    // Backspace and tab are accepted along with digits and the dot, so the key filter does not
    // block editing and focus keys.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('\b')
           || c == QLatin1Char('\t');
}

namespace {

// A sign and 1 to 19 ASCII digits, read by hand: the password is read at start, and a pattern would load
// the expression engine for it. One line end after the digits is taken, as the field has always taken it.
bool isSignedDigits(QStringView text)
{
    constexpr qsizetype MaxDigits = 19;
    // One trailing newline and one leading sign are removed before the digit check. For example,
    // "-12\n" passes, while "--1", "+" and "" fail.
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    return !text.isEmpty() && text.size() <= MaxDigits
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<int32_t> ParsePassword(const QString &text)
{
    if (!isSignedDigits(text))
        return std::nullopt;
    bool ok = false;
    // Nineteen digits can exceed the 64-bit range, which toLongLong reports through ok. A value
    // that fits but lies outside int32, such as 2147483648, is rejected by the range check.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

int32_t PasswordFromText(const QString &text)
{
    if (const auto value = ParsePassword(text))
        return *value;
    throw EConvertError(QCoreApplication::translate("TavrixRes", "\"%1\" не является допустимым целым числом").arg(text));
}

void CheckPastedPassword(const QString &text)
{
    // A paste longer than 1024 characters is rejected with the field's own message before any
    // parsing. Shorter text goes to PasswordFromText, whose exception reports an invalid integer.
    if (text.size() > MaxPastedPasswordLength)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Некорректное значение в поле \"Password\"")));
    PasswordFromText(text);
}

QString GroupListText(int number, const QString &name)
{
    // The number is padded to two digits: 7 and "Status" give "  07. Status".
    return QStringLiteral("  %1. %2").arg(number, 2, 10, QLatin1Char('0')).arg(name);
}

int ListBoxMaxWidth(int windowWidth, int listMinWidth, int pageMinWidth, int contentWidth)
{
    // The list may be as wide as its content, but at least SplitterMaxListWidth, and capped at
    // what the window leaves for the page. Example: width 800, list minimum 100, page minimum 500
    // and content 150 give min(200, max(100, 280)), which is 200.
    return std::min(std::max(SplitterMaxListWidth, contentWidth), std::max(listMinWidth, windowWidth - pageMinWidth - 20));
}

QString UniqueComponentName(const QString &designName, const QStringList &usedNames)
{
    if (!usedNames.contains(designName))
        return designName;
    // The first free name of the form name_1, name_2 and so on is returned; the loop ends because
    // usedNames is finite.
    for (int number = 1;; ++number) {
        const QString candidate = designName + QLatin1Char('_') + QString::number(number);
        if (!usedNames.contains(candidate))
            return candidate;
    }
}
