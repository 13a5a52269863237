// Which files the emulated register takes for its own, and that it leaves every other one, and every journal beside it,
// exactly as it came: through EmulatedRegister::create, as both programs start the register.
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/StoreFileOwner.h"
#include "driver/emulator/StoredRecord.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An entry of the folder as a refusal must leave it: its kind, its mode and its bytes (a link's target).
struct FolderEntry
{
    QByteArray bytes;
    mode_t mode = 0;
};

// Every entry in the folder, by name: a file the register made beside the one it refused shows here too. Only regular
// files are read, and without following a link: a FIFO in the folder must not hold the test.
std::map<QString, FolderEntry> folderContents(const QString &folder)
{
    std::map<QString, FolderEntry> contents;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        struct stat status{};
        ::lstat(QFile::encodeName(path).constData(), &status);
        QByteArray bytes;
        if (S_ISLNK(status.st_mode)) {
            bytes = QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISREG(status.st_mode)) {
            QFile file(path);
            bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        contents[name] = {bytes, status.st_mode & (S_IFMT | 07777)};
    }
    return contents;
}

// Whether a folder is as it was: the same files, with the same bytes and modes. A -shm that was there is SQLite's memory
// shared by the programs on its file, which every reader through SQLite writes into: only it may change its bytes.
bool folderKept(const std::map<QString, FolderEntry> &before, const std::map<QString, FolderEntry> &after)
{
    if (before.size() != after.size())
        return false;
    for (const auto &[name, entry] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second.mode != entry.mode
            || (!name.endsWith(QLatin1String("-shm")) && now->second.bytes != entry.bytes))
            return false;
    }
    return true;
}

std::string describeFolder(const std::map<QString, FolderEntry> &contents)
{
    std::string text;
    for (const auto &[name, entry] : contents)
        text += name.toStdString() + " (" + std::to_string(entry.bytes.size()) + " bytes) ";
    return text;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Another program's connection, through SQLite's own interface: it knows nothing of the register.
class ForeignSqliteClient final
{
public:
    explicit ForeignSqliteClient(const QString &path)
    {
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &FDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr),
                  SQLITE_OK)
            << path.toStdString();
    }
    ~ForeignSqliteClient() { sqlite3_close(FDb); }
    ForeignSqliteClient(const ForeignSqliteClient &) = delete;
    ForeignSqliteClient &operator=(const ForeignSqliteClient &) = delete;

    void run(const QString &sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(FDb, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql.toStdString() << ": " << (error ? error : "?");
        sqlite3_free(error);
    }
    void run(const QStringList &statements)
    {
        for (const QString &sql : statements)
            run(sql);
    }
    // The first column of the first row; -1 for none.
    qint64 number(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(FDb, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3 *FDb = nullptr;
};

void runOnFile(const QString &path, const QStringList &statements)
{
    ForeignSqliteClient(path).run(statements);
}

// A register file as this release leaves it once its last program has ended: stamped, in WAL mode, the -wal folded
// back and removed.
void makeRegistersFile(const QString &path)
{
    EmulatorOptions options;
    options.databasePath = path;
    TZelfa driver(EmulatedRegister::create(options));
    ASSERT_EQ(driver.GetECRStatus(), 0);
}

// What another program's WAL-mode database holds only in its -wal while the program runs: 500 rows of notes.
QByteArray anotherProgramsWal(const QString &scratch)
{
    ForeignSqliteClient other(scratch);
    other.run({QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA wal_autocheckpoint=0"),
               QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"),
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                              "INSERT INTO notes (body) SELECT 'заметка ' || i FROM n")});
    const QByteArray wal = fileBytes(scratch + QStringLiteral("-wal"));
    EXPECT_GT(wal.size(), 4096);
    return wal;
}

// A rollback-journal database left by a program killed inside a write transaction, at the path: the file with pages of
// the transaction written into it, and its hot -journal with the pages they replaced. `prepare` makes the database
// first; the transaction makes a table of filler with more pages than the cache holds, and the rollback takes the
// table away with the rest of the transaction.
void leaveHotJournal(const QString &path, const std::function<void(const QString &)> &prepare)
{
    const QString source = path + QStringLiteral(".killed");
    ASSERT_NO_FATAL_FAILURE(prepare(source));
    {
        ForeignSqliteClient killed(source);
        killed.run({QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("PRAGMA cache_size=2"),
                    QStringLiteral("BEGIN"), QStringLiteral("CREATE TABLE filler (x)"),
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                   "INSERT INTO filler SELECT randomblob(200) FROM n")});
        const QByteArray journal = fileBytes(source + QStringLiteral("-journal"));
        ASSERT_GT(journal.size(), 0) << "the transaction wrote no journal";
        ASSERT_NO_FATAL_FAILURE(writeBytes(path, fileBytes(source)));
        ASSERT_NO_FATAL_FAILURE(writeBytes(path + QStringLiteral("-journal"), journal));
        killed.run(QStringLiteral("ROLLBACK"));
    }
    QFile::remove(source);
}

void makeAnotherProgramsNotes(const QString &path)
{
    runOnFile(path, {QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"),
                     QStringLiteral("INSERT INTO notes (body) VALUES ('не эмулятор')")});
}

