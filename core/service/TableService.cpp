/*
 * Reads a table field's structure from the driver and formats the lines that describe tables,
 * fields and written fields. It writes table values either with the current password or, for
 * service writes, with the stored service access code, and restores the password afterwards. It
 * also supplies the preset write lists for two print forms, builds fixed six-byte service
 * commands, and turns device answers into display text.
 */
#include "core/service/TableService.h"

#include "core/LangUtils.h"
#include "core/SettingsStore.h"
#include "driver/HexConversion.h"
#include "driver/untDriver.h"

#include <QStringDecoder>

namespace {

QStringList limitLines(const TFieldInfo &field)
{
    return {QStringLiteral("%1: %2").arg(TavrixRes::tr("Мин. значение")).arg(field.minimum),
            QStringLiteral("%1: %2").arg(TavrixRes::tr("Макс. значение")).arg(field.maximum)};
}

QString typeLine(const TFieldInfo &field)
{
    return field.isText ? TavrixRes::tr("Тип поля: строка") : TavrixRes::tr("Тип поля: число");
}

// Appends each value as one char, so the result holds exactly as many bytes as the list.
QByteArray command(std::initializer_list<uint8_t> bytes)
{
    QByteArray result;
    for (uint8_t b : bytes)
        result.append(static_cast<char>(b));
    return result;
}

// The key of the service access code in the settings, and the value used until one is set.
constexpr const char *ServiceAccessCodeKey = "fmExtendedService/ServiceAccessCode";
constexpr int32_t DefaultServiceAccessCode = 0;

} // namespace

// Reads the properties as the driver holds them at the call, so it reflects the last field
// structure request.
TFieldInfo ReadFieldInfo(TDriver &driver)
{
    TFieldInfo info;
    info.name = driver.get_FieldName();
    info.isText = driver.get_FieldType();
    info.size = driver.get_FieldSize();
    // The casts show the limits as unsigned numbers, so a driver value of -1 prints as 4294967295.
    info.minimum = static_cast<uint32_t>(driver.get_MINValueOfField());
    info.maximum = static_cast<uint32_t>(driver.get_MAXValueOfField());
    return info;
}

QString FieldValueText(TDriver &driver, bool isText)
{
    return isText ? driver.get_ValueOfFieldString() : QString::number(static_cast<uint32_t>(driver.get_ValueOfFieldInteger()));
}

QStringList TableStructLines(const QString &tableName, int32_t rows, int32_t fields)
{
    return {QStringLiteral("%1: %2").arg(TavrixRes::tr("Название таблицы"), tableName),
            QStringLiteral("%1: %2").arg(TavrixRes::tr("Количество рядов: ")).arg(rows),
            QStringLiteral("%1: %2").arg(TavrixRes::tr("Количество полей")).arg(fields)};
}

QStringList FieldStructLines(const TFieldInfo &field)
{
    QStringList lines{QStringLiteral("%1: %2").arg(TavrixRes::tr("Название поля"), field.name), typeLine(field),
                      QStringLiteral("%1: %2").arg(TavrixRes::tr("Размер поля")).arg(field.size)};
    if (!field.isText)
        lines += limitLines(field);
    return lines;
}

QStringList WrittenFieldLines(const TFieldInfo &field)
{
    QStringList lines{TavrixRes::tr("Структура поля") + QLatin1Char(':'),
                      QStringLiteral("    %1: %2").arg(TavrixRes::tr("Название поля"), field.name), typeLine(field),
                      QStringLiteral("    %1: %2").arg(TavrixRes::tr("Размер поля")).arg(field.size)};
    if (!field.isText)
        lines += limitLines(field);
    return lines;
}

namespace {

// The row is always 1. A failed GetFieldStruct throws here, so the caller's WriteTable never runs
// on a field that could not be looked up.
void putAddress(TDriver &driver, const TTableWrite &write)
{
    driver.put_TableNumber(write.table);
    driver.put_RowNumber(1);
    driver.put_FieldNumber(write.field);
    driver.put_ValueOfFieldInteger(write.value);
    TDriver::Check(driver.GetFieldStruct());
}

} // namespace

