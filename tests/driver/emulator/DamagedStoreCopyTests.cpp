// The reset of a damaged register file: it writes only the file the damage was met in, and only while the damage is
// there; the copy it keeps is whole under its name or absent; the factory register it writes is in the file itself;
// and what it says of a failure is what happened.
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The child that holds the register's file open until "<file>.stop" exists; with HolderReadsVariable set, inside a
// read transaction begun before the parent goes on.
constexpr const char *HolderDatabaseVariable = "ZELFA_COPY_TEST_HOLDER_DATABASE";
constexpr const char *HolderReadsVariable = "ZELFA_COPY_TEST_HOLDER_READS";
// The child that starts on the damaged file it names and agrees to reset it; the driver kills it at the point named.
constexpr const char *KilledDatabaseVariable = "ZELFA_COPY_TEST_KILLED_DATABASE";
constexpr const char *KillPointVariable = "ZELFA_TEST_KILL_RESET_AT";
// The child that starts on the damaged file it names and is asked; it agrees once "<file>.reset" exists.
constexpr const char *LateDatabaseVariable = "ZELFA_COPY_TEST_LATE_DATABASE";
constexpr const char *LateAsked = "[asked]";
constexpr const char *LateStarted = "[started]";
const QString AgreeSignal = QStringLiteral(".reset");

constexpr const char *Ready = "[ready]";
const QString StopSignal = QStringLiteral(".stop");

EmulatorOptions optionsFor(const QString &path)
{
    EmulatorOptions options;
    options.databasePath = path;
    options.clock = [clock = EmulatorFixture().clock] { return clock; };
    return options;
}

int32_t sellOneReceipt(TZelfa &driver)
{
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    driver.put_Price(rub(10));
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Tax1(1);
    if (const int32_t result = driver.Sale(); result != 0)
        return result;
    driver.put_Summ1(rub(10));
    return driver.CloseCheck();
}

// A register at path with a shift and `receipts` receipts sold; closed again, its -wal folded back.
void makeRegisterWithReceipts(const QString &path, int receipts)
{
    TZelfa setup(EmulatedRegister::create(optionsFor(path)));
    ASSERT_EQ(registerFiscalStorage(setup), 0);
    ASSERT_EQ(setup.OpenSession(), 0);
    for (int receipt = 0; receipt < receipts; ++receipt)
        ASSERT_EQ(sellOneReceipt(setup), 0);
}

qint64 documentsIn(const QString &path)
{
    return numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents"));
}

// The copies a reset kept beside the real file: the databases, without their -wal.
QStringList databaseCopiesBeside(const QString &realFile)
{
    const QFileInfo file(realFile);
    QStringList copies;
    for (const QFileInfo &kept : QDir(file.absolutePath()).entryInfoList({file.fileName() + QStringLiteral(".damaged-*")},
                                                                          QDir::Files | QDir::Hidden))
        if (!kept.fileName().endsWith(QLatin1String("-wal")))
            copies << kept.absoluteFilePath();
    return copies;
}

QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}


void touch(const QString &name)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
}

// Overwrites bytes of the file in place, as a failing disk or a stray program would: the inode stays.
void overwriteBytes(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Folds the -wal into the file, so that what is overwritten in the file is what every program reads.
void foldBack(const QString &path)
{
    onOwnConnection(path, [](QSqlDatabase &db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next());
        ASSERT_EQ(query.value(0).toInt(), 0) << "a reader kept the -wal from the file";
    });
}

// The program's call that meets damage put in the file. The message it fails with; none when it did not fail.
std::optional<QString> callMeetingTheDamage(TZelfa &driver)
{
    try {
        driver.GetECRStatus();
        return std::nullopt;
    } catch (const EDispatchError &e) {
        return e.message();
    }
}

// A process limit on the size of files written, raised again as it goes; writes past it fail with EFBIG.
class FileSizeLimit final
{
public:
    FileSizeLimit() { ::getrlimit(RLIMIT_FSIZE, &FOld); }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    void set(qint64 bytes)
    {
        FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FSet = true;
    }
    void lift()
    {
        if (!FSet)
            return;
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldSignal);
        FSet = false;
    }

private:
    rlimit FOld{};
    void (*FOldSignal)(int) = SIG_DFL;
    bool FSet = false;
};

} // namespace

