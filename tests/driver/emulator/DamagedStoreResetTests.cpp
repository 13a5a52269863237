// The reset of a damaged register file: written in place, so that every program that uses the path goes on in the
// same register; a copy kept as the file was; the damage note; and what a call that met the damage answers.
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The child that sells through the reset: names the register's file; it stops once "<file>.stop" exists.
constexpr const char *SellerDatabaseVariable = "ZELFA_RESET_TEST_SELLER_DATABASE";
// Marks the seller's line "<result> <document number> <storage serial>" for each sale.
constexpr const char *SellerSale = "[sale] ";
// The child that meets damage the parent met too: names the file and its answer to the question ("yes" or "no").
constexpr const char *AskedDatabaseVariable = "ZELFA_RESET_TEST_ASKED_DATABASE";
constexpr const char *AskedAnswerVariable = "ZELFA_RESET_TEST_ASKED_ANSWER";
constexpr const char *AskedReady = "[ready]";
constexpr const char *AskedQuestion = "[asked]";
// Its line "<result of the call that met the damage> <result of the next call> <questions at a restart> <result there>".
constexpr const char *AskedReport = "[report] ";
// The child that starts on the file it names, meets the damage there and, asked nothing, leaves it.
constexpr const char *StarterDatabaseVariable = "ZELFA_RESET_TEST_STARTER_DATABASE";
constexpr const char *StarterRefused = "[refused]";
// The child that resets the register at the file it names, as the mode says: "yes" agrees to reset the damage its
// start meets, "later" agrees only once "<file>.reset" exists, "settings" resets a register without damage from its
// settings; then, but for "later", it registers the fiscal storage and opens a shift.
constexpr const char *ResetterDatabaseVariable = "ZELFA_RESET_TEST_RESETTER_DATABASE";
constexpr const char *ResetterModeVariable = "ZELFA_RESET_TEST_RESETTER_MODE";
// Its last line: "[done] <result of the registration>".
constexpr const char *ResetterDone = "[done] ";
// Files by which the parent tells the child that it damaged the register and that it has reset it.
const QString DamagedSignal = QStringLiteral(".damaged");
const QString ResetSignal = QStringLiteral(".reset");
// What a child reports for a call that threw.
constexpr int32_t CallThrew = -1000;

// The copies a reset kept beside the real file, by name, and their -wal.
QStringList copiesKept(const QString &realFile)
{
    const QFileInfo file(realFile);
    return QDir(file.absolutePath()).entryList({file.fileName() + QStringLiteral(".damaged-*")}, QDir::Files, QDir::Name);
}

QString noteOf(const QString &realFile)
{
    return realFile + QStringLiteral(".damage-met");
}

int32_t sellOneReceipt(TZelfa &driver, Currency price)
{
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    driver.put_Price(price);
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Tax1(1);
    if (const int32_t result = driver.Sale(); result != 0)
        return result;
    driver.put_Summ1(price);
    return driver.CloseCheck();
}

QString storageSerial(TZelfa &driver)
{
    return driver.FNGetSerial() == 0 ? driver.get_SerialNumber() : QString();
}

// A register of a child on the parent's file, on the parent's fixed clock.
std::shared_ptr<EmulatedRegister> registerOfChild(const QString &path)
{
    EmulatorOptions options;
    options.databasePath = path;
    options.clock = [clock = EmulatorFixture().clock] { return clock; };
    return EmulatedRegister::create(options);
}

void waitForFile(const QString &name)
{
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(name) && waited.elapsed() < 60000)
        QThread::msleep(10);
}

void printLine(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

struct ChildSale
{
    int32_t result;
    int document;
    QString serial;
};

QList<ChildSale> salesIn(const QByteArray &output)
{
    QList<ChildSale> sales;
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith(SellerSale))
            continue;
        const QList<QByteArray> words = line.mid(qsizetype(std::strlen(SellerSale))).trimmed().split(' ');
        if (words.size() == 3)
            sales.append({words[0].toInt(), words[1].toInt(), QString::fromLatin1(words[2])});
    }
    return sales;
}

} // namespace

