/*
 * Builds the settings tables a register exposes from its model profile and keeps the values
 * written into them. makeTables assembles a fixed set of generic tables plus the profile-numbered
 * built-in-device, fiscal storage and OFD tables. It drops duplicate numbers in favour of the
 * latter, fills every gap below the highest number and sorts the result. Lookups go through table
 * and field with 1-based field numbers. Values live in a map keyed "table.row.field" that holds
 * only written values, so reads fall back to the field's default. setValue and importText check
 * what they write, store only converts the type, and toJson and fromJson carry the map to and from
 * saved state.
 */
#include "DeviceTables.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/InputText.h"
#include "driver/emulator/ModelProfile.h"

#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// A numeric field with minimum 0. The default is held as qlonglong, so defaults and written
// numbers share a type.
TableField number(const char *name, int size = 1, int64_t maximum = 255, int64_t defaultValue = 0)
{
    return {QString::fromUtf8(name), false, size, 0, maximum, QVariant::fromValue<qlonglong>(defaultValue)};
}

// A text field whose size is its length limit in characters. Its range fields stay 0.
TableField text(const char *name, int size, const char *defaultValue = "")
{
    return {QString::fromUtf8(name), true, size, 0, 0, QString::fromUtf8(defaultValue)};
}

// Fields that no page names get a generic one-byte number.
void padNumbers(std::vector<TableField> &fields, int count)
{
    // Each added field is named after its own 1-based position, so padding an empty list to 3 adds
    // "Параметр 1" to "Параметр 3".
    while (static_cast<int>(fields.size()) < count)
        fields.push_back(number(QStringLiteral("Параметр %1").arg(fields.size() + 1).toUtf8().constData()));
}

void setField(std::vector<TableField> &fields, int fieldNumber, TableField field)
{
    // Pads up to the field's own number and then overwrites that slot, so setField(f, 16, …) on an
    // empty list leaves fields 1 to 15 generic. Setting a lower number later replaces a generic
    // field without changing the count.
    padNumbers(fields, fieldNumber);
    fields[static_cast<std::size_t>(fieldNumber - 1)] = std::move(field);
}

TableDefinition fnTableDefinition(int tableNumber)
{
    TableDefinition t{tableNumber, QStringLiteral("ФН"), 1, {}};
    auto &f = t.fields;
    setField(f, 1, text("Заводской номер ККТ", 20, "0000000000012345"));
    setField(f, 2, text("ИНН", 12));
    setField(f, 3, text("РНМ", 20));
    setField(f, 4, text("Заводской номер ФН", 16));
    setField(f, 5, number("Система налогообложения", 1, 63));
    setField(f, 6, number("Режим работы", 1, 255));
    setField(f, 7, text("Пользователь", 256));
    setField(f, 8, text("Кассир", 64, "Администратор"));
    setField(f, 9, text("Адрес расчетов", 256));
    setField(f, 10, text("Наименование ОФД", 256));
    setField(f, 11, text("Адрес сайта ОФД", 64));
    setField(f, 12, text("ИНН ОФД", 12));
    setField(f, 13, text("Адрес сайта ФНС", 64, "www.nalog.gov.ru"));
    setField(f, 14, text("Место расчетов", 256));
    setField(f, 15, text("Email отправителя чека", 64));
    setField(f, 16, number("Признак агента", 1, 127));
    // Fields 17 to 20 stay generic so that fields 21 and 22 keep their numbers.
    padNumbers(f, 20);
    setField(f, 21, number("Расширенные признаки работы", 1, 255));
    setField(f, 22, number("Коды причин изменения сведений", 4, 0xFFFFFFFFLL));
    return t;
}

TableDefinition ofdTable(int tableNumber)
{
    TableDefinition t{tableNumber, QStringLiteral("Параметры ОФД"), 1, {}};
    setField(t.fields, 1, text("Сервер", 64, "connect.ofd.example"));
    setField(t.fields, 2, number("Порт", 2, 65535, 7777));
    setField(t.fields, 3, number("Таймаут чтения ответа", 2, 65535, 1000));
    setField(t.fields, 4, number("Период опроса", 2, 65535, 30));
    setField(t.fields, 5, text("Сервер ОИСМ", 64));
    setField(t.fields, 6, number("Порт ОИСМ", 2, 65535));
    return t;
}

