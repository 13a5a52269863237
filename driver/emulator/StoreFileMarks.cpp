/*
 * Decides whether a SQLite file may be treated as the emulated register's before anything is
 * written to it. checkPlace looks at what lies at the path before it is opened. recognise reads
 * the application_id mark of the open database; an unmarked file passes only if it is empty or
 * holds nothing but the register's known tables in their known column shapes. checkMarked checks
 * the mark again on a later connection. Every refusal is an Exception whose text names the file
 * and the reason.
 */
#include "StoreFileMarks.h"

#include "driver/Exceptions.h"
#include "driver/emulator/SqlStatement.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <initializer_list>
#include <vector>
#include <sys/stat.h>

namespace {

// A table the register has written in some release: its key columns in order, then every other column any
// release gave it.
struct KnownTable
{
    const char *name;
    std::initializer_list<const char *> key;
    std::initializer_list<const char *> others;
};

// Lookups return pointers into this array, so the same table always yields the same pointer, which
// recognise compares directly.
const KnownTable KnownTables[] = {
    {"settings", {"name"}, {"value"}},
    {"device_state", {"part"}, {"json", "version"}},
    {"state_revision", {"id"}, {"revision"}},
    {"registers", {"kind", "number"}, {"value"}},
    {"cash_registers", {"number"}, {"value"}},
    {"operation_registers", {"number"}, {"value"}},
    {"register_values", {"number"}, {"cash", "operation"}},
    {"receipt_items", {"position"}, {"json"}},
    {"port_locks", {"port"}, {"pid", "process_start", "holder"}},
    {"fn_documents", {"number"}, {"type", "date", "fiscal_sign", "session", "operation", "amount", "tlv"}},
    {"ofd_tickets", {"document"}, {"date", "sign"}},
    {"replaced_fn_documents",
     {"fn", "number"},
     {"type", "date", "fiscal_sign", "session", "operation", "amount", "tlv"}},
    {"replaced_ofd_tickets", {"fn", "document"}, {"date", "sign"}},
    {"dump_area", {}, {"bytes"}},
    {"sd_card_files", {"file_type"}, {"blocks", "closed"}},
    {"sd_card_blocks", {"file_type", "block"}, {"data"}},
    {"print_buffer", {"seq"}, {"text", "font", "station", "printed"}},
    {"tape", {"id"}, {"kind", "font", "count", "text", "station"}},
    {"tape_moved", {"id"}, {"kind", "font", "count", "text", "station"}},
    {"notifications", {"number"}, {"data"}},
    {"archive_reading", {"position"}, {"document"}},
};

const KnownTable *knownTable(const QString &name)
{
    // Names must match exactly and case-sensitively; a linear scan is enough for this handful of
    // entries.
    const auto found = std::find_if(std::begin(KnownTables), std::end(KnownTables),
                                    [&](const KnownTable &table) { return name == QLatin1String(table.name); });
    return found == std::end(KnownTables) ? nullptr : found;
}

Exception notTheRegisters(const QString &path, const QString &reason)
{
    // arg(path, reason) fills %1 and %2 in one pass, so a '%' inside the path cannot be taken for
    // a placeholder.
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Файл «%1» — база данных другой программы, а не эмулятора ККТ: %2. "
                                                 "Файл не изменён; укажите файл эмулятора или новый файл.")
                         .arg(path, reason));
}

int applicationId(sqlite3 *db)
{
    SqlStatement query(db, QStringLiteral("PRAGMA application_id"));
    // If no row comes back, the result is 0, the same as a file with no mark.
    return query.next() ? static_cast<int>(query.integer(0)) : 0;
}