// Sells a receipt every tenth of a second into the file the parent names until the parent stops it; a sale refused
// (the register at the path was reset) is followed by what a cashier does on a new register.
TEST(DamagedStoreResetChild, SellsThroughAReset)
{
    const QString path = qEnvironmentVariable(SellerDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by DamagedStoreReset.AnotherProgramSellingThroughTheResetGoesOnInTheResetFile";
    TZelfa driver(registerOfChild(path));
    for (int sale = 0; sale < 600 && !QFileInfo::exists(path + QStringLiteral(".stop")); ++sale) {
        const int32_t result = sellOneReceipt(driver, rub(10 + sale % 50));
        const int document = driver.get_DocumentNumber();
        printLine(SellerSale + QByteArray::number(result) + ' ' + QByteArray::number(document) + ' '
                  + storageSerial(driver).toLatin1());
        if (result != 0) {
            driver.CancelCheck();
            registerFiscalStorage(driver);
            driver.OpenSession();
        }
        QThread::msleep(100);
    }
}

// Meets the damage the parent put in the file, and answers the question only once the parent has reset the file.
TEST(DamagedStoreResetChild, AnswersAfterTheOtherProgramReset)
{
    const QString path = qEnvironmentVariable(AskedDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by DamagedStoreReset.AProgramThatMetTheDamageTooGoesOnInTheFileAnotherReset";
    const bool answer = qEnvironmentVariable(AskedAnswerVariable) == QLatin1String("yes");
    const AnsweredQuestion question([&](const QString &) {
        printLine(AskedQuestion);
        waitForFile(path + ResetSignal);
        return answer;
    });
    EmulatorOptions options;
    options.databasePath = path;
    options.clock = [clock = EmulatorFixture().clock] { return clock; };
    auto device = EmulatedRegister::create(options);
    auto driver = std::make_unique<TZelfa>(device);
    ASSERT_EQ(driver->GetECRStatus(), 0);
    printLine(AskedReady);
    waitForFile(path + DamagedSignal);
    int32_t met = CallThrew;
    try {
        met = driver->GetECRStatus();
    } catch (const EDispatchError &) {
    }
    // A call that writes: refused while the damage stays noted, done once the file is whole.
    int32_t next = CallThrew;
    try {
        next = driver->Beep();
    } catch (const EDispatchError &) {
    }
    driver.reset();
    device.reset();
    const qsizetype before = question.asked().size();
    int32_t restarted = CallThrew;
    try {
        TZelfa again(EmulatedRegister::create(options));
        restarted = again.FNGetStatus();
    } catch (const Exception &) {
    }
    printLine(AskedReport + QByteArray::number(met) + ' ' + QByteArray::number(next) + ' '
              + QByteArray::number(question.asked().size() - before) + ' ' + QByteArray::number(restarted));
}

// Starts on the file the parent names, as a program that meets its damage and cannot ask the user.
TEST(DamagedStoreResetChild, StartsOnTheDamagedFile)
{
    const QString path = qEnvironmentVariable(StarterDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by DamagedStoreReset.AProgramThatNeverMetTheDamageLeavesTheJournalOfAFileItsNoteNames";
    EmulatorOptions options;
    options.databasePath = path;
    options.clock = [clock = EmulatorFixture().clock] { return clock; };
    EXPECT_THROW(EmulatedRegister::create(options), EStoredRecordError);
    printLine(StarterRefused);
}

// Starts on the file the parent names and resets it there, as the mode says (see ResetterModeVariable).
TEST(DamagedStoreResetChild, ResetsTheRegister)
{
    const QString path = qEnvironmentVariable(ResetterDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by the DamagedStoreReset tests of programs that learn of another program's reset";
    const QString mode = qEnvironmentVariable(ResetterModeVariable);
    const AnsweredQuestion question([&](const QString &) {
        printLine(AskedQuestion);
        if (mode == QLatin1String("later"))
            waitForFile(path + ResetSignal);
        return true;
    });
    auto device = registerOfChild(path);
    if (mode == QLatin1String("later")) {
        printLine(ResetterDone);
        return;
    }
    if (mode == QLatin1String("settings")) {
        ASSERT_EQ(device->resetToFactory(), std::nullopt);
    }
    TZelfa driver(device);
    const int32_t registered = registerFiscalStorage(driver);
    ASSERT_EQ(driver.OpenSession(), 0);
    printLine(ResetterDone + QByteArray::number(registered));
}

// Program B sells while program A starts on the damaged file and resets it. B's sales after the reset are on the
// factory register at the path, never in the kept copy, which no program opens: it stays as it was when the reset
// ended.
TEST(DamagedStoreReset, AnotherProgramSellingThroughTheResetGoesOnInTheResetFile)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    QString oldSerial;
    {
        TZelfa setup(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(setup), 0);
        ASSERT_EQ(setup.OpenSession(), 0);
        ASSERT_EQ(sellOneReceipt(setup, rub(5)), 0);
        oldSerial = storageSerial(setup);
    }
    QProcess seller;
    startChildTest(seller, "DamagedStoreResetChild.SellsThroughAReset", {{SellerDatabaseVariable, path}});
    QByteArray output;
    ASSERT_TRUE(readUntil(seller, output, [](const QByteArray &text) { return salesIn(text).size() >= 3; }))
        << output.toStdString();

    // Damage that B, which has read the whole state, does not read again, and a start reads.
    execOnFile(path, {QStringLiteral("UPDATE device_state SET json = '{\"broken\": tru' WHERE part = 'wares'")});
    const AnsweredQuestion question(always(true));
    // A fitted storage of its own, whatever the fixture's seed.
    EmulatorOptions options = fixture.options();
    options.seed.reset();
    std::shared_ptr<EmulatedRegister> resetter;
    ASSERT_NO_THROW(resetter = EmulatedRegister::create(options));
    ASSERT_EQ(question.asked().size(), 1);
    const QStringList kept = copiesKept(path);
    ASSERT_EQ(kept.size(), 2) << kept.join(QLatin1Char(' ')).toStdString();
    const QString copy = QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first();
    const QByteArray copyAtReset = fileBytes(copy);
    const QByteArray copyJournalAtReset = fileBytes(copy + QStringLiteral("-wal"));
    TZelfa driver(resetter);
    const QString newSerial = storageSerial(driver);
    ASSERT_NE(newSerial, oldSerial);

    const auto soldOnNew = [&](const QByteArray &text) {
        const QList<ChildSale> sales = salesIn(text);
        return std::count_if(sales.begin(), sales.end(), [&](const ChildSale &sale) {
                   return sale.result == 0 && sale.serial == newSerial;
               }) >= 3;
    };
    EXPECT_TRUE(readUntil(seller, output, soldOnNew)) << output.toStdString();
    QFile stop(path + QStringLiteral(".stop"));
    ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
    stop.close();
    ASSERT_TRUE(seller.waitForFinished(60000));
    output += seller.readAll();
    EXPECT_EQ(seller.exitCode(), 0) << output.toStdString();

    EXPECT_EQ(fileBytes(copy), copyAtReset);
    EXPECT_EQ(fileBytes(copy + QStringLiteral("-wal")), copyJournalAtReset);
    // Every sale B was told went through is in a file a program opens: on the new storage, in the file at the path.
    // Those on the old storage went through before the reset, so the copy holds them.
    const qint64 lastKept = numberOnFile(copy, QStringLiteral("SELECT max(number) FROM fn_documents"));
    for (const ChildSale &sale : salesIn(output)) {
        if (sale.result != 0)
            continue;
        if (sale.serial == newSerial) {
            EXPECT_EQ(numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents WHERE number = %1 AND type = 3")
                                               .arg(sale.document)),
                      1)
                << "document " << sale.document;
        } else {
            EXPECT_EQ(sale.serial, oldSerial);
            EXPECT_LE(sale.document, lastKept) << "a sale answered 0 into a file no program opens";
        }
    }
}

// A and B both meet the same damage. A resets the file and opens a receipt on it; B answers afterwards. Agreed, B
// writes nothing over A's file; declined, B's next call says that another program reset the register, and the calls
// after it and its next start work on A's file, asking nothing.
TEST(DamagedStoreReset, AProgramThatMetTheDamageTooGoesOnInTheFileAnotherReset)
{
    for (const char *answer : {"yes", "no"}) {
        SCOPED_TRACE(answer);
        EmulatorFixture fixture;
        const QString path = fixture.databasePath();
        {
            TZelfa setup(fixture.createRegister());
            ASSERT_EQ(registerFiscalStorage(setup), 0);
            ASSERT_EQ(setup.OpenSession(), 0);
            ASSERT_EQ(sellOneReceipt(setup, rub(5)), 0);
        }
        auto first = fixture.createRegister();
        TZelfa driver(first);
        ASSERT_EQ(driver.GetECRStatus(), 0);
        QProcess other;
        startChildTest(other, "DamagedStoreResetChild.AnswersAfterTheOtherProgramReset",
                       {{AskedDatabaseVariable, path}, {AskedAnswerVariable, QString::fromLatin1(answer)}});
        QByteArray output;
        ASSERT_TRUE(readUntil(other, output, [](const QByteArray &text) { return text.contains(AskedReady); }))
            << output.toStdString();
        damageRecordForEveryProgram(path, "shift");
        QFile(path + DamagedSignal).open(QIODevice::WriteOnly);
        ASSERT_TRUE(readUntil(other, output, [](const QByteArray &text) { return text.contains(AskedQuestion); }))
            << output.toStdString();

        {
            const AnsweredQuestion question(always(true));
            EXPECT_EQ(driver.GetECRStatus(), ResultCodes::RegisterReset) << driver.get_ResultCodeDescription().toStdString();
        }
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        driver.put_Price(rub(7));
        driver.put_Quantity(1);
        driver.put_Department(1);
        ASSERT_EQ(driver.Sale(), 0);
        QFile(path + ResetSignal).open(QIODevice::WriteOnly);

        ASSERT_TRUE(other.waitForFinished(60000));
        output += other.readAll();
        EXPECT_EQ(other.exitCode(), 0) << output.toStdString();
        const qsizetype at = output.indexOf(AskedReport);
        ASSERT_GE(at, 0) << output.toStdString();
        const qsizetype from = at + qsizetype(std::strlen(AskedReport));
        const QList<QByteArray> report = output.mid(from, output.indexOf('\n', from) - from).trimmed().split(' ');
        ASSERT_EQ(report.size(), 4) << output.toStdString();
        const bool agreed = std::string_view(answer) == "yes";
        EXPECT_EQ(report[0].toInt(), agreed ? ResultCodes::RegisterReset : CallThrew);
        // Declined, B learns of A's reset at its next call, which is not done; agreed, it learnt of it at its answer.
        EXPECT_EQ(report[1].toInt(), agreed ? 0 : ResultCodes::RegisterReset);
        EXPECT_EQ(report[2].toInt(), 0) << "B's restart asks nothing";
        EXPECT_EQ(report[3].toInt(), 0);

        // One copy, A's; A's receipt is still open in the file at the path.
        const QStringList kept = copiesKept(path);
        EXPECT_EQ(kept.filter(QStringLiteral("-wal")).size() + 1, kept.size()) << kept.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(driver.GetECRStatus(), 0);
        EXPECT_TRUE(first->model().receipt.isReceiptOpen());
        EXPECT_FALSE(QFileInfo::exists(noteOf(path)));
    }
}

// A register reached through a symbolic link: the reset writes the real file, the link stays, and the copy and the
// note sit beside the real file; a program given the real path works on the reset register.
TEST(DamagedStoreReset, ThroughASymbolicLinkTheRealFileIsReset)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("real")) && QDir(folder.path()).mkpath(QStringLiteral("link")));
    const QString real = folder.filePath(QStringLiteral("real/register.sqlite"));
    const QString link = folder.filePath(QStringLiteral("link/register.sqlite"));
    EmulatorOptions viaLink;
    viaLink.databasePath = real;
    viaLink.clock = [clock = EmulatorFixture().clock] { return clock; };
    {
        // Made at the real path, then reached through the link.
        TZelfa setup(EmulatedRegister::create(viaLink));
        ASSERT_EQ(registerFiscalStorage(setup), 0);
        ASSERT_EQ(setup.OpenSession(), 0);
        ASSERT_EQ(sellOneReceipt(setup, rub(5)), 0);
    }
    ASSERT_EQ(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(link).constData()), 0);
    viaLink.databasePath = link;
    auto device = EmulatedRegister::create(viaLink);
    TZelfa driver(device);
    ASSERT_EQ(driver.GetECRStatus(), 0);
    damageRecordForEveryProgram(real, "shift");
    {
        const AnsweredQuestion question(always(true));
        EXPECT_EQ(driver.GetECRStatus(), ResultCodes::RegisterReset);
        ASSERT_EQ(question.asked().size(), 1);
        EXPECT_TRUE(question.asked().first().contains(real + QStringLiteral(".damaged-"))) << question.asked().first().toStdString();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(copiesKept(real).size(), 2) << copiesKept(real).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(copiesKept(link).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(noteOf(real)));

    EmulatorOptions direct = viaLink;
    direct.databasePath = real;
    const AnsweredQuestion unexpected([](const QString &message) {
        ADD_FAILURE() << "asked: " << message.toStdString();
        return false;
    });
    auto byRealPath = EmulatedRegister::create(direct);
    EXPECT_EQ(byRealPath->model().fiscal.lastDocumentNumber(), 0);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    TZelfa other(byRealPath);
    EXPECT_EQ(storageSerial(other), storageSerial(driver));
    EXPECT_EQ(other.FNGetStatus(), 0);
    EXPECT_EQ(other.get_DocumentNumber(), 1) << "the registration through the link";
}