std::vector<TableDefinition> makeTables(const ModelProfile &profile)
{
    // An absent FiscalStorage or Ofd parameter falls back to a default-constructed ModelParameter.
    // Only the built-in-device table gets an explicit fallback number, DeviceTable::Automat.
    const int fnNumber = profile.parameters.value(TableModelParameter::FiscalStorage).value.toInt();
    const int ofdNumber = profile.parameters.value(TableModelParameter::Ofd).value.toInt();
    const int automatNumber = profile.parameters.value(TableModelParameter::Automat, {QVariant(DeviceTable::Automat), {}}).value.toInt();

    std::vector<TableDefinition> tables;
    {
        TableDefinition t{1, QStringLiteral("Тип и режим кассы"), 1, {}};
        setField(t.fields, 16, number("Форма печати", 1, 3));
        setField(t.fields, 29, number("Ширина шрифта", 1, 10, 4));
        padNumbers(t.fields, 30);
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::Cashiers, QStringLiteral("Пароли кассиров и администраторов"), 30, {}};
        // Two fields per row over 30 rows: the password as a 4-byte number up to 99999999, and a
        // 21-character name.
        t.fields = {number("Пароль", 4, 99999999), text("Имя", 21)};
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{8, QStringLiteral("Настройка формы чека"), 1, {}};
        padNumbers(t.fields, 24);
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::Parameters, QStringLiteral("Параметры ККТ"), 1, {}};
        setField(t.fields, 4, number("Версия ФФД", 1, 4, 4));
        setField(t.fields, 7, number("Узкая лента", 1, 1));
        setField(t.fields, 10, number("Таймаут ФН", 1, 255, 30));
        setField(t.fields, 11, number("Чувствительность датчика ленты", 1, 255, 130));
        setField(t.fields, 14, number("Обход ошибки ФН", 1, 1));
        setField(t.fields, 15, number("Логирование", 1, 3));
        setField(t.fields, 29, number("Код ФФД", 1, 4, 4));
        setField(t.fields, 32, number("Новый порядок регистрации", 1, 1));
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{13, QStringLiteral("Параметры ФН"), 1, {}};
        setField(t.fields, 21, number("Расширенные признаки работы", 1, 255));
        setField(t.fields, 22, number("Коды причин изменения сведений", 4, 0xFFFFFFFFLL));
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::Network, QStringLiteral("Сетевые параметры"), 1, {}};
        auto &f = t.fields;
        setField(f, 1, number("Статический IP", 1, 1));
        // 10: the address is obtained; tests write another status to keep a DHCP wait going.
        setField(f, 2, number("Статус DHCP", 1, 255, 10));
        const char *groups[] = {"IP адрес", "Шлюз", "Маска", "DNS"};
        const int defaults[4][4] = {{192, 168, 137, 111}, {192, 168, 137, 1}, {255, 255, 255, 0}, {192, 168, 137, 1}};
        // Field number 3 + g * 4 + i keeps each group's four bytes together: the address is fields
        // 3 to 6, the gateway 7 to 10, the mask 11 to 14 and the DNS 15 to 18. This leaves 19
        // onward for Socks5.
        for (int g = 0; g < 4; ++g)
            for (int i = 0; i < 4; ++i)
                setField(f, 3 + g * 4 + i,
                         number(QStringLiteral("%1, байт %2").arg(QString::fromUtf8(groups[g])).arg(i + 1).toUtf8().constData(),
                                1, 255, defaults[g][i]));
        setField(f, 19, number("Socks5 клиент", 1, 1));
        for (int i = 0; i < 4; ++i)
            setField(f, 20 + i, number(QStringLiteral("IP Socks5, байт %1").arg(i + 1).toUtf8().constData()));
        setField(f, 24, number("Порт Socks5", 2, 65535, 1080));
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::Regional, QStringLiteral("Региональные настройки"), 1, {}};
        auto &f = t.fields;
        setField(f, 3, number("Формат ФД", 1, 2, 2));
        setField(f, 12, number("Печать реквизитов", 4, 0xFFFFFFFFLL));
        setField(f, 17, number("Версия ФФД", 1, 4, 4));
        setField(f, 18, number("Компактность печати", 1, 6));
        setField(f, 28, number("Минимизация ЭФ", 4, 0xFFFFFFFFLL));
        setField(f, 56, number("Компактность заголовка", 1, 6));
        setField(f, 66, number("Часовая зона", 1, 11, 2));
        padNumbers(f, 70);
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::ExchangeStatus, QStringLiteral("Статус обмена"), 1, {}};
        setField(t.fields, 6, number("Есть ответ ОФД", 1, 1));
        setField(t.fields, 7, number("Код ответа ОФД", 1, 255));
        for (int i = 8; i <= 17; ++i)
            setField(t.fields, i, text(QStringLiteral("Журнал %1").arg(i - 7).toUtf8().constData(), 64));
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::NetworkInterfaces, QStringLiteral("Сетевые интерфейсы"), 1, {}};
        setField(t.fields, 3, number("Сеть включена", 1, 1, 1));
        setField(t.fields, 4, number("TCP порт", 2, 65535, 7778));
        setField(t.fields, 6, number("Интерфейс", 1, 2));
        setField(t.fields, 7, text("Точка доступа WiFi", 32));
        setField(t.fields, 8, text("Пароль WiFi", 64));
        setField(t.fields, 9, number("RNDIS", 1, 1));
        tables.push_back(std::move(t));
    }
    {
        TableDefinition t{DeviceTable::WiFi, QStringLiteral("Параметры WiFi"), 1, {}};
        setField(t.fields, 1, number("Статический IP", 1, 1));
        setField(t.fields, 2, text("IP адрес", 15, "192.168.1.100"));
        setField(t.fields, 3, text("Маска", 15, "255.255.255.0"));
        setField(t.fields, 4, text("Шлюз", 15, "192.168.1.1"));
        setField(t.fields, 5, text("DNS", 15, "192.168.1.1"));
        tables.push_back(std::move(t));
    }
    // These three tables are pushed last, so the reverse walk below meets them first and keeps
    // them.
    tables.push_back({automatNumber, QStringLiteral("Встраиваемая техника"), 1, {text("Номер автомата", 20)}});
    tables.push_back(fnTableDefinition(fnNumber));
    tables.push_back(ofdTable(ofdNumber));

    // The profile's own numbers win over a generic table of the same number.
    std::vector<TableDefinition> unique;
    // Walking backwards keeps the last table pushed for each number. If the fiscal storage table
    // were numbered 13, it would replace the generic table 13.
    for (auto it = tables.rbegin(); it != tables.rend(); ++it)
        if (std::none_of(unique.begin(), unique.end(), [&](const TableDefinition &t) { return t.number == it->number; }))
            unique.push_back(std::move(*it));
    // A register numbers its tables without gaps: a walk from table 1 ends at the first missing number.
    const int last = std::max_element(unique.begin(), unique.end(), [](const auto &a, const auto &b) { return a.number < b.number; })->number;
    // With only tables 1, 2 and 8, tables 3 to 7 are added with four generic number fields each.
    // Numbers below 1 are never filled.
    for (int n = 1; n < last; ++n)
        if (std::none_of(unique.begin(), unique.end(), [&](const TableDefinition &t) { return t.number == n; })) {
            TableDefinition t{n, QStringLiteral("Таблица %1").arg(n), 1, {}};
            padNumbers(t.fields, 4);
            unique.push_back(std::move(t));
        }
    // The result is ascending by number, and definitions() hands it out in that order.
    std::sort(unique.begin(), unique.end(), [](const auto &a, const auto &b) { return a.number < b.number; });
    return unique;
}

} // namespace