// Throws when the table's columns are not one of the shapes the register gave it: its key in order, then only
// columns of its own.
void checkShape(sqlite3 *db, const QString &path, const KnownTable &table)
{
    SqlStatement columns(db, QStringLiteral("SELECT name, pk FROM pragma_table_info(?)"));
    columns.bind(0, QString::fromLatin1(table.name));
    int keyColumns = 0;
    bool shaped = true;
    while (columns.next()) {
        const QString column = columns.text(0);
        const qint64 keyPosition = columns.integer(1);
        const auto matches = [&](const char *name) { return column == QLatin1String(name); };
        if (keyPosition > 0) {
            ++keyColumns;
            // A key column must sit at its own place. For example, in "registers" a column with pk
            // 2 must be "number", which is key[1]. For "dump_area", which has no key, any key
            // column fails the size test.
            shaped = shaped && keyPosition <= qint64(table.key.size()) && matches(table.key.begin()[keyPosition - 1]);
        } else {
            // Other columns only need to be among the names some release gave the table; a column
            // missing from an older release's file is allowed.
            shaped = shaped && std::any_of(table.others.begin(), table.others.end(), matches);
        }
    }
    // The count catches a key that lost a column. For example, "registers" keyed by "kind" alone
    // gives 1 key column instead of 2 and is refused.
    if (!shaped || keyColumns != int(table.key.size()))
        throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore",
                                                                "у таблицы «%1» не те столбцы, что хранит эмулятор")
                                        .arg(QLatin1String(table.name)));
}

} // namespace

namespace StoreFileMarks {

void checkPlace(const QString &path)
{
    struct stat file{};
    // stat follows symbolic links, so the tests below apply to the file a link points to.
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return; // a file that is not there yet is made by SQLite, or its open names the reason
    if (S_ISDIR(file.st_mode))
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "На месте файла базы данных эмулятора ККТ «%1» находится папка; "
                                                    "укажите путь к файлу.")
                            .arg(path));
    if (!S_ISREG(file.st_mode))
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "На месте файла базы данных эмулятора ККТ «%1» находится не "
                                                    "обычный файл; укажите путь к файлу.")
                            .arg(path));
    // For example, a file reachable under two names has st_nlink 2 and is refused.
    if (file.st_nlink > 1)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл базы данных эмулятора ККТ «%1» известен под %2 именами "
                                                    "(жёсткие ссылки): у каждого имени был бы свой журнал, и "
                                                    "программы выдали бы одни и те же номера документов. Файл не "
                                                    "изменён; оставьте у файла одно имя.")
                            .arg(path)
                            .arg(file.st_nlink));
}

Ownership recognise(sqlite3 *db, const QString &path)
{
    const int mark = applicationId(db);
    // A marked file is accepted without looking at its tables.
    if (mark == ApplicationId)
        return Ownership::Marked;
    // Any other nonzero mark belongs to another program, so the file is refused without reading
    // its schema.
    if (mark != 0)
        throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore", "файл помечен другой программой "
                                                                                 "(application_id %1)")
                                        .arg(mark));
    // ESCAPE makes '_' literal, so only SQLite's own "sqlite_" objects are skipped; without it '_'
    // would match any character. Tables sort first, so a foreign table is named before any index,
    // view or trigger.
    SqlStatement objects(db, QStringLiteral("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' "
                                            "ESCAPE '\\' ORDER BY type = 'table' DESC, name"));
    std::vector<const KnownTable *> tables;
    while (objects.next()) {
        const QString name = objects.text(1);
        // Objects that are not tables, indexes included, get no entry and are refused.
        const KnownTable *table = objects.text(0) == QLatin1String("table") ? knownTable(name) : nullptr;
        if (!table)
            throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore",
                                                                    "эмулятор не хранит «%1»")
                                            .arg(name));
        tables.push_back(table);
    }
    // Zero tables means an empty or new file, which is accepted without a mark.
    if (tables.empty())
        return Ownership::Unmarked; // an empty database, or a new file
    // Every release wrote its settings table first.
    if (std::find(tables.begin(), tables.end(), knownTable(QStringLiteral("settings"))) == tables.end())
        throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore", "в нём нет таблицы настроек эмулятора"));
    // Shapes are checked only after every name is known and the settings table is found.
    for (const KnownTable *table : tables)
        checkShape(db, path, *table);
    return Ownership::Unmarked;
}

void checkMarked(sqlite3 *db, const QString &path)
{
    // Any mark other than ApplicationId, 0 included, means the file at the path is no longer the
    // one first recognised.
    if (applicationId(db) != ApplicationId)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл базы данных эмулятора ККТ «%1» заменён файлом без его "
                                                    "отметки после того, как эмулятор его открыл. Файл не изменён; "
                                                    "перезапустите программу.")
                            .arg(path));
}

} // namespace StoreFileMarks