// A register file of an earlier release (no stamp) whose shift record cannot be read.
void makeEarlierReleasesDamagedFile(const QString &path, const QStringList &first)
{
    ASSERT_NO_FATAL_FAILURE(makeRegistersFile(path));
    runOnFile(path, first + QStringList{QStringLiteral("PRAGMA application_id = 0"),
                                        QStringLiteral("UPDATE device_state SET json = '{\"open\": tru' WHERE part = 'shift'")});
}

struct RefusedShape
{
    const char *what;
    std::function<void(const QString &path)> make;
    const char *reason; // what the message says
    bool damage;        // offered as the register's damaged file (and declined), not refused as another's
};

class RefusedStoreFile : public ::testing::TestWithParam<RefusedShape>
{
};

} // namespace

// Refused, whether as another program's, as one the register may not write or read, or as the register's damaged file
// the user keeps: every file in the folder, the refused one and every journal beside it, comes out byte for byte as it
// went in, and nothing new lies beside it.
TEST_P(RefusedStoreFile, IsLeftAsItCameWithNoFileMadeBesideIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    ASSERT_NO_FATAL_FAILURE(GetParam().make(path));
    const auto before = folderContents(folder.path());

    const InstalledEmulatorDialogs dialogs;
    ScriptedPrompts prompts;
    if (GetParam().damage)
        prompts.answerQuestion(false);
    EmulatorOptions options;
    options.databasePath = path;
    try {
        EmulatedRegister::create(options);
        ADD_FAILURE() << "the register started";
    } catch (const EStoredRecordError &e) {
        EXPECT_TRUE(GetParam().damage) << "offered as damage: " << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(path) && e.message().contains(QString::fromUtf8(GetParam().reason)))
            << e.message().toStdString();
    } catch (const Exception &e) {
        EXPECT_FALSE(GetParam().damage) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(path) && e.message().contains(QString::fromUtf8(GetParam().reason)))
            << e.message().toStdString();
    }
    const auto after = folderContents(folder.path());
    EXPECT_TRUE(folderKept(before, after)) << "before: " << describeFolder(before) << "\nafter: " << describeFolder(after);
    EXPECT_EQ(prompts.questions().size(), GetParam().damage ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, RefusedStoreFile,
    ::testing::Values(
        RefusedShape{"ATextFile",
                     [](const QString &path) { writeBytes(path, QByteArray("Касса 1: смены и чеки\n").repeated(400)); },
                     "не база данных SQLite", false},
        RefusedShape{"AFewBytesOfText", [](const QString &path) { writeBytes(path, "SQLite"); }, "не база данных SQLite",
                     false},
        RefusedShape{"AnEmptyFileBesideAnotherProgramsWal",
                     [](const QString &path) {
                         writeBytes(path + QStringLiteral("-wal"), anotherProgramsWal(path + QStringLiteral(".other")));
                         QFile::remove(path + QStringLiteral(".other"));
                         writeBytes(path, {});
                     },
                     "файл пуст", false},
        RefusedShape{"AnotherProgramsWalWithoutItsFile",
                     [](const QString &path) {
                         writeBytes(path + QStringLiteral("-wal"), anotherProgramsWal(path + QStringLiteral(".other")));
                         QFile::remove(path + QStringLiteral(".other"));
                     },
                     "-wal", false},
        RefusedShape{"ALoneSettingsTable",
                     [](const QString &path) {
                         runOnFile(path, {QStringLiteral("CREATE TABLE settings (name TEXT PRIMARY KEY, value)"),
                                          QStringLiteral("INSERT INTO settings VALUES ('theme', 'dark')")});
                     },
                     "device_state", false},
        RefusedShape{"AnotherProgramsRollbackDatabaseWithAHotJournal",
                     [](const QString &path) { leaveHotJournal(path, makeAnotherProgramsNotes); },
                     "незавершённая запись", false},
        RefusedShape{"TheRegistersFileOfANewerLayoutWithAHotJournal",
                     [](const QString &path) {
                         leaveHotJournal(path, [](const QString &source) {
                             makeRegistersFile(source);
                             runOnFile(source, {QStringLiteral("PRAGMA user_version = %1").arg(EmulatorDatabase::StoreLayout + 1)});
                         });
                     },
                     "более новой версией программы", false},
        RefusedShape{"AnotherProgramsWalModeDatabase",
                     [](const QString &path) {
                         runOnFile(path, {QStringLiteral("PRAGMA journal_mode=WAL")});
                         makeAnotherProgramsNotes(path);
                     },
                     "«notes»", false},
        RefusedShape{"AnotherProgramsWalModeDatabaseWithItsWalButNoShm",
                     [](const QString &path) {
                         const QString other = path + QStringLiteral(".other");
                         writeBytes(path + QStringLiteral("-wal"), anotherProgramsWal(other));
                         writeBytes(path, fileBytes(other));
                         QFile::remove(other);
                     },
                     "«notes»", false},
        RefusedShape{"AReadOnlyRegistersFile",
                     [](const QString &path) {
                         makeRegistersFile(path);
                         ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
                     },
                     "только для чтения", false},
        RefusedShape{"AnEarlierReleasesFileThatFailsToLoad",
                     [](const QString &path) { makeEarlierReleasesDamagedFile(path, {}); }, "«состояние смены»", true},
        RefusedShape{"AnEarlierReleasesRollbackJournalFileThatFailsToLoad",
                     [](const QString &path) {
                         makeEarlierReleasesDamagedFile(path, {QStringLiteral("PRAGMA journal_mode=DELETE")});
                     },
                     "«состояние смены»", true}),
    [](const ::testing::TestParamInfo<RefusedShape> &info) { return std::string(info.param.what); });