namespace {

struct UnkeptCase
{
    const char *what;
    // The register's file in a folder where no copy of it can be made; empty when this case cannot be made here.
    std::function<QString(const QTemporaryDir &folder)> place;
    // Undoes what place did, so that the folder can be removed.
    std::function<void(const QTemporaryDir &folder)> undo;
    const char *reason; // in the message
};

class ResetThatCannotKeepTheCopy : public ::testing::TestWithParam<UnkeptCase>
{
};

} // namespace

// A reset whose copy cannot be made fails with a message naming the folder and why; the register goes on with its file
// as it was, and its next call asks again.
TEST_P(ResetThatCannotKeepTheCopy, LeavesTheRegisterWorkingAndSaysWhy)
{
    QTemporaryDir folder;
    const QString path = GetParam().place(folder);
    if (path.isEmpty())
        GTEST_SKIP() << "root writes a read-only folder";
    EmulatorOptions options;
    options.databasePath = path;
    options.clock = [clock = EmulatorFixture().clock] { return clock; };
    auto device = EmulatedRegister::create(options);
    TZelfa driver(device);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    damageRecordForEveryProgram(path, "shift");
    const QByteArray before = fileBytes(path);
    const QByteArray journalBefore = fileBytes(path + QStringLiteral("-wal"));

    bool answer = true;
    const AnsweredQuestion question([&](const QString &) { return answer; });
    try {
        driver.GetECRStatus();
        ADD_FAILURE() << "the register was reset";
    } catch (const EDispatchError &e) {
        const QString message = e.message();
        EXPECT_TRUE(message.contains(QStringLiteral("«%1»").arg(QFileInfo(path).absolutePath()))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), journalBefore);
    EXPECT_TRUE(copiesKept(path).isEmpty());

    // Still the register on its damaged file: the tape the settings dialog shows reads as before, a call asks again.
    answer = false;
    EXPECT_THROW(device->tapeEntries(), EStoredRecordError);
    EXPECT_THROW(driver.Beep(), EDispatchError);
    EXPECT_EQ(question.asked().size(), 2);
    EXPECT_EQ(fileBytes(path), before);
    device.reset();
    GetParam().undo(folder);
}