// Holds the register's file open, as another program would, until the parent stops it.
TEST(DamagedStoreCopyChild, HoldsTheFileOpen)
{
    const QString path = qEnvironmentVariable(HolderDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by the DamagedStoreCopy tests of another program on the file";
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    ASSERT_EQ(sqlite3_exec(db, "SELECT count(*) FROM settings", nullptr, nullptr, nullptr), SQLITE_OK);
    if (!qEnvironmentVariableIsEmpty(HolderReadsVariable)) {
        ASSERT_EQ(sqlite3_exec(db, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    std::printf("%s\n", Ready);
    std::fflush(stdout);
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(path + StopSignal) && waited.elapsed() < 120000)
        QThread::msleep(10);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Starts on the damaged file the parent names, and agrees to its reset only once the parent has reset it.
TEST(DamagedStoreCopyChild, StartsAndAgreesOnceTheOtherHasReset)
{
    const QString path = qEnvironmentVariable(LateDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by DamagedStoreCopy.ASecondYesToDamageThatHidTheResetIdWritesNothing";
    const AnsweredQuestion agreed([&](const QString &) {
        std::printf("%s\n", LateAsked);
        std::fflush(stdout);
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(path + AgreeSignal) && waited.elapsed() < 120000)
            QThread::msleep(10);
        return true;
    });
    try {
        TZelfa driver(EmulatedRegister::create(optionsFor(path)));
        if (driver.GetECRStatus() == 0)
            std::printf("%s\n", LateStarted);
    } catch (const Exception &e) {
        std::printf("%s\n", e.message().toUtf8().constData());
    }
}

// Starts on the damaged file and agrees to its reset; the driver kills the process part way through it.
TEST(DamagedStoreCopyChild, ResetsUntilKilled)
{
    const QString path = qEnvironmentVariable(KilledDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by DamagedStoreCopy.AResetKilledLeavesAWholeCopyOrNoneAndNothingInTheTemporaryFolder";
    const AnsweredQuestion agreed(always(true));
    try {
        EmulatedRegister::create(optionsFor(path));
    } catch (const Exception &e) {
        std::printf("%s\n", e.message().toUtf8().constData());
    }
    std::printf("[not killed]\n");
}

namespace {

// Another file takes the register's place while the user is asked; the register was reached through `path`.
struct PlaceTaken
{
    const char *what;
    // folder holds real/register.sqlite, the damaged register, and spare/register.sqlite, a backup of it with six
    // receipts. The path the program uses; then what is done while the question is open.
    std::function<QString(const QString &folder)> path;
    std::function<void(const QString &folder)> takePlace;
    // Where the damaged file and the backup are afterwards.
    std::function<QString(const QString &folder)> damagedNow;
    std::function<QString(const QString &folder)> backupNow;
    const char *said;
};

QString realIn(const QString &folder)
{
    return folder + QStringLiteral("/real/register.sqlite");
}
QString spareIn(const QString &folder)
{
    return folder + QStringLiteral("/spare/register.sqlite");
}
QString linkIn(const QString &folder)
{
    return folder + QStringLiteral("/register.sqlite");
}

class ResetUnderATakenPlace : public ::testing::TestWithParam<PlaceTaken>
{
};

} // namespace

// "Yes" to the damage of one file, said once another has its name (moved over it, a link retargeted) or the file has
// a second name: nothing is written to either file, no copy is kept, and the message names the file and says so. The
// damaged file keeps its note.
TEST_P(ResetUnderATakenPlace, WritesNothingAndSaysWhy)
{
    const PlaceTaken &place = GetParam();
    QTemporaryDir temporary;
    const QString folder = temporary.path();
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("real")) && QDir(folder).mkpath(QStringLiteral("spare")));
    ASSERT_NO_FATAL_FAILURE(makeRegisterWithReceipts(realIn(folder), 6));
    ASSERT_TRUE(QFile::copy(realIn(folder), spareIn(folder)));
    ASSERT_EQ(::symlink(QFile::encodeName(realIn(folder)).constData(), QFile::encodeName(linkIn(folder)).constData()), 0);
    const QByteArray backup = fileBytes(spareIn(folder));

    const QString path = place.path(folder);
    auto device = EmulatedRegister::create(optionsFor(path));
    TZelfa driver(device);
    ASSERT_EQ(driver.GetECRStatus(), 0);
    damageRecordForEveryProgram(realIn(folder), "shift");
    QByteArray damaged;
    QByteArray damagedJournal;
    const AnsweredQuestion agreed([&](const QString &) {
        damaged = fileBytes(realIn(folder));
        damagedJournal = fileBytes(realIn(folder) + QStringLiteral("-wal"));
        place.takePlace(folder);
        return true;
    });
    const std::optional<QString> message = callMeetingTheDamage(driver);
    ASSERT_EQ(agreed.asked().size(), 1);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("«%1»").arg(path))) << message->toStdString();
    EXPECT_TRUE(message->contains(QString::fromUtf8(place.said))) << message->toStdString();

    EXPECT_EQ(fileBytes(place.damagedNow(folder)), damaged);
    EXPECT_EQ(fileBytes(realIn(folder) + QStringLiteral("-wal")), damagedJournal);
    EXPECT_EQ(fileBytes(place.backupNow(folder)), backup);
    for (const QString &beside : {realIn(folder), spareIn(folder), place.damagedNow(folder), place.backupNow(folder)})
        EXPECT_TRUE(databaseCopiesBeside(beside).isEmpty()) << databaseCopiesBeside(beside).join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(realIn(folder) + QStringLiteral(".damage-met")));
    device.reset();
}

