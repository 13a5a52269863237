#include "StoreFileOwner.h"

#include "driver/Exceptions.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A table the register has written in some release: its key columns in order, then every other column any
// release gave it.
struct KnownTable
{
    const char *name;
    std::initializer_list<const char *> key;
    std::initializer_list<const char *> others;
};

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

// Every release wrote these at its first start, before any call: a file that lacks one of them holds no register, though
// its other tables may have the shapes of the register's (a table of name and value is common to many programs).
const char *const EveryReleaseTables[] = {"settings", "device_state"};

const KnownTable *knownTable(const QString &name)
{
    const auto found = std::find_if(std::begin(KnownTables), std::end(KnownTables),
                                    [&](const KnownTable &table) { return name == QLatin1String(table.name); });
    return found == std::end(KnownTables) ? nullptr : found;
}

Exception notTheRegisters(const QString &path, const QString &reason)
{
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Файл «%1» — база данных другой программы, а не эмулятора ККТ: %2. "
                                                 "Файл не изменён; укажите файл эмулятора или новый файл.")
                         .arg(path, reason));
}

int applicationId(sqlite3 *db)
{
    SqlStatement query(db, QStringLiteral("PRAGMA application_id"));
    return query.next() ? static_cast<int>(query.integer(0)) : 0;
}

// A table's columns: each name with its place in the key (0 for a column not in it).
using TableColumns = std::vector<std::pair<QString, qint64>>;

// Whose tables' shapes are checked: a stamped file is the register's by its stamp, and only the table read before
// its state loads (the settings) is looked at; the state's own tables name what is wrong as they are read.
enum class Shapes { EveryTable, SettingsOnly };

// The columns of the tables of the file's main schema, read by one statement.
std::map<QString, TableColumns> columnsOfTables(sqlite3 *db, Shapes shapes)
{
    SqlStatement columns(db, QStringLiteral("SELECT m.name, c.name, c.pk FROM main.sqlite_schema AS m, "
                                            "pragma_table_info(m.name, 'main') AS c WHERE m.type = 'table'%1")
                                 .arg(shapes == Shapes::SettingsOnly ? QStringLiteral(" AND m.name = 'settings'")
                                                                     : QString()));
    std::map<QString, TableColumns> tables;
    while (columns.next())
        tables[columns.text(0)].emplace_back(columns.text(1), columns.integer(2));
    return tables;
}

// Throws when the table's columns are not one of the shapes the register gave it: its key in order, then only
// columns of its own.
void checkShape(const QString &path, const KnownTable &table, const TableColumns &columns)
{
    int keyColumns = 0;
    bool shaped = true;
    for (const auto &entry : columns) {
        const QString &column = entry.first;
        const qint64 keyPosition = entry.second;
        const auto matches = [&](const char *name) { return column == QLatin1String(name); };
        if (keyPosition > 0) {
            ++keyColumns;
            shaped = shaped && keyPosition <= qint64(table.key.size()) && matches(table.key.begin()[keyPosition - 1]);
        } else {
            shaped = shaped && std::any_of(table.others.begin(), table.others.end(), matches);
        }
    }
    if (!shaped || keyColumns != int(table.key.size()))
        throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore",
                                                                "у таблицы «%1» не те столбцы, что хранит эмулятор")
                                        .arg(QLatin1String(table.name)));
}

bool holdsRows(sqlite3 *db, const KnownTable &table)
{
    // The name is one of the register's own, never outside input.
    SqlStatement rows(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.\"%1\")").arg(QLatin1String(table.name)));
    return rows.next() && rows.integer(0) != 0;
}

// The words of a refusal of a schema object the register never creates.
QString foreignObject(const QString &type, const QString &name)
{
    if (type == QLatin1String("trigger"))
        return QCoreApplication::translate("EmulatorStore",
                                           "в нём есть триггер «%1», а эмулятор триггеров не создаёт")
            .arg(name);
    if (type == QLatin1String("view"))
        return QCoreApplication::translate("EmulatorStore",
                                           "в нём есть представление «%1», а эмулятор представлений не создаёт")
            .arg(name);
    if (type == QLatin1String("index"))
        return QCoreApplication::translate("EmulatorStore", "в нём есть индекс «%1», а эмулятор таких не создаёт")
            .arg(name);
    return QCoreApplication::translate("EmulatorStore", "эмулятор не хранит «%1»").arg(name);
}