INSTANTIATE_TEST_SUITE_P(
    DamagedStoreReset, ResetThatCannotKeepTheCopy,
    ::testing::Values(
        // The copy's name, the file's and a stamp, is longer than a file name may be.
        UnkeptCase{"NameTooLong",
                   [](const QTemporaryDir &folder) { return folder.filePath(QString(240, QLatin1Char('r'))); },
                   [](const QTemporaryDir &) {}, "File name too long"},
        UnkeptCase{"FolderNotWritable",
                   [](const QTemporaryDir &folder) {
                       if (::geteuid() == 0)
                           return QString();
                       const QString path = folder.filePath(QStringLiteral("register.sqlite"));
                       EmulatedRegister::create({path, {}, {}});
                       ::chmod(QFile::encodeName(folder.path()).constData(), 0555);
                       return path;
                   },
                   [](const QTemporaryDir &folder) { ::chmod(QFile::encodeName(folder.path()).constData(), 0755); },
                   "Permission denied"}),
    [](const ::testing::TestParamInfo<UnkeptCase> &info) { return std::string(info.param.what); });

// The note of damage met at a call: private like the register's files, and named by the message that reports it.
TEST(DamagedStoreReset, TheDamageNoteIsPrivateAndNamed)
{
    const mode_t oldMask = ::umask(022);
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    damageRecordForEveryProgram(path, "shift");
    try {
        driver.GetECRStatus();
        ADD_FAILURE() << "the damage was not met";
    } catch (const EDispatchError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("«%1»").arg(noteOf(path)))) << e.message().toStdString();
    }
    struct stat note{};
    ASSERT_EQ(::stat(QFile::encodeName(noteOf(path)).constData(), &note), 0);
    EXPECT_EQ(note.st_mode & 0777, 0600u);
    device.reset();
    try {
        EmulatedRegister::create(fixture.options());
        ADD_FAILURE() << "a damaged register started";
    } catch (const EStoredRecordError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("«%1»").arg(noteOf(path)))) << e.message().toStdString();
    }
    ::umask(oldMask);
}