INSTANTIATE_TEST_SUITE_P(
    DamagedStoreCopy, ResetUnderATakenPlace,
    ::testing::Values(
        PlaceTaken{"BackupMovedOverThePath", realIn,
                   [](const QString &folder) {
                       ASSERT_EQ(::rename(QFile::encodeName(realIn(folder)).constData(),
                                          QFile::encodeName(realIn(folder) + QStringLiteral(".moved")).constData()),
                                 0);
                       ASSERT_EQ(::rename(QFile::encodeName(spareIn(folder)).constData(),
                                          QFile::encodeName(realIn(folder)).constData()),
                                 0);
                   },
                   [](const QString &folder) { return realIn(folder) + QStringLiteral(".moved"); }, realIn,
                   "перемещён или заменён"},
        PlaceTaken{"LinkRetargeted", linkIn,
                   [](const QString &folder) {
                       ASSERT_EQ(::unlink(QFile::encodeName(linkIn(folder)).constData()), 0);
                       ASSERT_EQ(::symlink(QFile::encodeName(spareIn(folder)).constData(),
                                           QFile::encodeName(linkIn(folder)).constData()),
                                 0);
                   },
                   realIn, spareIn, "перемещён или заменён"},
        PlaceTaken{"HardLinkMade", realIn,
                   [](const QString &folder) {
                       ASSERT_EQ(::link(QFile::encodeName(realIn(folder)).constData(),
                                        QFile::encodeName(folder + QStringLiteral("/second-name.sqlite")).constData()),
                                 0);
                   },
                   realIn, spareIn, "известен под 2 именами"}),
    [](const ::testing::TestParamInfo<PlaceTaken> &info) { return std::string(info.param.what); });