// The table structure comes from the profile alone; only FValues changes afterwards.
DeviceTables::DeviceTables(const ModelProfile &profile) : FTables(makeTables(profile)) {}

const TableDefinition *DeviceTables::table(int number) const
{
    // A linear search by number; a number with no table answers nullptr.
    const auto it = std::find_if(FTables.begin(), FTables.end(), [&](const TableDefinition &t) { return t.number == number; });
    return it == FTables.end() ? nullptr : &*it;
}

const TableField *DeviceTables::field(int tableNumber, int fieldNumber) const
{
    const TableDefinition *t = table(tableNumber);
    // Fields are numbered from 1, so field 1 is fields[0], and 0 or anything past the last field
    // answers nullptr.
    if (!t || fieldNumber < 1 || fieldNumber > static_cast<int>(t->fields.size()))
        return nullptr;
    return &t->fields[static_cast<std::size_t>(fieldNumber - 1)];
}

bool DeviceTables::hasRow(int tableNumber, int row) const
{
    const TableDefinition *t = table(tableNumber);
    // Rows run from 1 to the table's row count, for example 1 to 30 for a 30-row table.
    return t && row >= 1 && row <= t->rows;
}

QString DeviceTables::key(int table, int row, int field)
{
    // Table 17, row 1, field 3 gives the key "17.1.3".
    return QStringLiteral("%1.%2.%3").arg(table).arg(row).arg(field);
}