// The register's own file left with a transaction a program did not finish is read as every SQLite client reads it:
// rolled back to what was committed, the journal gone.
TEST(EmulatorStoreRecognition, TheRegistersOwnUnfinishedTransactionIsRolledBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    ASSERT_NO_FATAL_FAILURE(leaveHotJournal(path, [](const QString &source) {
        makeRegistersFile(source);
        EmulatorOptions options;
        options.databasePath = source;
        TZelfa driver(EmulatedRegister::create(options));
        driver.put_Timeout(250);
    }));
    EmulatorOptions options;
    options.databasePath = path;
    std::shared_ptr<EmulatedRegister> device;
    ASSERT_NO_THROW(device = EmulatedRegister::create(options));
    EXPECT_EQ(TZelfa(device).get_Timeout(), 250);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

// A path that loops through symbolic links is named, and said to loop.
TEST(EmulatorStoreRecognition, ALoopOfSymbolicLinksIsNamed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    const QString other = folder.filePath(QStringLiteral("other.sqlite"));
    ASSERT_EQ(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const auto before = folderContents(folder.path());
    EmulatorOptions options;
    options.databasePath = path;
    try {
        EmulatedRegister::create(options);
        ADD_FAILURE() << "a loop of links was opened";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().contains(path) && e.message().contains(QStringLiteral("по кругу символических ссылок")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(folderKept(before, folderContents(folder.path())));
}

namespace {

// A folder no file can be made in while it lives: by its mode bits, or, for root, whom they do not stop, by the file
// system's immutable flag. Empty when neither works here.
class UnwritableFolder final
{
public:
    explicit UnwritableFolder(const QString &folder)
        : FFolder(folder)
    {
        if (::geteuid() != 0) {
            FMode = ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
            return;
        }
        const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            FImmutable = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ~UnwritableFolder()
    {
        if (FMode)
            ::chmod(QFile::encodeName(FFolder).constData(), 0700);
        if (!FImmutable)
            return;
        const int descriptor = ::open(QFile::encodeName(FFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (descriptor >= 0)
            ::close(descriptor);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    bool holds() const { return FMode || FImmutable; }

private:
    QString FFolder;
    bool FMode = false;
    bool FImmutable = false;
};

} // namespace

// The register's file in a folder it may not write is refused before anything is made beside it, and the message names
// the folder and why; a new file that cannot be made there names the folder too.
TEST(EmulatorStoreRecognition, AFolderTheRegisterMayNotWriteIsNamed)
{
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("store"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/EmulatedRegister.sqlite");
    ASSERT_NO_FATAL_FAILURE(makeRegistersFile(path));
    const auto before = folderContents(folder);
    const auto refusal = [](const QString &file) {
        EmulatorOptions options;
        options.databasePath = file;
        try {
            EmulatedRegister::create(options);
        } catch (const Exception &e) {
            return e.message();
        }
        return QString();
    };
    {
        const UnwritableFolder unwritable(folder);
        if (!unwritable.holds())
            GTEST_SKIP() << "neither mode bits nor the immutable flag keep this process from writing a folder here";
        const QString existing = refusal(path);
        EXPECT_TRUE(existing.contains(path) && existing.contains(QStringLiteral("в папку «%1» нельзя записывать").arg(folder)))
            << existing.toStdString();
        const QString made = refusal(folder + QStringLiteral("/new.sqlite"));
        EXPECT_TRUE(made.contains(QStringLiteral("в папке «%1»").arg(folder))) << made.toStdString();
        EXPECT_TRUE(folderKept(before, folderContents(folder))) << describeFolder(folderContents(folder));
    }
    EXPECT_NO_THROW(makeRegistersFile(path)) << "the folder may be written again";
}

namespace {

// One file, and what lies beside it, made at random from the shapes the register meets: not a database, a database
// of another program, the register's own in every state an earlier or this release leaves it, with or without journals
// beside it. It knows whether the register may take the file for its own.
struct RandomStoreShape
{
    QString description;
    // By the rule: stamped, holding nothing (and no journal with data), or the tables every release wrote, in their
    // shapes, with nothing else.
    bool registers = false;
    // Nothing beside it that SQLite would read into the file, and a layout this program reads: the register must open
    // a file of its own then.
    bool opensIfRegisters = true;
    bool stamped = false;
};

RandomStoreShape makeRandomStore(QRandomGenerator &random, const QString &path)
{
    RandomStoreShape shape;
    const auto chance = [&](int percent) { return int(random.bounded(100)) < percent; };
    const auto note = [&](const QString &what) { shape.description += what + QLatin1Char(' '); };
    const int kind = int(random.bounded(5));
    if (kind == 0) {
        note(QStringLiteral("absent"));
        shape.registers = true;
    } else if (kind == 1) {
        note(QStringLiteral("empty"));
        writeBytes(path, {});
        shape.registers = true;
    } else if (kind == 2) {
        QByteArray bytes(int(random.bounded(1, 9000)), '\0');
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        if (chance(50))
            bytes.replace(0, std::min<qsizetype>(16, bytes.size()), QByteArray("SQLite format 3\0", 16).left(bytes.size()));
        note(QStringLiteral("random %1 bytes").arg(bytes.size()));
        writeBytes(path, bytes);
    } else {
        // A database: its journal mode, stamp, layout and tables at random.
        QStringList statements;
        const bool wal = chance(50);
        statements << (wal ? QStringLiteral("PRAGMA journal_mode=WAL") : QStringLiteral("PRAGMA journal_mode=DELETE"));
        const int stampChoice = int(random.bounded(3));
        const qint64 stamp = stampChoice == 0 ? 0 : stampChoice == 1 ? StoreFileOwner::Stamp : 42;
        statements << QStringLiteral("PRAGMA application_id = %1").arg(stamp);
        const int layout = int(random.bounded(-1, EmulatorDatabase::StoreLayout + 2));
        statements << QStringLiteral("PRAGMA user_version = %1").arg(layout);
        struct Candidate
        {
            const char *name;
            const char *sql;
            bool registers; // a table of the register's, in one of its shapes
        };
        static const Candidate candidates[] = {
            {"settings", "CREATE TABLE settings (name TEXT PRIMARY KEY, value)", true},
            {"device_state", "CREATE TABLE device_state (part TEXT PRIMARY KEY, json TEXT, version INTEGER NOT NULL DEFAULT 0)",
             true},
            {"register_values", "CREATE TABLE register_values (number INTEGER PRIMARY KEY, cash INTEGER NOT NULL, "
                                "operation INTEGER NOT NULL)",
             true},
            {"receipt_items", "CREATE TABLE receipt_items (position INTEGER PRIMARY KEY, json TEXT NOT NULL)", true},
            {"tape", "CREATE TABLE tape (id INTEGER PRIMARY KEY, title TEXT)", false},
            {"notes", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)", false},
            {"settings", "CREATE TABLE settings (key, value, scope)", false},
        };
        bool foreign = false;
        bool rows = false;
        QStringList tables;
        for (const Candidate &candidate : candidates) {
            if (!chance(40) || tables.contains(QLatin1String(candidate.name)))
                continue;
            tables << QLatin1String(candidate.name);
            statements << QLatin1String(candidate.sql);
            foreign = foreign || !candidate.registers;
            if (chance(40) && QLatin1String(candidate.name) != QLatin1String("device_state")
                && QLatin1String(candidate.name) != QLatin1String("register_values")
                && QLatin1String(candidate.name) != QLatin1String("receipt_items")) {
                statements << QStringLiteral("INSERT INTO %1 (rowid) VALUES (1)").arg(QLatin1String(candidate.name));
                rows = true;
            }
        }
        note(QStringLiteral("%1 stamp %2 layout %3 tables [%4]%5")
                 .arg(wal ? QStringLiteral("wal") : QStringLiteral("rollback"))
                 .arg(stamp)
                 .arg(layout)
                 .arg(tables.join(QLatin1Char(' ')), rows ? QStringLiteral(" with rows") : QString()));
        runOnFile(path, statements);
        const bool everyRelease = tables.contains(QLatin1String("settings")) && tables.contains(QLatin1String("device_state"));
        shape.stamped = stamp == StoreFileOwner::Stamp;
        shape.registers = shape.stamped || (stamp == 0 && !foreign && (everyRelease || !rows));
        // A stamped file with tables of other shapes under the register's names is its own, but the register cannot work
        // with them.
        shape.opensIfRegisters = !foreign && layout >= 0 && layout <= EmulatorDatabase::StoreLayout;
    }
    // What lies beside it.
    if (chance(25)) {
        const QString other = path + QStringLiteral(".other");
        const QByteArray wal = anotherProgramsWal(other);
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(other + suffix);
        writeBytes(path + QStringLiteral("-wal"), chance(30) ? QByteArray() : wal);
        note(QStringLiteral("+wal"));
        shape.opensIfRegisters = false;
        if (kind <= 1 && !fileBytes(path + QStringLiteral("-wal")).isEmpty())
            shape.registers = false;
    }
    // A journal beside the register's own stamped file is rolled back into it as every program reads it, before it is
    // known to load: not a shape for the check that a refused file stays as it came.
    if (!shape.stamped && chance(15)) {
        QByteArray bytes(int(random.bounded(1, 3000)), '\0');
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        writeBytes(path + QStringLiteral("-journal"), bytes);
        note(QStringLiteral("+journal"));
        shape.opensIfRegisters = false;
        if (kind <= 1)
            shape.registers = false;
    }
    if (chance(10)) {
        writeBytes(path + QStringLiteral("-shm"), QByteArray(32768, '\0'));
        note(QStringLiteral("+shm"));
    }
    return shape;
}

} // namespace

// The rule checked beyond the listed cases: over files made at random, the register opens only a file that is its own
// by the rule, opens every such file it can read, and leaves every file in the folder as it came when it refuses.
TEST(EmulatorStoreRecognition, ARandomFileIsOpenedOnlyWhenItIsTheRegistersAndLeftAsItCameOtherwise)
{
    constexpr int Files = 150;
    QRandomGenerator random(20261214);
    int opened = 0;
    int refused = 0;
    for (int i = 0; i < Files; ++i) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
        const RandomStoreShape shape = makeRandomStore(random, path);
        const auto before = folderContents(folder.path());
        SCOPED_TRACE(QStringLiteral("file %1: %2").arg(i).arg(shape.description).toStdString());
        EmulatorOptions options;
        options.databasePath = path;
        std::optional<QString> refusal;
        bool damaged = false;
        try {
            TZelfa driver(EmulatedRegister::create(options));
            EXPECT_EQ(driver.GetECRStatus(), 0) << driver.get_ResultCodeDescription().toStdString();
        } catch (const EStoredRecordError &e) {
            refusal = e.message();
            damaged = true;
        } catch (const Exception &e) {
            refusal = e.message();
        }
        if (refusal) {
            ++refused;
            auto after = folderContents(folder.path());
            // The register's own file found damaged gets its damage note beside it, for the other programs.
            if (damaged) {
                EXPECT_EQ(after.erase(QStringLiteral("EmulatedRegister.sqlite.damage-met")), 1u) << refusal->toStdString();
            }
            EXPECT_TRUE(folderKept(before, after)) << refusal->toStdString() << "\nbefore: " << describeFolder(before)
                                         << "\nafter: " << describeFolder(after);
            EXPECT_FALSE(shape.registers && shape.opensIfRegisters) << "its own file refused: " << refusal->toStdString();
        } else {
            ++opened;
            EXPECT_TRUE(shape.registers) << "another program's file was opened";
            EXPECT_EQ(ForeignSqliteClient(path).number(QStringLiteral("PRAGMA application_id")), StoreFileOwner::Stamp)
                << "an opened file carries the stamp";
        }
    }
    // The shapes reach both ways.
    EXPECT_GT(opened, Files / 10);
    EXPECT_GT(refused, Files / 10);
}

namespace {

// A start on a file runs in a child of this test program, so that a start that waits for ever fails the test after a
// bound instead of holding it. The child may run as another user, or see the file's folder mounted read-only.
constexpr const char *ChildDatabaseVariable = "ZELFA_STORE_START_TEST_DATABASE";
constexpr const char *ChildAsNobodyVariable = "ZELFA_STORE_START_TEST_AS_NOBODY";
constexpr const char *ChildReadOnlyFolderVariable = "ZELFA_STORE_START_TEST_READ_ONLY_FOLDER";
constexpr const char *ChildOutcomeMark = "[start outcome] ";
constexpr const char *ChildCannotMark = "[cannot] ";
constexpr int ChildBoundMs = 60000;

void printLine(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The ids of the user nobody; none where there is no such user.
std::optional<std::pair<uid_t, gid_t>> nobody()
{
    const passwd *user = ::getpwnam("nobody");
    if (!user)
        return std::nullopt;
    return std::make_pair(user->pw_uid, user->pw_gid);
}

// Gives the folder and everything in it, links themselves, to nobody.
void giveToNobody(const QString &folder)
{
    const auto [uid, gid] = *nobody();
    ASSERT_EQ(::lchown(QFile::encodeName(folder).constData(), uid, gid), 0);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        ASSERT_EQ(::lchown(QFile::encodeName(dir.filePath(name)).constData(), uid, gid), 0) << name.toStdString();
}

// How a start in the child ended.
struct ChildStart
{
    bool finished = false;
    std::optional<QString> refusal; // none when the register started and answered its first call
    QString started;                // the first call's result and description, when it started
    QString cannot;                 // why the child could not see the folder as the test asked
    QByteArray output;
};

ChildStart startInChild(const QString &path, bool asNobody = false, const QString &readOnlyFolder = {})
{
    QProcess child;
    startChildTest(child, "StoreStartChild.StartsAndMakesTheFirstCall",
                   {{ChildDatabaseVariable, path},
                    {ChildAsNobodyVariable, asNobody ? QStringLiteral("1") : QString()},
                    {ChildReadOnlyFolderVariable, readOnlyFolder}});
    ChildStart start;
    start.finished = child.waitForFinished(ChildBoundMs);
    if (!start.finished) {
        child.kill();
        child.waitForFinished();
    }
    start.output = child.readAll();
    for (const QByteArray &line : start.output.split('\n')) {
        if (line.startsWith(ChildCannotMark))
            start.cannot = QString::fromUtf8(line.mid(qstrlen(ChildCannotMark)));
        if (!line.startsWith(ChildOutcomeMark))
            continue;
        const QString outcome = QString::fromUtf8(line.mid(qstrlen(ChildOutcomeMark)));
        if (outcome.startsWith(QLatin1String("refused ")))
            start.refusal = outcome.mid(8);
        else
            start.started = outcome;
    }
    return start;
}

// Sees the folder mounted read-only, in a mount namespace of this thread's own; the reason when it cannot.
QString seeFolderReadOnly(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("no mount namespace of its own: %1").arg(qt_error_string(errno));
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0
        || ::mount(nullptr, name.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return QStringLiteral("no read-only mount: %1").arg(qt_error_string(errno));
    return {};
}

bool becomeNobody()
{
    const auto ids = nobody();
    return ids && ::setgroups(0, nullptr) == 0 && ::setresgid(ids->second, ids->second, ids->second) == 0
           && ::setresuid(ids->first, ids->first, ids->first) == 0;
}

} // namespace

// The child: starts the register on the file, as both programs do, and makes the first call.
TEST(StoreStartChild, StartsAndMakesTheFirstCall)
{
    const QString path = qEnvironmentVariable(ChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by the tests of what lies in and beside the register's file";
    const QString readOnlyFolder = qEnvironmentVariable(ChildReadOnlyFolderVariable);
    if (!readOnlyFolder.isEmpty()) {
        const QString cannot = seeFolderReadOnly(readOnlyFolder);
        if (!cannot.isEmpty()) {
            printLine(ChildCannotMark + cannot.toUtf8());
            return;
        }
    }
    if (!qEnvironmentVariableIsEmpty(ChildAsNobodyVariable)) {
        ASSERT_TRUE(becomeNobody()) << qt_error_string(errno).toStdString();
    }
    QString outcome;
    try {
        EmulatorOptions options;
        options.databasePath = path;
        TZelfa driver(EmulatedRegister::create(options));
        const int32_t result = driver.GetECRStatus();
        outcome = QStringLiteral("started %1 %2").arg(result).arg(driver.get_ResultCodeDescription());
    } catch (const Exception &e) {
        outcome = QStringLiteral("refused ") + e.message();
    }
    printLine(ChildOutcomeMark + outcome.simplified().toUtf8());
}

namespace {

// A file and what lies beside it that the start refuses before SQLite opens the file (or before anything of the
// file's schema can run), naming what it refuses and why, and leaving every file as it came.
struct RefusedAtStart
{
    std::string what;
    // Makes the file at path; `elsewhere` is a folder outside the file's, for what a link beside it points to.
    std::function<void(const QString &path, const QString &elsewhere)> make;
    std::string named;  // appended to the path: what the message names
    std::string reason; // words of the cause
    bool asAnotherUser = false; // the start runs as the owner of the folder, a user that mode bits stop
};

void PrintTo(const RefusedAtStart &refused, std::ostream *out)
{
    *out << refused.what;
}

// Puts something other than a journal SQLite may use in a name beside the file: a FIFO nobody writes to, a folder, a
// link to a file elsewhere, or an empty file of mode 000.
void placeCompanion(const QString &companion, const QString &kind, const QString &elsewhere)
{
    const QByteArray name = QFile::encodeName(companion);
    if (kind == QLatin1String("Fifo")) {
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("Folder")) {
        ASSERT_TRUE(QDir().mkdir(companion));
    } else if (kind == QLatin1String("Link")) {
        const QString target = elsewhere + QStringLiteral("/target");
        ASSERT_NO_FATAL_FAILURE(writeBytes(target, "чужой файл"));
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
    } else {
        ASSERT_NO_FATAL_FAILURE(writeBytes(companion, {}));
        ASSERT_EQ(::chmod(name.constData(), 0), 0);
    }
}

QString earlierReleasesFile()
{
    const QDir folder(QStringLiteral(TAVRIX_TEST_DATA_DIR "/earlier-releases"));
    const QStringList releases = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return releases.isEmpty() ? QString() : folder.filePath(releases.first() + QStringLiteral("/archive.sqlite"));
}

void copyEarlierReleasesFile(const QString &path)
{
    const QString fixture = earlierReleasesFile();
    ASSERT_FALSE(fixture.isEmpty());
    ASSERT_NO_FATAL_FAILURE(writeBytes(path, fileBytes(fixture)));
}

std::vector<RefusedAtStart> refusedAtStart()
{
    std::vector<RefusedAtStart> cases;
    const std::pair<const char *, const char *> kinds[] = {
        {"Fifo", "именованный канал"}, {"Folder", "папка"}, {"Link", "символическая ссылка"}, {"NoAccess", "нет права"}};
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        for (const auto &[kind, words] : kinds) {
            std::string what = std::string(suffix + 1) + "Is" + kind;
            what[0] = char(std::toupper(what[0]));
            cases.push_back({what,
                             [suffix, kind](const QString &path, const QString &elsewhere) {
                                 makeRegistersFile(path);
                                 placeCompanion(path + QLatin1String(suffix), QLatin1String(kind), elsewhere);
                             },
                             suffix, words, kind == std::string("NoAccess")});
        }
    const auto fifoJournal = [](const QString &path) {
        placeCompanion(path + QStringLiteral("-journal"), QStringLiteral("Fifo"), {});
    };
    cases.push_back({"AFifoJournalBesideAnEarlierReleasesFile",
                     [=](const QString &path, const QString &) {
                         copyEarlierReleasesFile(path);
                         fifoJournal(path);
                     },
                     "-journal", "именованный канал"});
    cases.push_back({"AFifoJournalBesideAnEmptyFile",
                     [=](const QString &path, const QString &) {
                         writeBytes(path, {});
                         fifoJournal(path);
                     },
                     "-journal", "именованный канал"});
    cases.push_back({"AFifoJournalBesideAnotherProgramsWalDatabase",
                     [=](const QString &path, const QString &) {
                         runOnFile(path, {QStringLiteral("PRAGMA journal_mode=WAL")});
                         makeAnotherProgramsNotes(path);
                         fifoJournal(path);
                     },
                     "-journal", "именованный канал"});
    // A file is data: what its schema carries beyond the register's tables would run at the register's writes.
    const auto registersFileWith = [](const QStringList &statements) {
        return [statements](const QString &path, const QString &) {
            makeRegistersFile(path);
            runOnFile(path, statements);
        };
    };
    cases.push_back({"ATriggerOnTheState",
                     registersFileWith({QStringLiteral("CREATE TRIGGER count_writes AFTER UPDATE ON device_state "
                                                       "BEGIN SELECT 1; END")}),
                     "", "триггер «count_writes»"});
    cases.push_back({"ATriggerThatRaises",
                     registersFileWith({QStringLiteral("CREATE TRIGGER refuse_writes BEFORE UPDATE ON device_state "
                                                       "BEGIN SELECT RAISE(ABORT, 'текст из файла'); END")}),
                     "", "триггер «refuse_writes»"});
    cases.push_back({"ATriggerThatNeverEnds",
                     registersFileWith({QStringLiteral("CREATE TRIGGER endless AFTER UPDATE ON device_state BEGIN "
                                                       "SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                                       "ALL SELECT i + 1 FROM n) SELECT i FROM n); END")}),
                     "", "триггер «endless»"});
    cases.push_back({"AView",
                     registersFileWith({QStringLiteral("CREATE VIEW state_parts AS SELECT part FROM device_state")}),
                     "", "представление «state_parts»"});
    cases.push_back({"AnIndexOfItsOwn",
                     registersFileWith({QStringLiteral("CREATE INDEX state_by_json ON device_state (json)")}), "",
                     "индекс «state_by_json»"});
    cases.push_back({"StampedSettingsOfAnotherShape",
                     registersFileWith({QStringLiteral("DROP TABLE settings"),
                                        QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value, scope)")}),
                     "", "«settings»"});
    cases.push_back({"AnEarlierReleasesFileWithATrigger",
                     [](const QString &path, const QString &) {
                         copyEarlierReleasesFile(path);
                         runOnFile(path, {QStringLiteral("CREATE TRIGGER count_writes AFTER UPDATE ON device_state "
                                                         "BEGIN SELECT 1; END")});
                     },
                     "", "триггер «count_writes»"});
    return cases;
}

class StoreRefusedAtStart : public ::testing::TestWithParam<RefusedAtStart>
{
};

} // namespace

// Every case is refused at the start, in a bounded time, with a message that names the file or the journal and says
// why; the file, everything beside it and whatever a link there points to come out as they went in.
TEST_P(StoreRefusedAtStart, IsNamedAndLeftAsItCame)
{
    const RefusedAtStart &refused = GetParam();
    const bool dropToNobody = refused.asAnotherUser && ::geteuid() == 0;
    if (dropToNobody && !nobody())
        GTEST_SKIP() << "no user nobody to start as";
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    ASSERT_NO_FATAL_FAILURE(refused.make(path, elsewhere.path()));
    if (dropToNobody) {
        ASSERT_NO_FATAL_FAILURE(giveToNobody(folder.path()));
    }
    const auto before = folderContents(folder.path());
    const auto elsewhereBefore = folderContents(elsewhere.path());

    const ChildStart start = startInChild(path, dropToNobody);
    ASSERT_TRUE(start.finished) << "the start did not end within " << ChildBoundMs << " ms: " << start.output.toStdString();
    ASSERT_TRUE(start.refusal) << "it started: " << start.started.toStdString() << "\n" << start.output.toStdString();
    const QString named = path + QString::fromStdString(refused.named);
    EXPECT_TRUE(start.refusal->contains(QStringLiteral("«%1»").arg(named))) << start.refusal->toStdString();
    EXPECT_TRUE(start.refusal->contains(QString::fromStdString(refused.reason))) << start.refusal->toStdString();
    const auto after = folderContents(folder.path());
    EXPECT_TRUE(folderKept(before, after)) << "before: " << describeFolder(before) << "\nafter: " << describeFolder(after);
    EXPECT_TRUE(folderKept(elsewhereBefore, folderContents(elsewhere.path())));
}

INSTANTIATE_TEST_SUITE_P(EmulatorStore, StoreRefusedAtStart, ::testing::ValuesIn(refusedAtStart()),
                         [](const ::testing::TestParamInfo<RefusedAtStart> &info) { return info.param.what; });

// Another user's register file in a folder both may write (0644 in a sticky folder open to all): SQLite would open it
// for reading alone and leave an empty -wal and a -shm beside it before the first call failed. It is refused at the
// start, named, with nothing made beside it.
TEST(EmulatorStoreBeside, AnotherUsersFileIsRefusedAtTheStartWithNothingMadeBesideIt)
{
    if (::geteuid() != 0 || !nobody())
        GTEST_SKIP() << "making a file of another user needs root and a user nobody";
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString path = folder + QStringLiteral("/EmulatedRegister.sqlite");
    ASSERT_NO_FATAL_FAILURE(makeRegistersFile(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    const auto before = folderContents(folder);

    const ChildStart start = startInChild(path, true);
    ASSERT_TRUE(start.finished) << start.output.toStdString();
    ASSERT_TRUE(start.refusal) << "it started: " << start.started.toStdString();
    EXPECT_TRUE(start.refusal->contains(QStringLiteral("«%1»").arg(path)) && start.refusal->contains(QStringLiteral("нет права")))
        << start.refusal->toStdString();
    EXPECT_TRUE(folderKept(before, folderContents(folder))) << describeFolder(folderContents(folder));
}

// The register's file on a read-only mount, its -wal and -shm there (a program on another machine has it open): refused
// at the start, named, and nothing beside it changes.
TEST(EmulatorStoreBeside, AFileOnAReadOnlyMountIsRefusedAtTheStart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    EmulatorOptions options;
    options.databasePath = path;
    TZelfa running(EmulatedRegister::create(options));
    ASSERT_EQ(running.GetECRStatus(), 0);
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-wal")) && QFileInfo::exists(path + QStringLiteral("-shm")));
    const auto before = folderContents(folder.path());

    const ChildStart start = startInChild(path, false, folder.path());
    if (!start.cannot.isEmpty())
        GTEST_SKIP() << start.cannot.toStdString();
    ASSERT_TRUE(start.finished) << start.output.toStdString();
    ASSERT_TRUE(start.refusal) << "it started: " << start.started.toStdString();
    EXPECT_TRUE(start.refusal->contains(QStringLiteral("«%1»").arg(path))
                && start.refusal->contains(QStringLiteral("только для чтения")))
        << start.refusal->toStdString();
    EXPECT_TRUE(folderKept(before, folderContents(folder.path()))) << describeFolder(folderContents(folder.path()));
}

// The damage note's place beside the file, where another user of a shared folder may have put something: a link there
// is replaced by the note, never written through, and a FIFO there is never waited on. The note is a private regular
// file, and the message names it.
TEST(EmulatorStoreBeside, TheDamageNoteReplacesWhatIsInItsPlace)
{
    for (const QString &kind : {QStringLiteral("Link"), QStringLiteral("Fifo")}) {
        SCOPED_TRACE(kind.toStdString());
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
        const QString note = path + QStringLiteral(".damage-met");
        ASSERT_NO_FATAL_FAILURE(makeRegistersFile(path));
        runOnFile(path, {QStringLiteral("UPDATE device_state SET json = '{\"open\": tru' WHERE part = 'shift'")});
        ASSERT_NO_FATAL_FAILURE(placeCompanion(note, kind, elsewhere.path()));
        const auto elsewhereBefore = folderContents(elsewhere.path());

        const ChildStart start = startInChild(path);
        ASSERT_TRUE(start.finished) << "the start did not end within " << ChildBoundMs << " ms";
        ASSERT_TRUE(start.refusal) << "a damaged file started: " << start.started.toStdString();
        EXPECT_TRUE(start.refusal->contains(QStringLiteral("«%1»").arg(note))) << start.refusal->toStdString();
        EXPECT_TRUE(folderKept(elsewhereBefore, folderContents(elsewhere.path())))
            << "written through the link: " << describeFolder(folderContents(elsewhere.path()));
        struct stat written{};
        ASSERT_EQ(::lstat(QFile::encodeName(note).constData(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(written.st_mode & 07777, 0600u);
        EXPECT_TRUE(QString::fromUtf8(fileBytes(note)).contains(QStringLiteral("«состояние смены»"))) << fileBytes(note).toStdString();
        for (const auto &[name, entry] : folderContents(folder.path())) {
            EXPECT_TRUE(name.startsWith(QLatin1String("EmulatedRegister.sqlite")) && !name.endsWith(QLatin1String(".tmp")))
                << "left beside the file: " << name.toStdString();
        }
    }
}

// The register's file whose -wal was torn (copied, or cut short by a failing disk) and has no -shm beside it: whatever
// the start makes of it, a refusal names the file, and the file and its -wal stay as they came.
// A -wal whose last frames were cut off, with no -shm beside it, is read as SQLite reads it, up to its last whole
// commit: the register starts on it.
TEST(EmulatorStoreBeside, ATornJournalWithoutItsIndexIsReadUpToItsLastWholeCommit)
{
    QTemporaryDir source;
    const QString running = source.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    EmulatorOptions options;
    options.databasePath = running;
    TZelfa driver(EmulatedRegister::create(options));
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    const QByteArray file = fileBytes(running);
    const QByteArray wal = fileBytes(running + QStringLiteral("-wal"));
    ASSERT_GT(wal.size(), 4096) << "the register's writes are in its -wal while it runs";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("EmulatedRegister.sqlite"));
    ASSERT_NO_FATAL_FAILURE(writeBytes(path, file));
    ASSERT_NO_FATAL_FAILURE(writeBytes(path + QStringLiteral("-wal"), wal.left(wal.size() / 2)));
    const ChildStart start = startInChild(path);
    ASSERT_TRUE(start.finished) << start.output.toStdString();
    EXPECT_FALSE(start.refusal) << start.refusal.value_or(QString()).toStdString();
    EXPECT_TRUE(start.started.startsWith(QLatin1String("started 0 "))) << start.output.toStdString();
}