// The register's tables of the file, each in one of the shapes some release gave it; throws for any other object of
// its main schema: a trigger or a view would run at the register's own reads and writes, and every release made only
// its tables and the indexes SQLite makes for their keys. Tables SQLite keeps for itself (sqlite_sequence, the
// statistics of ANALYZE) are its own.
std::vector<const KnownTable *> registersTables(sqlite3 *db, const QString &path, Shapes shapes)
{
    SqlStatement objects(db, QStringLiteral("SELECT type, name, substr(sql, 1, 13) = 'CREATE TABLE ', sql "
                                            "FROM main.sqlite_schema ORDER BY type = 'table' DESC, name"));
    std::vector<const KnownTable *> tables;
    while (objects.next()) {
        const QString type = objects.text(0);
        const QString name = objects.text(1);
        if (type == QLatin1String("table")) {
            if (name.startsWith(QLatin1String("sqlite_")))
                continue;
            const KnownTable *table = knownTable(name);
            if (table && objects.integer(2) != 0) {
                tables.push_back(table);
                continue;
            }
        } else if (type == QLatin1String("index") && objects.isNull(3)) {
            // SQLite's own index of a PRIMARY KEY or UNIQUE constraint: it has no SQL, so no expression of the file's.
            continue;
        }
        throw notTheRegisters(path, foreignObject(type, name));
    }
    if (!tables.empty()) {
        const std::map<QString, TableColumns> columns = columnsOfTables(db, shapes);
        for (const KnownTable *table : tables) {
            const auto found = columns.find(QString::fromLatin1(table->name));
            if (found != columns.end() || shapes == Shapes::EveryTable)
                checkShape(path, *table, found == columns.end() ? TableColumns() : found->second);
        }
    }
    return tables;
}

// Why the system refuses this process the reading and writing of a file, in words.
QString refusedAccess(int error)
{
    switch (error) {
    case EROFS:
        return QCoreApplication::translate("EmulatorStore",
                                           "файловая система, на которой он лежит, смонтирована только для чтения");
    case EACCES:
        return QCoreApplication::translate("EmulatorStore",
                                           "у пользователя, от имени которого работает программа, нет права читать и "
                                           "записывать его");
    case EPERM: return QCoreApplication::translate("EmulatorStore", "файл защищён от изменений");
    default: return qt_error_string(error);
    }
}

// What is in a journal's place instead of a regular file.
QString kindOfEntry(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("EmulatorStore", "папка");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("EmulatorStore", "символическая ссылка");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("EmulatorStore", "именованный канал (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("EmulatorStore", "файл устройства");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("EmulatorStore", "сокет");
    return QCoreApplication::translate("EmulatorStore", "не обычный файл");
}

quint32 bigEndian32(const unsigned char *bytes)
{
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

} // namespace

namespace StoreFileOwner {

void checkPlace(const QString &path)
{
    struct stat file{};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) {
        // A file that is not there yet is made by the register; anything else that stops the way there is named.
        if (errno == ELOOP)
            throw Exception(QCoreApplication::translate("EmulatorStore",
                                                        "Путь к базе данных эмулятора ККТ «%1» ведёт по кругу "
                                                        "символических ссылок; укажите путь к файлу.")
                                .arg(path));
        return;
    }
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
    if (file.st_nlink > 1)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл базы данных эмулятора ККТ «%1» известен под %2 именами "
                                                    "(жёсткие ссылки): у каждого имени был бы свой журнал, и "
                                                    "программы выдали бы одни и те же номера документов. Файл не "
                                                    "изменён; оставьте у файла одно имя.")
                            .arg(path)
                            .arg(file.st_nlink));
}

void checkWritable(const QString &path)
{
    QString reason;
    // The mode bits decide: a process of root could write a file its owner made read-only.
    if (!(QFile::permissions(path) & QFileDevice::WriteOwner))
        reason = QCoreApplication::translate("EmulatorStore", "файл доступен только для чтения");
    else if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) != 0)
        reason = refusedAccess(errno);
    if (!reason.isEmpty())
        throw Exception(QCoreApplication::translate("EmulatorStore", "Нельзя записать базу данных эмулятора ККТ «%1»: %2")
                            .arg(path, reason));
}