QVariant DeviceTables::value(int table, int row, int fieldNumber) const
{
    const TableField *f = field(table, fieldNumber);
    if (!f)
        return {};
    // A value never written answers the field's default, and an unknown field answers an invalid
    // QVariant. The row only forms part of the key here.
    return FValues.value(key(table, row, fieldNumber), f->defaultValue);
}

bool DeviceTables::setValue(int table, int row, int fieldNumber, const QVariant &value)
{
    const TableField *f = field(table, fieldNumber);
    if (!f || !hasRow(table, row))
        return false;
    // Text length is counted in QString units and must not exceed the field size; any content
    // within that limit is kept.
    if (f->isText) {
        const QString text = value.toString();
        if (text.size() > f->size)
            return false;
        FValues.insert(key(table, row, fieldNumber), text);
        touch();
        return true;
    }
    // Numbers are parsed from the value's text form, so a QVariant holding 7 and the string "7"
    // are read alike. An empty result from ReadInteger, given the field's minimum and maximum,
    // refuses the write.
    const std::optional<qint64> number = ReadInteger(value.toString(), f->minimum, f->maximum);
    if (!number)
        return false;
    // Stored as qlonglong, the same type number() gives defaults, so toJson treats both alike.
    FValues.insert(key(table, row, fieldNumber), QVariant::fromValue<qlonglong>(*number));
    touch();
    return true;
}

bool DeviceTables::importText(const QString &text)
{
    DeviceTables loaded = *this;
    // Lines are split on CR LF only, and blank lines are skipped. A line with fewer than four
    // comma-separated parts fails the whole import.
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(','));
        if (parts.size() < 4)
            return false;
        const std::optional<qint64> table = ReadInteger(parts[0], INT_MIN, INT_MAX);
        const std::optional<qint64> row = ReadInteger(parts[1], INT_MIN, INT_MAX);
        const std::optional<qint64> field = ReadInteger(parts[2], INT_MIN, INT_MAX);
        // The value is everything after the third comma, so "2,1,2,x,y" stores the text "x,y" in
        // table 2, row 1, field 2.
        if (!table || !row || !field
            || !loaded.setValue(static_cast<int>(*table), static_cast<int>(*row), static_cast<int>(*field),
                                line.section(QLatin1Char(','), 3)))
            return false;
    }
    *this = loaded;
    return true;
}

void DeviceTables::store(int table, int row, int fieldNumber, const QVariant &value)
{
    // Unlike setValue, this applies no range or length check. Text fields keep value.toString()
    // and numeric fields value.toLongLong().
    if (const TableField *f = field(table, fieldNumber); f && hasRow(table, row)) {
        FValues.insert(key(table, row, fieldNumber), f->isText ? QVariant(value.toString()) : QVariant(value.toLongLong()));
        touch();
    }
}

QJsonObject DeviceTables::toJson() const
{
    QJsonObject json;
    for (auto it = FValues.cbegin(); it != FValues.cend(); ++it)
        json.insert(it.key(), it.value().typeId() == QMetaType::QString ? QJsonValue(it.value().toString())
                                                                         : QJsonValue(it.value().toLongLong()));
    return json;
}

void DeviceTables::fromJson(const QJsonObject &json)
{
    // The previous values are dropped first, so keys missing from the JSON go back to their
    // defaults.
    FValues.clear();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // JSON strings come back as text. Any other value becomes a qlonglong read by
        // StoredRecord::integer within half the int64 range, with the key passed along. Keys are
        // not matched against the table structure here.
        FValues.insert(it.key(), it.value().isString()
                                     ? QVariant(it.value().toString())
                                     : QVariant::fromValue<qlonglong>(StoredRecord::integer(
                                           it.value(), name.constData(), INT64_MIN / 2, INT64_MAX / 2)));
    }
}