void SetTableValue(TDriver &driver, const TTableWrite &write)
{
    putAddress(driver, write);
    TDriver::Check(driver.WriteTable());
}

void SetServiceTableValue(TDriver &driver, const TTableWrite &write, int32_t serviceAccessCode)
{
    // The user's password is kept so it can be put back on both the failing path and the normal
    // path.
    const int32_t password = driver.get_Password();
    try {
        putAddress(driver, write);
        // Put after putAddress, so the field lookup still runs with the user's password and only
        // WriteTable uses the service code.
        driver.put_Password(serviceAccessCode);
        TDriver::Check(driver.WriteTable());
    } catch (...) {
        driver.put_Password(password);
        throw;
    }
    driver.put_Password(password);
}

int32_t ServiceAccessCode()
{
    const auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    bool ok = false;
    const int32_t code = settings->value(QLatin1String(ServiceAccessCodeKey), DefaultServiceAccessCode).toInt(&ok);
    // A stored value that is not an integer falls back to the default as well.
    return ok ? code : DefaultServiceAccessCode;
}

QList<TTableWrite> ClassicPrintFormWrites()
{
    // Four fixed entries and then 24 generated ones, 28 in all, in the order written.
    QList<TTableWrite> writes{{1, 16, 1}, {1, 29, 4}, {17, 18, 0}, {17, 56, 0}};
    for (int32_t field = 1; field <= 24; ++field)
        writes.append({8, field, field == 18 ? 2 : field == 24 ? 5 : 1});
    return writes;
}

QList<TTableWrite> CompactPrintFormWrites()
{
    QList<TTableWrite> writes{{1, 16, 3}, {1, 29, 2}, {17, 18, 6}, {17, 56, 6}};
    for (int32_t field = 1; field <= 24; ++field)
        writes.append({8, field, field == 1 ? 1 : field == 18 ? 4 : 5});
    return writes;
}

namespace ServiceCommands {
QByteArray EnterDFU() { return command({0xFE, 0xED, 0x00, 0x00, 0x00, 0x00}); }
QByteArray FormatSDCard() { return command({0xFE, 0x04, 0x00, 0x00, 0x00, 0x00}); }
QByteArray SetLastDocumentDate() { return command({0xFE, 0xE2, 0x07, 0x05, 0x09, 0x06}); }
// Only the fourth byte depends on the flag: 1 when on, 0 when off.
QByteArray Ethernet100Mbit(bool on) { return command({0xFE, 0x0E, 0x01, static_cast<uint8_t>(on ? 1 : 0), 0x00, 0x00}); }
QByteArray BoardFirmwareVersion() { return command({0xFE, 0xEB, 0x00, 0x00, 0x00, 0x00}); }
}

QString FirmwareVersionFromAnswer(const QString &transferBytes)
{
    // The register's answer text is in the Windows code page.
    QStringDecoder decoder("windows-1251");
    // Falls back to Latin-1 when this platform has no such codec.
    QString text = decoder.isValid() ? decoder.decode(HexToBytes(transferBytes)) : QString::fromLatin1(HexToBytes(transferBytes));
    // The first two characters are dropped. An answer shorter than that leaves an empty text, and
    // an empty result is returned.
    text.remove(0, 2);
    qsizetype first = 0;
    while (first < text.size() && text.at(first) <= QLatin1Char(' '))
        ++first;
    qsizetype last = text.size();
    // Characters at or below the space are trimmed at both ends, so a decoded "  1.2 " after the
    // first two characters yields "1.2".
    while (last > first && text.at(last - 1) <= QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString OSUSupportText(int32_t status)
{
    switch (status) {
    case 0x00: return TavrixRes::tr("0x00, ФН поддерживает ОСУ, режим ОСУ не активен");
    case 0x01: return TavrixRes::tr("0x01, ФН поддерживает ОСУ и ОСУ активна");
    case 0xFF: return TavrixRes::tr("0xFF, ФН не поддерживает ОСУ");
    // An unknown status prints in decimal, so 2 gives "2, Неизвестное значение", while the known
    // cases print in hex.
    default: return QString::number(status) + TavrixRes::tr(", Неизвестное значение");
    }
}