void checkCompanionsBeside(const QString &databaseFile)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = databaseFile + QLatin1String(suffix);
        struct stat entry{};
        if (::lstat(QFile::encodeName(companion).constData(), &entry) != 0) {
            if (errno == ENOENT)
                continue;
            throw Exception(QCoreApplication::translate("EmulatorStore",
                                                        "Эмулятор ККТ не открывает базу данных «%1»: журнал «%2» рядом "
                                                        "с ней не читается (%3).")
                                .arg(databaseFile, companion, qt_error_string(errno)));
        }
        if (!S_ISREG(entry.st_mode))
            throw Exception(QCoreApplication::translate("EmulatorStore",
                                                        "Эмулятор ККТ не открывает базу данных «%1»: на месте её "
                                                        "журнала «%2» находится %3, а не обычный файл, и SQLite открыл "
                                                        "бы его как журнал. Уберите «%2» или укажите другой файл.")
                                .arg(databaseFile, companion, kindOfEntry(entry.st_mode)));
        if (::faccessat(AT_FDCWD, QFile::encodeName(companion).constData(), R_OK | W_OK, AT_EACCESS) != 0)
            throw Exception(QCoreApplication::translate("EmulatorStore",
                                                        "Эмулятор ККТ не открывает базу данных «%1»: журнал «%2» рядом "
                                                        "с ней нельзя записать: %3.")
                                .arg(databaseFile, companion, refusedAccess(errno)));
    }
}

bool treatAsData(sqlite3 *db)
{
    int defensive = 0;
    int trustedSchema = 1;
    return db && sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) == SQLITE_OK && defensive == 1
           && sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trustedSchema) == SQLITE_OK
           && trustedSchema == 0;
}

PrivateFileBeside::PrivateFileBeside(QString fileName)
    : FFileName(std::move(fileName))
{
}

PrivateFileBeside::~PrivateFileBeside()
{
    discard();
}

bool PrivateFileBeside::open()
{
    discard();
    // A name nobody can foresee, made only if nothing has it: a link planted there is never followed.
    constexpr int Tries = 16;
    for (int attempt = 0; attempt < Tries && FDescriptor < 0; ++attempt) {
        FTemporary = QFile::encodeName(FFileName) + '.'
                     + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + ".tmp";
        FDescriptor = ::open(FTemporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                             S_IRUSR | S_IWUSR);
        if (FDescriptor < 0 && errno != EEXIST) {
            FTemporary.clear();
            return fail(errno);
        }
    }
    if (FDescriptor < 0) {
        FTemporary.clear();
        return fail(EEXIST);
    }
    // The umask may have taken bits from 0600, never added any: the mode is set whole.
    if (::fchmod(FDescriptor, S_IRUSR | S_IWUSR) != 0)
        return fail(errno);
    return true;
}

bool PrivateFileBeside::write(const char *data, qint64 size)
{
    if (FDescriptor < 0)
        return false;
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(FDescriptor, data + done, size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : EIO);
        done += written;
    }
    return true;
}

bool PrivateFileBeside::commit()
{
    if (FDescriptor < 0)
        return false;
    if (::fsync(FDescriptor) != 0)
        return fail(errno);
    const int closed = ::close(std::exchange(FDescriptor, -1));
    if (closed != 0)
        return fail(errno);
    if (::rename(FTemporary.constData(), QFile::encodeName(FFileName).constData()) != 0)
        return fail(errno);
    FTemporary.clear();
    return true;
}

bool PrivateFileBeside::fail(int error)
{
    FError = qt_error_string(error);
    discard();
    return false;
}

void PrivateFileBeside::discard()
{
    if (FDescriptor >= 0)
        ::close(std::exchange(FDescriptor, -1));
    if (!FTemporary.isEmpty())
        ::unlink(FTemporary.constData());
    FTemporary.clear();
}

Companions companionsOf(const QString &databaseFile)
{
    const auto size = [&](const char *suffix) -> qint64 {
        struct stat file{};
        return ::stat(QFile::encodeName(databaseFile + QLatin1String(suffix)).constData(), &file) == 0 ? file.st_size : -1;
    };
    Companions companions;
    companions.wal = size("-wal");
    companions.journal = size("-journal");
    companions.sharedMemory = size("-shm") >= 0;
    return companions;
}

Header readHeader(sqlite3 *db)
{
    Header header;
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        throwStoreFailure(db);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throwStoreFailure(db);
    header.size = size;
    unsigned char bytes[100] = {};
    // A file shorter than the header reads as far as it goes, the rest as zeros.
    const int read = file->pMethods->xRead(file, bytes, sizeof bytes, 0);
    if (read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ)
        throwStoreFailure(db);
    static constexpr char SqliteHeader[] = "SQLite format 3";
    header.sqlite = std::memcmp(bytes, SqliteHeader, sizeof SqliteHeader) == 0;
    header.walMode = header.sqlite && bytes[18] == 2 && bytes[19] == 2;
    header.stamp = header.sqlite ? qint32(bigEndian32(bytes + 68)) : 0;
    header.layout = header.sqlite ? qint32(bigEndian32(bytes + 60)) : 0;
    return header;
}