// Something else in the note's place, a FIFO nobody writes to, does not hold the start: it is no note.
TEST(DamagedStoreReset, AFifoInPlaceOfTheNoteDoesNotHoldTheStart)
{
    EmulatorFixture fixture;
    fixture.createRegister();
    const QString note = noteOf(fixture.databasePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(note).constData(), 0600), 0);
    // Opens the FIFO's other end after a while, should the start wait on it: a start that hangs then goes on, seen.
    std::atomic<bool> started{false};
    std::atomic<bool> unblocked{false};
    std::thread watchdog([&] {
        for (int waited = 0; waited < 200 && !started; ++waited)
            QThread::msleep(50);
        if (started)
            return;
        unblocked = true;
        const int descriptor = ::open(QFile::encodeName(note).constData(), O_WRONLY | O_NONBLOCK);
        if (descriptor >= 0)
            ::close(descriptor);
    });
    const AnsweredQuestion unexpected([](const QString &message) {
        ADD_FAILURE() << "asked: " << message.toStdString();
        return false;
    });
    EXPECT_NO_THROW(EmulatedRegister::create(fixture.options()));
    started = true;
    watchdog.join();
    EXPECT_FALSE(unblocked) << "the start waited on the FIFO";
    QFile::remove(note);
}

// A backup written back over the damaged file keeps its inode: the start reads it, finds it whole, drops the note and
// starts without asking.
TEST(DamagedStoreReset, ABackupRestoredOverTheFileStartsWithoutTheQuestion)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa setup(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(setup), 0);
        ASSERT_EQ(setup.OpenSession(), 0);
        ASSERT_EQ(sellOneReceipt(setup, rub(5)), 0);
    }
    const QByteArray backup = fileBytes(path);
    ASSERT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal"))) << "the last close folded the journal back";
    ASSERT_NO_FATAL_FAILURE(overwriteTablePage(path, "fn_documents"));
    {
        const AnsweredQuestion declined(always(false));
        EXPECT_THROW(EmulatedRegister::create(fixture.options()), EStoredFileError);
        ASSERT_EQ(declined.asked().size(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(noteOf(path)));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_EQ(file.write(backup), backup.size());
    file.close();
    const AnsweredQuestion unexpected([](const QString &message) {
        ADD_FAILURE() << "asked: " << message.toStdString();
        return false;
    });
    std::shared_ptr<EmulatedRegister> restored;
    ASSERT_NO_THROW(restored = EmulatedRegister::create(fixture.options()));
    EXPECT_FALSE(QFileInfo::exists(noteOf(path)));
    TZelfa again(restored);
    EXPECT_EQ(sellOneReceipt(again, rub(6)), 0) << again.get_ResultCodeDescription().toStdString();
}

// Damage met at a call and declined: closing the program leaves the file and its -wal byte for byte as they were when
// the damage was met, the -wal not folded back.
TEST(DamagedStoreReset, ADeclinedResetLeavesTheFileAndItsJournalAsTheyWereAfterTheProgramCloses)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    auto driver = std::make_unique<TZelfa>(device);
    ASSERT_EQ(registerFiscalStorage(*driver), 0);
    ASSERT_NO_FATAL_FAILURE(overwriteTablePage(path, "fn_documents"));
    // Another program's write, still in the -wal.
    execOnFile(path, {QStringLiteral("INSERT INTO settings (name, value) VALUES ('Another', 1)")});
    {
        const AnsweredQuestion declined(always(false));
        EXPECT_THROW(driver->FNGetStatus(), EDispatchError);
        ASSERT_EQ(declined.asked().size(), 1);
    }
    const QByteArray before = fileBytes(path);
    const QByteArray journalBefore = fileBytes(path + QStringLiteral("-wal"));
    ASSERT_FALSE(journalBefore.isEmpty());
    // Calls after the answer write nothing, and neither does the close.
    EXPECT_THROW(driver->Beep(), EDispatchError);
    driver.reset();
    device.reset();
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), journalBefore);
}