// Damage that hides the id of the file's last reset: A and B both start on it and are asked. A agrees, resets the file
// and sells on it; B agrees afterwards and finds the file whole: it writes nothing, A's sale stays in the file, and
// there is one copy, A's.
TEST(DamagedStoreCopy, ASecondYesToDamageThatHidTheResetIdWritesNothing)
{
    struct Hiding
    {
        const char *what;
        std::function<void(const QString &path)> damage;
    };
    const Hiding cases[] = {
        {"revision record unreadable",
         [](const QString &path) {
             execOnFile(path, {QStringLiteral("UPDATE device_state SET version = 'x' WHERE part = 'revision'")});
         }},
        {"state page destroyed", [](const QString &path) { overwriteTablePage(path, "device_state"); }},
    };
    for (const Hiding &hiding : cases) {
        SCOPED_TRACE(hiding.what);
        EmulatorFixture fixture;
        const QString path = fixture.databasePath();
        ASSERT_NO_FATAL_FAILURE(makeRegisterWithReceipts(path, 2));
        ASSERT_NO_FATAL_FAILURE(hiding.damage(path));
        QProcess other;
        startChildTest(other, "DamagedStoreCopyChild.StartsAndAgreesOnceTheOtherHasReset",
                       {{LateDatabaseVariable, path}});
        QByteArray output;
        ASSERT_TRUE(readUntil(other, output, LateAsked)) << output.toStdString();

        std::shared_ptr<EmulatedRegister> first;
        {
            const AnsweredQuestion agreed(always(true));
            try {
                first = EmulatedRegister::create(fixture.options());
            } catch (const Exception &e) {
                FAIL() << e.message().toStdString();
            }
            ASSERT_EQ(agreed.asked().size(), 1);
        }
        ASSERT_EQ(databaseCopiesBeside(path).size(), 1);
        TZelfa driver(first);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        ASSERT_EQ(sellOneReceipt(driver), 0);
        const qint64 documents = documentsIn(path);
        touch(path + AgreeSignal);

        ASSERT_TRUE(other.waitForFinished(60000));
        output += other.readAll();
        EXPECT_TRUE(output.contains(LateStarted)) << output.toStdString();
        EXPECT_EQ(databaseCopiesBeside(path).size(), 1) << databaseCopiesBeside(path).join(' ').toStdString();
        EXPECT_EQ(documentsIn(path), documents);
        EXPECT_EQ(driver.GetECRStatus(), 0);
    }
}