void checkBeforeMaking(const QString &path, const Companions &companions)
{
    const QString journal = companions.walHoldsData() ? path + QStringLiteral("-wal") : path + QStringLiteral("-journal");
    if (companions.walHoldsData() || companions.journalHoldsData())
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файла базы данных эмулятора ККТ «%1» нет, а журнал «%2» на его "
                                                    "месте хранит данные: это журнал базы данных другой программы. "
                                                    "Журнал не изменён; укажите файл эмулятора или новый файл.")
                            .arg(path, journal));
}

void checkBeforeReading(const QString &path, const Header &header, const Companions &companions)
{
    const QString wal = path + QStringLiteral("-wal");
    const QString journal = path + QStringLiteral("-journal");
    if (header.size == 0) {
        // SQLite's first read of an empty file deletes a journal beside it: another program's data.
        if (companions.walHoldsData() || companions.journalHoldsData())
            throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore",
                                                                    "файл пуст, а журнал «%1» рядом с ним хранит "
                                                                    "данные; журнал тоже не изменён")
                                            .arg(companions.walHoldsData() ? wal : journal));
        return;
    }
    if (!header.sqlite)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл «%1» — файл другой программы, а не эмулятора ККТ: это не "
                                                    "база данных SQLite. Файл не изменён; укажите файл эмулятора или "
                                                    "новый файл.")
                            .arg(path));
    if (header.stamp != Stamp && header.stamp != 0)
        throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore", "файл помечен другой программой "
                                                                                 "(application_id %1)")
                                        .arg(header.stamp));
    // SQLite's first read would roll the unfinished transaction back into the file and delete its journal: only the
    // register's own file, and only one this program can read, lets it.
    if (companions.journalHoldsData() && header.stamp != Stamp)
        throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore",
                                                                "в журнале «%1» рядом с ним незавершённая запись "
                                                                "программы, а отметки эмулятора в файле нет; журнал "
                                                                "тоже не изменён")
                                        .arg(journal));
}

Ownership recognise(sqlite3 *db, const QString &path, const Header &header)
{
    try {
        const int stamp = applicationId(db);
        if (stamp != Stamp && stamp != 0)
            throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore", "файл помечен другой программой "
                                                                                     "(application_id %1)")
                                            .arg(stamp));
        // The stamp says whose the file was, not what has been put into it since.
        const std::vector<const KnownTable *> tables =
            registersTables(db, path, stamp == Stamp ? Shapes::SettingsOnly : Shapes::EveryTable);
        if (stamp == Stamp)
            return Ownership::Stamped;
        for (const char *required : EveryReleaseTables) {
            if (std::find(tables.begin(), tables.end(), knownTable(QLatin1String(required))) != tables.end())
                continue;
            // Tables of the register's shapes that hold nothing lose nothing: a start of an earlier release that never
            // reached its first call (a device search of the wizard) left such a file.
            if (std::none_of(tables.begin(), tables.end(), [&](const KnownTable *table) { return holdsRows(db, *table); }))
                return Ownership::Empty;
            throw notTheRegisters(path, QCoreApplication::translate("EmulatorStore",
                                                                    "в нём нет таблицы «%1», которую пишет эмулятор")
                                            .arg(QLatin1String(required)));
        }
        return Ownership::Unstamped;
    } catch (const EStoredFileError &) {
        // A stamped file SQLite cannot read is the register's, damaged; an unstamped one says nothing of whose it is.
        if (header.stamp == Stamp)
            throw;
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл «%1» не известен как файл эмулятора ККТ: отметки эмулятора "
                                                    "в нём нет, а SQLite не читает его (%2). Файл не изменён; укажите "
                                                    "файл эмулятора или новый файл.")
                            .arg(path, QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

void checkStamped(sqlite3 *db, const QString &path)
{
    if (applicationId(db) != Stamp)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл базы данных эмулятора ККТ «%1» заменён файлом без его "
                                                    "отметки после того, как эмулятор его открыл. Файл не изменён; "
                                                    "перезапустите программу.")
                            .arg(path));
}

StoreFileIdentity identityOf(const QString &path)
{
    struct stat file{};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return {};
    return {file.st_dev, file.st_ino};
}

QString realFile(const QString &path)
{
    constexpr int MostLinks = 40; // as the system follows at most
    QString target = QFileInfo(path).absoluteFilePath();
    for (int link = 0; link < MostLinks && QFileInfo(target).isSymLink(); ++link)
        target = QFileInfo(target).symLinkTarget();
    const QString canonical = QFileInfo(target).canonicalFilePath();
    return canonical.isEmpty() ? target : canonical;
}

} // namespace StoreFileOwner