// After a reset the call that met the damage is not done: it says the register was reset.
TEST(DamagedStoreReset, TheCallThatMetTheDamageIsNotDoneOnTheResetRegister)
{
    struct Case
    {
        const char *call;
        std::function<void(TZelfa &, EmulatedRegister &)> prepare;
        std::function<int32_t(TZelfa &)> run;
        std::function<void(TZelfa &, EmulatedRegister &)> check;
    };
    QTemporaryDir exports;
    const QString exported = exports.filePath(QStringLiteral("tables.csv"));
    const Case cases[] = {
        {"ExportTables",
         [](TZelfa &driver, EmulatedRegister &) { ASSERT_EQ(registerFiscalStorage(driver), 0); },
         [&](TZelfa &driver) {
             driver.put_FileName(exported);
             return driver.ExportTables();
         },
         [&](TZelfa &, EmulatedRegister &) { EXPECT_FALSE(QFileInfo::exists(exported)) << "the tables were written"; }},
        // The legacy model opens a shift with its first sale: a sale run again would open shift 1 on the new register.
        {"legacy Sale",
         [](TZelfa &driver, EmulatedRegister &device) {
             ASSERT_TRUE(device.setProfile(ModelProfile::legacy()));
             ASSERT_EQ(sellOneReceipt(driver, rub(3)), 0);
             ASSERT_EQ(driver.PrintReportWithCleaning(), 0);
             driver.put_Price(rub(4));
             driver.put_Quantity(1);
             driver.put_Department(1);
             ASSERT_EQ(driver.Sale(), 0);
             ASSERT_EQ(device.model().shift.number(), 2);
             ASSERT_TRUE(device.model().receipt.isReceiptOpen());
         },
         [](TZelfa &driver) {
             driver.put_Price(rub(5));
             return driver.Sale();
         },
         [](TZelfa &, EmulatedRegister &device) {
             EXPECT_FALSE(device.model().receipt.isReceiptOpen());
             EXPECT_FALSE(device.model().shift.isOpen());
             EXPECT_EQ(device.model().shift.number(), 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call);
        EmulatorFixture fixture;
        auto device = fixture.createRegister();
        TZelfa driver(device);
        ASSERT_NO_FATAL_FAILURE(c.prepare(driver, *device));
        damageRecordForEveryProgram(fixture.databasePath(), "tables");
        const AnsweredQuestion agreed(always(true));
        EXPECT_EQ(c.run(driver), ResultCodes::RegisterReset);
        EXPECT_EQ(driver.get_ResultCodeDescription(),
                  QStringLiteral("Эмулятор ККТ сброшен в заводское состояние, команда не выполнена"));
        EXPECT_EQ(agreed.asked().size(), 1);
        c.check(driver, *device);
        EXPECT_EQ(copiesKept(fixture.databasePath()).size(), 2);
    }
}

// A program that has the file open but never read its damage closes last, after another program met the damage and
// left it noted: it folds nothing back, and the file and its -wal stay as they were.
TEST(DamagedStoreReset, AProgramThatNeverMetTheDamageLeavesTheJournalOfAFileItsNoteNames)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    {
        TZelfa driver(device);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    // Damage this program, which has read the whole state, does not read again; a start reads it.
    execOnFile(path, {QStringLiteral("UPDATE device_state SET json = '{\"broken\": tru' WHERE part = 'wares'")});
    QProcess starter;
    startChildTest(starter, "DamagedStoreResetChild.StartsOnTheDamagedFile", {{StarterDatabaseVariable, path}});
    ASSERT_TRUE(starter.waitForFinished(60000));
    const QByteArray output = starter.readAll();
    ASSERT_TRUE(output.contains(StarterRefused)) << output.toStdString();
    ASSERT_TRUE(QFileInfo::exists(noteOf(path)));
    const QByteArray before = fileBytes(path);
    const QByteArray journalBefore = fileBytes(path + QStringLiteral("-wal"));
    ASSERT_FALSE(journalBefore.isEmpty());

    device.reset();
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), journalBefore);
}

namespace {

// Runs the resetting child on the file to its end; its output.
QByteArray resetInAnotherProgram(const QString &path, const char *mode)
{
    QProcess resetter;
    startChildTest(resetter, "DamagedStoreResetChild.ResetsTheRegister",
                   {{ResetterDatabaseVariable, path}, {ResetterModeVariable, QString::fromLatin1(mode)}});
    EXPECT_TRUE(resetter.waitForFinished(60000));
    const QByteArray output = resetter.readAll();
    EXPECT_EQ(resetter.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QByteArray(ResetterDone) + '0')) << output.toStdString();
    return output;
}