// A file whose header SQLite cannot read (it says pages of 8 192 bytes), while another program has it open: the reset
// keeps its copy under the write lock that its factory pages then take, and leaves the factory register in the file,
// which the next start opens as it is, asking nothing.
TEST(DamagedStoreCopy, AFileWithAnUnreadableHeaderHeldByAnotherProgramIsReset)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    ASSERT_NO_FATAL_FAILURE(makeRegisterWithReceipts(path, 3));
    QProcess holder;
    startChildTest(holder, "DamagedStoreCopyChild.HoldsTheFileOpen", {{HolderDatabaseVariable, path}});
    QByteArray output;
    ASSERT_TRUE(readUntil(holder, output, Ready)) << output.toStdString();
    ASSERT_NO_FATAL_FAILURE(foldBack(path));
    ASSERT_NO_FATAL_FAILURE(overwriteBytes(path, 16, QByteArray::fromHex("2000")));
    const QByteArray damaged = fileBytes(path);

    {
        const AnsweredQuestion agreed(always(true));
        try {
            TZelfa driver(EmulatedRegister::create(fixture.options()));
            EXPECT_EQ(agreed.asked().size(), 1);
            EXPECT_EQ(driver.FNGetStatus(), 0);
        } catch (const Exception &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
    const QStringList kept = databaseCopiesBeside(path);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileBytes(kept.first()), damaged);

    touch(path + StopSignal);
    ASSERT_TRUE(holder.waitForFinished(60000));
    const AnsweredQuestion unexpected([](const QString &) {
        ADD_FAILURE() << "asked again";
        return false;
    });
    auto restarted = fixture.createRegister();
    EXPECT_EQ(restarted->model().fiscal.lastDocumentNumber(), 0);
    EXPECT_GT(numberOnFile(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")), 0);
}

namespace {

// A running program meets the header of its file overwritten (its first 100 bytes, the inode the same) at a call,
// after another program's write, and agrees to the reset. The message of the call that failed; none when the reset
// went through.
std::optional<QString> resetAfterTheHeaderIsOverwritten(const EmulatorFixture &fixture,
                                                        const std::function<void()> &beforeTheDamage)
{
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    TZelfa driver(device);
    EXPECT_EQ(registerFiscalStorage(driver), 0);
    foldBack(path);
    beforeTheDamage();
    execOnFile(path, {QStringLiteral("INSERT INTO settings (name, value) VALUES ('Another', 1)")});
    overwriteBytes(path, 0, QByteArray(100, '\x5A'));
    const AnsweredQuestion agreed(always(true));
    try {
        const int32_t result = driver.GetECRStatus();
        EXPECT_EQ(agreed.asked().size(), 1);
        EXPECT_EQ(result, ResultCodes::RegisterReset) << driver.get_ResultCodeDescription().toStdString();
        return std::nullopt;
    } catch (const EDispatchError &e) {
        return e.message();
    }
}

} // namespace

// After the reset of a file whose header was overwritten, the factory register is in the file itself: a fresh start
// opens it and asks nothing.
TEST(DamagedStoreCopy, AResetOfAnOverwrittenHeaderLeavesAFileEveryStartOpens)
{
    EmulatorFixture fixture;
    const std::optional<QString> failure = resetAfterTheHeaderIsOverwritten(fixture, [] {});
    EXPECT_FALSE(failure) << failure.value_or(QString()).toStdString();
    EXPECT_EQ(databaseCopiesBeside(fixture.databasePath()).size(), 1);
    const AnsweredQuestion unexpected([](const QString &) {
        ADD_FAILURE() << "asked again";
        return false;
    });
    std::shared_ptr<EmulatedRegister> restarted;
    try {
        restarted = fixture.createRegister();
    } catch (const Exception &e) {
        FAIL() << e.message().toStdString();
    }
    EXPECT_EQ(restarted->model().fiscal.lastDocumentNumber(), 0);
}

// A program meets the header of its file overwritten at a call and the user declines. The next start is asked about
// the damage of the register's own file, which the note names, never told that it is another program's file; agreed,
// the file is reset and opens.
TEST(DamagedStoreCopy, AStartOnAnOverwrittenHeaderThatANoteNamesIsAskedAboutTheDamage)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        auto device = fixture.createRegister();
        TZelfa driver(device);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        foldBack(path);
        execOnFile(path, {QStringLiteral("INSERT INTO settings (name, value) VALUES ('Another', 1)")});
        overwriteBytes(path, 0, QByteArray(100, '\x5A'));
        const AnsweredQuestion declined(always(false));
        EXPECT_THROW(driver.GetECRStatus(), EDispatchError);
        EXPECT_EQ(declined.asked().size(), 1);
    }
    QString question;
    const AnsweredQuestion agreed([&](const QString &text) {
        question = text;
        return true;
    });
    std::shared_ptr<EmulatedRegister> restarted;
    try {
        restarted = EmulatedRegister::create(fixture.options());
    } catch (const Exception &e) {
        FAIL() << e.message().toStdString();
    }
    EXPECT_EQ(agreed.asked().size(), 1);
    EXPECT_FALSE(question.contains(QStringLiteral("другой программы"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("«%1»").arg(path))) << question.toStdString();
    EXPECT_EQ(databaseCopiesBeside(path).size(), 1);
    EXPECT_EQ(restarted->model().fiscal.lastDocumentNumber(), 0);
}

// Another program's reader keeps the factory pages in the -wal: the call says the file was reset, that its own header
// is still damaged and where the copy is; never that the file was not changed.
TEST(DamagedStoreCopy, AReaderThatKeepsTheFactoryPagesFromTheFileIsNamedInTheMessage)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    QProcess reader;
    QByteArray output;
    const std::optional<QString> failure = resetAfterTheHeaderIsOverwritten(fixture, [&] {
        startChildTest(reader, "DamagedStoreCopyChild.HoldsTheFileOpen",
                       {{HolderDatabaseVariable, path}, {HolderReadsVariable, QStringLiteral("1")}});
        ASSERT_TRUE(readUntil(reader, output, Ready)) << output.toStdString();
    });
    touch(path + StopSignal);
    reader.waitForFinished(60000);
    ASSERT_TRUE(failure);
    const QStringList kept = databaseCopiesBeside(path);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(failure->contains(QStringLiteral("«%1»").arg(kept.first()))) << failure->toStdString();
    EXPECT_TRUE(failure->contains(QStringLiteral("сброшен"))) << failure->toStdString();
    EXPECT_FALSE(failure->contains(QStringLiteral("не изменён"))) << failure->toStdString();
}