QString resetByAnotherProgram(const QString &path)
{
    return QStringLiteral("Другая программа сбросила эмулятор ККТ в файле «%1» в заводское состояние; команда не "
                          "выполнена.")
        .arg(path);
}

// The question offers the reset itself: it does not send the user to the settings for it.
void expectOnlyWhatIsTrue(const QString &question)
{
    EXPECT_FALSE(question.contains(QStringLiteral("можно в его настройках"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Файл не изменён."))) << question.toStdString();
}

} // namespace

// A and B both start on a file whose revision record cannot be read, and both are asked. A agrees, registers and sells;
// B agrees afterwards: it finds the file reset already and writes nothing, so A's receipts stay in the file at the path
// and A's next sale goes through.
TEST(DamagedStoreReset, ASecondYesAtTheStartLeavesTheFileAnotherProgramReset)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa setup(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(setup), 0);
        ASSERT_EQ(setup.OpenSession(), 0);
        ASSERT_EQ(sellOneReceipt(setup, rub(5)), 0);
    }
    execOnFile(path, {QStringLiteral("UPDATE device_state SET version = 'x' WHERE part = 'revision'")});
    QProcess other;
    startChildTest(other, "DamagedStoreResetChild.ResetsTheRegister",
                   {{ResetterDatabaseVariable, path}, {ResetterModeVariable, QStringLiteral("later")}});
    QByteArray output;
    ASSERT_TRUE(readUntil(other, output, [](const QByteArray &text) { return text.contains(AskedQuestion); }))
        << output.toStdString();

    std::shared_ptr<EmulatedRegister> first;
    {
        const AnsweredQuestion agreed(always(true));
        ASSERT_NO_THROW(first = EmulatedRegister::create(fixture.options()));
        ASSERT_EQ(agreed.asked().size(), 1);
        expectOnlyWhatIsTrue(agreed.asked().first());
    }
    TZelfa driver(first);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    for (int receipt = 3; receipt <= 8; ++receipt)
        ASSERT_EQ(sellOneReceipt(driver, rub(receipt)), 0) << driver.get_ResultCodeDescription().toStdString();
    QFile(path + ResetSignal).open(QIODevice::WriteOnly);
    ASSERT_TRUE(other.waitForFinished(60000));
    output += other.readAll();
    ASSERT_EQ(other.exitCode(), 0) << output.toStdString();

    const QStringList kept = copiesKept(path);
    EXPECT_EQ(kept.size() - kept.filter(QStringLiteral("-wal")).size(), 1) << "one copy, of A's reset: "
                                                                            << kept.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sellOneReceipt(driver, rub(9)), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")), 7);
}