// A reset killed after the copy is written, or after its -wal is named: no copy of the database under its name
// without the whole copy (the file's bytes and its -wal's as they were), and nothing left in the temporary folder.
TEST(DamagedStoreCopy, AResetKilledLeavesAWholeCopyOrNoneAndNothingInTheTemporaryFolder)
{
    for (const char *point : {"copied", "journal-named"}) {
        SCOPED_TRACE(point);
        EmulatorFixture fixture;
        const QString path = fixture.databasePath();
        auto device = fixture.createRegister();
        {
            TZelfa driver(device);
            ASSERT_EQ(registerFiscalStorage(driver), 0);
        }
        // Damage that this program, which has read the whole state, does not read again; a start reads it. Its -wal
        // holds data: the copy has two parts.
        execOnFile(path, {QStringLiteral("UPDATE device_state SET json = '{\"broken\": tru' WHERE part = 'wares'")});
        const QByteArray damaged = fileBytes(path);
        const QByteArray damagedJournal = fileBytes(path + QStringLiteral("-wal"));
        ASSERT_FALSE(damagedJournal.isEmpty());

        // Qt's runtime folder goes elsewhere: the temporary folder is the reset's alone.
        QTemporaryDir privateTemporary;
        QTemporaryDir runtime;
        QProcess child;
        startChildTest(child, "DamagedStoreCopyChild.ResetsUntilKilled",
                       {{KilledDatabaseVariable, path}, {KillPointVariable, QString::fromLatin1(point)},
                        {"TMPDIR", privateTemporary.path()}, {"XDG_RUNTIME_DIR", runtime.path()}});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray childOutput = child.readAll();
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << childOutput.toStdString();

        EXPECT_TRUE(databaseCopiesBeside(path).isEmpty()) << databaseCopiesBeside(path).join(' ').toStdString();
        EXPECT_TRUE(everythingIn(privateTemporary.path()).isEmpty())
            << everythingIn(privateTemporary.path()).join(' ').toStdString();
        // The file is as it was, and the next reset keeps its whole copy.
        EXPECT_EQ(fileBytes(path), damaged);
        EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), damagedJournal);
        {
            const AnsweredQuestion agreed(always(true));
            ASSERT_NO_THROW(EmulatedRegister::create(fixture.options()));
        }
        const QStringList kept = databaseCopiesBeside(path);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(fileBytes(kept.first()), damaged);
        EXPECT_EQ(fileBytes(kept.first() + QStringLiteral("-wal")), damagedJournal);
    }
}

// A write that fails for want of room says so in words, naming the folder or the file: the copy that does not fit,
// and the factory pages that do not fit after a copy that did. Nothing of the reset stays, and the register's data is
// as it was.
TEST(DamagedStoreCopy, AFailedWriteSaysTheCauseAndTheFile)
{
    struct Room
    {
        const char *what;
        // The limit on the size of a written file, given the file's size and its -wal's.
        std::function<qint64(qint64 file, qint64 journal)> limit;
        // Where the message says the failure was, given the register's file.
        std::function<QString(const QString &path)> named;
    };
    const Room cases[] = {
        {"the copy does not fit", [](qint64 file, qint64) { return file / 2; },
         [](const QString &path) { return QFileInfo(path).absolutePath(); }},
        {"the factory pages do not fit after the copy", [](qint64 file, qint64 journal) { return std::max(file, journal) + 1; },
         [](const QString &path) { return path; }},
    };
    for (const Room &room : cases) {
        SCOPED_TRACE(room.what);
        EmulatorFixture fixture;
        const QString path = fixture.databasePath();
        auto device = fixture.createRegister();
        TZelfa driver(device);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        for (int receipt = 0; receipt < 5; ++receipt)
            ASSERT_EQ(sellOneReceipt(driver), 0);
        damageRecordForEveryProgram(path, "shift");
        // Another program's write leaves the -wal larger than the file: its copy fits, the factory pages after it do not.
        execOnFile(path, {QStringLiteral("INSERT INTO settings (name, value) VALUES ('Padding', randomblob(%1))")
                              .arg(QFileInfo(path).size())});
        const QByteArray before = fileBytes(path);
        FileSizeLimit limit;
        const AnsweredQuestion agreed([&](const QString &) {
            limit.set(room.limit(QFileInfo(path).size(), QFileInfo(path + QStringLiteral("-wal")).size()));
            return true;
        });
        const std::optional<QString> message = callMeetingTheDamage(driver);
        limit.lift();
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->contains(QStringLiteral("«%1»").arg(room.named(path)))) << message->toStdString();
        EXPECT_TRUE(message->contains(qt_error_string(EFBIG))) << message->toStdString();
        EXPECT_TRUE(databaseCopiesBeside(path).isEmpty()) << databaseCopiesBeside(path).join(' ').toStdString();
        EXPECT_EQ(fileBytes(path), before);
    }
}