// B has a receipt open with one line when A resets the register and registers its new storage, from a start that met
// damage or from the settings of a register without any. B's next sale is not done and says so; its next receipt is a
// new one on the new register, with only its own line.
TEST(DamagedStoreReset, AProgramWithAReceiptOpenLearnsOfAnotherProgramsResetAtItsNextCall)
{
    for (const char *mode : {"yes", "settings"}) {
        SCOPED_TRACE(mode);
        EmulatorFixture fixture;
        const QString path = fixture.databasePath();
        auto device = fixture.createRegister();
        TZelfa driver(device);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        driver.put_StringForPrinting(QStringLiteral("Первый"));
        driver.put_Price(rub(5));
        driver.put_Quantity(1);
        driver.put_Department(1);
        driver.put_Tax1(1);
        ASSERT_EQ(driver.Sale(), 0);
        const QString oldSerial = storageSerial(driver);
        if (std::string_view(mode) == "yes") {
            // Damage B, which has read the whole state, does not read again, and A's start reads.
            execOnFile(path, {QStringLiteral("UPDATE device_state SET json = '{\"broken\": tru' WHERE part = 'wares'")});
        }
        resetInAnotherProgram(path, mode);

        driver.put_Price(rub(7));
        EXPECT_EQ(driver.Sale(), ResultCodes::RegisterReset);
        EXPECT_EQ(driver.get_ResultCodeDescription(), resetByAnotherProgram(path));
        EXPECT_EQ(numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")), 0);
        EXPECT_NE(storageSerial(driver), oldSerial);
        EXPECT_EQ(sellOneReceipt(driver, rub(9)), 0) << driver.get_ResultCodeDescription().toStdString();
        EXPECT_EQ(numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")), 1);
    }
}

// B meets damage and declines; A resets the file. B's next call says that another program reset the register, and from
// then on B works as before the damage: its -wal is folded back as SQLite's automatic checkpoints do, not grown by every
// receipt, and B, the last program to close, folds it back and removes it.
TEST(DamagedStoreReset, ADeclinedProgramCheckpointsAgainOnceAnotherProgramResetTheFile)
{
    // SQLite's automatic checkpoint comes once the -wal holds 1000 pages; the receipts write about two and a half times
    // as many, and one receipt's call a few pages.
    constexpr qint64 AutocheckpointPages = 1000;
    constexpr qint64 PagesOfOneCall = 100;
    constexpr int Receipts = 600;
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    auto driver = std::make_unique<TZelfa>(device);
    ASSERT_EQ(registerFiscalStorage(*driver), 0);
    ASSERT_EQ(driver->OpenSession(), 0);
    damageRecordForEveryProgram(path, "shift");
    {
        const AnsweredQuestion declined(always(false));
        EXPECT_THROW(driver->GetECRStatus(), EDispatchError);
        ASSERT_EQ(declined.asked().size(), 1);
        expectOnlyWhatIsTrue(declined.asked().first());
    }
    resetInAnotherProgram(path, "yes");

    EXPECT_EQ(sellOneReceipt(*driver, rub(3)), ResultCodes::RegisterReset);
    EXPECT_EQ(driver->get_ResultCodeDescription(), resetByAnotherProgram(path));
    const qint64 pageSize = numberOnFile(path, QStringLiteral("PRAGMA page_size"));
    const qint64 walBound = 32 + (AutocheckpointPages + PagesOfOneCall) * (24 + pageSize);
    qint64 largestWal = 0;
    for (int receipt = 0; receipt < Receipts; ++receipt) {
        ASSERT_EQ(sellOneReceipt(*driver, rub(1 + receipt % 50)), 0) << driver->get_ResultCodeDescription().toStdString();
        largestWal = std::max(largestWal, QFileInfo(path + QStringLiteral("-wal")).size());
    }
    EXPECT_LE(largestWal, walBound);
    driver.reset();
    device.reset();
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
}

// B meets damage where no note can be written beside the file (a folder stands in its place), and declines. Once the
// note's place is free, A starts, meets the damage and resets it. B is not asked about the old damage again: its next
// call says that another program reset the register, and the call after it works on A's register.
TEST(DamagedStoreReset, WithoutANoteTheDamageEndsOnceAnotherProgramResetTheFile)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    ASSERT_TRUE(QDir().mkdir(noteOf(path)));
    damageRecordForEveryProgram(path, "shift");
    {
        const AnsweredQuestion declined(always(false));
        EXPECT_THROW(driver.GetECRStatus(), EDispatchError);
        ASSERT_EQ(declined.asked().size(), 1);
    }
    ASSERT_TRUE(QDir().rmdir(noteOf(path)));
    resetInAnotherProgram(path, "yes");

    const AnsweredQuestion unexpected([](const QString &message) {
        ADD_FAILURE() << "asked: " << message.toStdString();
        return false;
    });
    EXPECT_EQ(sellOneReceipt(driver, rub(3)), ResultCodes::RegisterReset);
    EXPECT_EQ(driver.get_ResultCodeDescription(), resetByAnotherProgram(path));
    EXPECT_EQ(sellOneReceipt(driver, rub(4)), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")), 1);
}

// A start that cannot read the header of the register's own, stamped file notes the damage for the other programs and
// the next start, as a start that cannot read a record does.
TEST(DamagedStoreReset, AStartThatCannotReadTheStampedFileNotesTheDamage)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    fixture.createRegister();
    execOnFile(path, {QStringLiteral("PRAGMA user_version = -1")});
    const AnsweredQuestion declined(always(false));
    EXPECT_THROW(EmulatedRegister::create(fixture.options()), EStoredFileError);
    ASSERT_EQ(declined.asked().size(), 1);
    expectOnlyWhatIsTrue(declined.asked().first());
    EXPECT_TRUE(QFileInfo(noteOf(path)).isFile());
}

// B meets damage and declines; then another program writes the damaged record back as it was (as a backup restored
// would), without a reset. B's next call finds the file whole: it is not done and says so, B's note of the damage
// goes, and the call after it works on the register as the file holds it.
TEST(DamagedStoreReset, TheDamageEndsOnceTheFileReadsWholeAgain)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    QString shift;
    onOwnConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT json FROM device_state WHERE part = 'shift'")) && query.next());
        shift = query.value(0).toString();
    });
    damageRecordForEveryProgram(path, "shift");
    {
        const AnsweredQuestion declined(always(false));
        EXPECT_THROW(driver.GetECRStatus(), EDispatchError);
        ASSERT_EQ(declined.asked().size(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(noteOf(path)));
    onOwnConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE device_state SET json = ? WHERE part = 'shift'")));
        query.addBindValue(shift);
        ASSERT_TRUE(query.exec());
    });

    const AnsweredQuestion unexpected([](const QString &message) {
        ADD_FAILURE() << "asked: " << message.toStdString();
        return false;
    });
    EXPECT_EQ(sellOneReceipt(driver, rub(3)), ResultCodes::RegisterReset);
    EXPECT_TRUE(driver.get_ResultCodeDescription().contains(QStringLiteral("больше не повреждён")))
        << driver.get_ResultCodeDescription().toStdString();
    EXPECT_FALSE(QFileInfo::exists(noteOf(path)));
    EXPECT_EQ(sellOneReceipt(driver, rub(4)), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")), 1);
}
