#include "driver/DeviceLimits.h"
#include "driver/TagNumbers.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoreFileOwner.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/StoredDocuments.h"
#include "tests/support/TestEnvironment.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>
#include <thread>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The child half of the two-process test: set by the parent, names the database to sell into.
constexpr const char *ChildDatabaseVariable = "ZELFA_STORE_TEST_CHILD_DATABASE";
constexpr const char *ChildOutputVariable = "ZELFA_STORE_TEST_CHILD_OUTPUT";
constexpr int ReceiptsPerChild = 25;
// The child of the kill test: names the database to sell into until it is killed.
constexpr const char *KilledChildDatabaseVariable = "ZELFA_STORE_TEST_KILLED_CHILD_DATABASE";
constexpr const char *KilledChildSelling = "[the child sells now]";
// The child of the dialog test: names the database to sell one receipt into while the parent's dialog is open.
constexpr const char *DialogChildDatabaseVariable = "ZELFA_STORE_TEST_DIALOG_CHILD_DATABASE";
// Marks the child's line "<result> <milliseconds the sale took> <result description>" in its output.
constexpr const char *DialogChildSale = "[sale] ";
// The child that looks at the store's locks as the next program to open it would, without opening it: marks its
// line "<database file's shared range held> <-shm's in-use byte held>", 1 for held and 0 for free.
constexpr const char *LocksChildDatabaseVariable = "ZELFA_STORE_TEST_LOCKS_CHILD_DATABASE";
constexpr const char *LocksChildHolders = "[holders] ";
// The child that reads the store file as a program started afresh: marks its line "<integrity check> <document
// numbers>...".
constexpr const char *FileChildDatabaseVariable = "ZELFA_STORE_TEST_FILE_CHILD_DATABASE";
constexpr const char *FileChildContents = "[file] ";

// Opens a receipt, or adds to the open one, a sale of one item of the price.
int32_t saleOf(TZelfa &driver, Currency price)
{
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    driver.put_Price(price);
    driver.put_Quantity(1);
    driver.put_Department(1);
    return driver.Sale();
}

// A receipt of one item, paid by card with exactly its price. A card payment may not exceed the total, so
// the close succeeds only on a receipt that totals the price: never on another program's receipt of a
// different price that took this one's place (cash would close it and give change).
int32_t sellReceipt(TZelfa &driver, Currency price)
{
    driver.put_Tax1(1);
    if (const int32_t result = saleOf(driver, price); result != 0)
        return result;
    driver.put_Summ1(Currency());
    driver.put_Summ2(price);
    return driver.CloseCheck();
}

// Sells a receipt of the price as a cashier would when another program shares the register: a close refused
// because the other program's item landed in the receipt, or it cancelled the receipt, cancels and sells again.
void sellUntilClosed(TZelfa &driver, Currency price)
{
    constexpr int AttemptsPerReceipt = 500;
    int attempts = 0;
    while (sellReceipt(driver, price) != 0) {
        driver.CancelCheck();
        ASSERT_LT(++attempts, AttemptsPerReceipt) << driver.get_ResultCodeDescription().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(3));
    }
}

// A register of a child process on the parent's database; the parent's register opened its shift at the
// fixture's time.
std::shared_ptr<EmulatedRegister> childRegister(const QString &path)
{
    EmulatorOptions options;
    options.databasePath = path;
    options.clock = [clock = EmulatorFixture().clock] { return clock; };
    return std::make_shared<EmulatedRegister>(options);
}

qint64 storedRevision(const QString &path)
{
    return numberOnFile(path, QStringLiteral("SELECT version FROM device_state WHERE part = 'revision'"));
}

qint64 layoutOf(const QString &path)
{
    return numberOnFile(path, QStringLiteral("PRAGMA user_version"));
}

// Runs a child test of this program to its end and gives the words of its line that follows the mark.
QList<QByteArray> childReport(const char *test, std::initializer_list<std::pair<const char *, QString>> variables,
                              const char *mark)
{
    QProcess child;
    startChildTest(child, test, variables);
    EXPECT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    const qsizetype at = output.indexOf(mark);
    if (at < 0) {
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    const qsizetype from = at + qsizetype(std::strlen(mark));
    return output.mid(from, output.indexOf('\n', from) - from).split(' ');
}

// Opens and closes a descriptor of the database file and of its -wal and -shm, as any code of the program may
// (Qt's file dialog reads every file it lists): the process loses every lock it holds on them.
void closeADescriptorOfEachStoreFile(const QString &path)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(path + suffix);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        file.close();
    }
}

// The files of the store this process has open that are gone from their folder: a journal deleted under it.
QStringList deletedStoreFilesOpenHere(const QString &path)
{
    QStringList deleted;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length = ::readlink(QFile::encodeName(descriptors.filePath(descriptor)).constData(), target,
                                          sizeof target);
        const QString file = length > 0 ? QFile::decodeName(QByteArray(target, length)) : QString();
        if (file.startsWith(path) && file.endsWith(QLatin1String(" (deleted)")))
            deleted << file;
    }
    return deleted;
}

// Runs the statements on the file in a program that is not this one, an SQLite client and nothing else, to its
// end; gives its rows, one line each.
QList<QByteArray> plainClientRows(const QString &path, const QStringList &statements)
{
    QProcess client;
    client.start(QStringLiteral(PLAIN_SQLITE_CLIENT), QStringList{path} + statements);
    EXPECT_TRUE(client.waitForFinished(60000));
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    QList<QByteArray> rows = client.readAllStandardOutput().split('\n');
    rows.removeAll(QByteArray());
    return rows;
}

// Whether another program finds the store's locks held (1) or free (0), the shared range of the database file and
// the -shm's in-use byte: with neither held, it takes itself for the file's only user.
QList<qint64> storeLocksHeld(const QString &path)
{
    QList<qint64> holders;
    for (const QByteArray &holder : childReport("EmulatorStoreChild.ReportsTheStoreLockHolders",
                                                {{LocksChildDatabaseVariable, path}}, LocksChildHolders))
        holders << holder.toLongLong();
    return holders;
}

// The files a reset after damage kept beside the register's file, by name.
QStringList keptFiles(const QString &path)
{
    const QFileInfo file(path);
    return QDir(file.absolutePath()).entryList({file.fileName() + QStringLiteral(".damaged-*")}, QDir::Files, QDir::Name);
}

// Another program's connection to the file, open while it lives: what it writes stays in the -wal, which a
// connection that closes while it is open neither folds into the file nor deletes.
class HeldConnection final
{
public:
    explicit HeldConnection(const QString &path)
        : FName(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << path.toStdString();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    }
    ~HeldConnection()
    {
        QSqlDatabase::database(FName, false).close();
        QSqlDatabase::removeDatabase(FName);
    }
    HeldConnection(const HeldConnection &) = delete;
    HeldConnection &operator=(const HeldConnection &) = delete;

    void exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(FName, false));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }

private:
    QString FName;
};

// Every stored part of a model as its record, then the open receipt's lines.
QStringList stateOf(DeviceModel &model)
{
    QStringList records;
    const StatePart *parts[] = {&model.shift,  &model.receipt,       &model.registers,
                                &model.tables, &model.fiscal,        &model.notifications,
                                &model.service, &model.wares,        &model.zReportBuffer,
                                &model.tape};
    for (const StatePart *part : parts)
        records << StoredRecord::compact(part->toJson());
    for (const ReceiptItem &item : model.receipt.items())
        records << QString::fromUtf8(ReceiptModel::itemRecord(item));
    for (int number = 0; number < Registers::CashCount; ++number)
        records << QString::number(model.registers.cash(number)->scaled());
    for (int number = 0; number < Registers::OperationCount; ++number)
        records << QString::number(*model.registers.operations(number));
    return records;
}

class EmulatorStore : public EmulatedRegisterTest
{
protected:
    void SetUp() override { openShift(); }
};

} // namespace

// Sells into the database the parent names and writes the document number of each receipt it closed.
TEST(EmulatorStoreChild, SellsIntoTheSharedDatabase)
{
    const QString path = qEnvironmentVariable(ChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by EmulatorStore.TwoProcessesSellIntoOneDatabase";
    TZelfa driver(childRegister(path));
    QFile output(qEnvironmentVariable(ChildOutputVariable));
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    // One register has one open receipt: only a receipt that closed is written down.
    for (int i = 0; i < ReceiptsPerChild; ++i) {
        ASSERT_NO_FATAL_FAILURE(sellUntilClosed(driver, rub(10 + i)));
        output.write(QByteArray::number(driver.get_DocumentNumber()) + '\n');
    }
}

// Sells into the database the parent names until the parent kills it.
TEST(EmulatorStoreChild, SellsUntilKilled)
{
    const QString path = qEnvironmentVariable(KilledChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by EmulatorStore.KilledWhileSellingLeavesTheFileWhole";
    TZelfa driver(childRegister(path));
    for (int i = 0; !::testing::Test::HasFatalFailure(); ++i) {
        sellUntilClosed(driver, rub(10 + i % 50, 50));
        // The parent kills at a random moment after the first receipt, so that every round leaves receipts.
        if (i == 0) {
            std::printf("%s\n", KilledChildSelling);
            std::fflush(stdout);
        }
    }
}

// Sells one receipt into the database the parent names, while the parent shows a dialog, and says how it went.
TEST(EmulatorStoreChild, SellsWhileTheParentShowsADialog)
{
    const QString path = qEnvironmentVariable(DialogChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by EmulatorStore.AnotherProgramSellsWhileADialogIsOpen";
    TZelfa driver(childRegister(path));
    QElapsedTimer sale;
    sale.start();
    const int32_t result = sellReceipt(driver, rub(7));
    std::printf("%s%d %lld %s\n", DialogChildSale, result, static_cast<long long>(sale.elapsed()),
                driver.get_ResultCodeDescription().toUtf8().constData());
    std::fflush(stdout);
}

// Says which processes hold the locks another program looks for when it opens the database the parent names.
TEST(EmulatorStoreChild, ReportsTheStoreLockHolders)
{
    const QString path = qEnvironmentVariable(LocksChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by EmulatorStore.NoDescriptorClosedInTheProgramLetsGoOfTheStore";
    // SQLite's locking protocol: the database file's shared range past the pending and reserved bytes at 1 GiB,
    // and the -shm's in-use byte after its eight lock bytes at 120.
    const auto holder = [](const QString &file, off_t start, off_t length) -> qint64 {
        const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return -1;
        struct flock lock{};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = start;
        lock.l_len = length;
        const bool asked = ::fcntl(descriptor, F_GETLK, &lock) == 0;
        ::close(descriptor);
        return !asked ? -1 : lock.l_type == F_UNLCK ? 0 : 1;
    };
    std::printf("%s%lld %lld\n", LocksChildHolders, static_cast<long long>(holder(path, 0x40000002, 510)),
                static_cast<long long>(holder(path + QStringLiteral("-shm"), 128, 1)));
    std::fflush(stdout);
}

// Reads the database the parent names as a program started afresh: its integrity check and its documents.
TEST(EmulatorStoreChild, ReportsTheStoreFile)
{
    const QString path = qEnvironmentVariable(FileChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by EmulatorStore.AProgramThatLostItsLocksKeepsItsJournalAndEveryReceipt";
    QByteArray report = FileChildContents;
    onOwnConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
        report += query.value(0).toString().toUtf8().replace(' ', '_');
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT number FROM fn_documents ORDER BY number")));
        while (query.next())
            report += ' ' + query.value(0).toByteArray();
    });
    std::printf("%s\n", report.constData());
    std::fflush(stdout);
}

TEST_F(EmulatorStore, TwoProcessesSellIntoOneDatabase)
{
    const int firstDocument = device->model().fiscal.lastDocumentNumber() + 1;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int child = 0; child < 2; ++child) {
        auto process = std::make_unique<QProcess>();
        startChildTest(*process, "EmulatorStoreChild.SellsIntoTheSharedDatabase",
                   {{ChildDatabaseVariable, fixture.databasePath()},
                    {ChildOutputVariable, fixture.databasePath() + QString::number(child)}});
        children.push_back(std::move(process));
    }
    std::multiset<int> numbers;
    for (std::size_t child = 0; child < children.size(); ++child) {
        QProcess &process = *children[child];
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
        for (const QByteArray &line : fileBytes(fixture.databasePath() + QString::number(child)).split('\n'))
            if (!line.isEmpty())
                numbers.insert(line.toInt());
    }
    ASSERT_EQ(numbers.size(), 2u * ReceiptsPerChild);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << "a number given twice";

    // This process still holds the state from before the children: its next call reads theirs.
    const Currency registered = cashRegister(*driver, 88);
    const FiscalStorage &fiscal = device->model().fiscal;
    ASSERT_EQ(fiscal.lastDocumentNumber(), firstDocument + 2 * ReceiptsPerChild - 1);
    Currency archived;
    for (int number = firstDocument; number <= fiscal.lastDocumentNumber(); ++number) {
        const std::optional<FiscalDocument> document = fiscal.find(device->database(), number);
        ASSERT_TRUE(document) << number;
        EXPECT_TRUE(numbers.count(number)) << number;
        archived += document->amount;
    }
    EXPECT_EQ(archived, rub(2 * (ReceiptsPerChild * 10 + ReceiptsPerChild * (ReceiptsPerChild - 1) / 2)));
    EXPECT_EQ(registered, archived);
    driver->put_RegisterNumber(0);
    ASSERT_EQ(driver->GetOperationReg(), 0);
    EXPECT_EQ(driver->get_ContentsOfOperationRegister(), 2 * ReceiptsPerChild);
}

// A program killed at any moment of a sale leaves a whole file: its last transaction is there or is not.
TEST_F(EmulatorStore, KilledWhileSellingLeavesTheFileWhole)
{
    const int firstDocument = device->model().fiscal.lastDocumentNumber() + 1;
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        QProcess child;
        startChildTest(child, "EmulatorStoreChild.SellsUntilKilled", {{KilledChildDatabaseVariable, fixture.databasePath()}});
        QByteArray output;
        while (!output.contains(KilledChildSelling)) {
            ASSERT_TRUE(child.waitForReadyRead(60000)) << output.toStdString();
            output += child.readAll();
        }
        const int sellingFor = QRandomGenerator::global()->bounded(300);
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << sellingFor << " ms");
        QThread::msleep(sellingFor);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << (output + child.readAll()).toStdString();
    }

    {
        QSqlQuery check(device->database().connection());
        ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")));
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    }
    // The shift stays open through the rounds: its totals are every receipt the archive holds.
    const Currency registered = cashRegister(*driver, 88);
    const FiscalStorage &fiscal = device->model().fiscal;
    Currency archived;
    int receipts = 0;
    for (int number = firstDocument; number <= fiscal.lastDocumentNumber(); ++number) {
        const std::optional<FiscalDocument> document = fiscal.find(device->database(), number);
        ASSERT_TRUE(document) << number;
        ASSERT_EQ(document->type, FiscalDocumentType::Receipt) << number;
        archived += document->amount;
        ++receipts;
    }
    EXPECT_GE(receipts, Rounds);
    EXPECT_EQ(registered, archived);
    driver->put_RegisterNumber(0);
    ASSERT_EQ(driver->GetOperationReg(), 0);
    EXPECT_EQ(driver->get_ContentsOfOperationRegister(), receipts);
    // A receipt a child left open is cancelled, and the register sells on.
    ASSERT_NO_FATAL_FAILURE(sellUntilClosed(*driver, rub(1)));
    EXPECT_EQ(cashRegister(*driver, 88), archived + rub(1));
}

// An FN archive read is the register's, not one program's: another program goes on with it and saves what
// both read, and a new read starts empty.
TEST_F(EmulatorStore, ArchiveReadGoesOnInAnotherProgramAndStartsAfresh)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(sellReceipt(*driver, rub(2 + i)), 0);
    const int last = driver->get_DocumentNumber();
    const QString archive = fixture.databasePath() + QStringLiteral(".archive.txt");
    const auto read = [](TZelfa &program, int number) {
        program.put_DocumentNumber(number);
        return program.FNReadArchiveItem();
    };
    const auto saved = [&](TZelfa &program) {
        program.put_FileName(archive);
        program.put_FNArchiveType(1);
        program.put_MarkingOnly(false);
        EXPECT_EQ(program.FNSaveArchive(), 0);
        QList<int> numbers;
        for (const QByteArray &line : fileBytes(archive).split('\n'))
            if (!line.isEmpty())
                numbers << line.split(';').front().toInt();
        return numbers;
    };

    ASSERT_EQ(driver->FNBeginReadArchive(), 0);
    ASSERT_EQ(read(*driver, last - 2), 0);
    // A document the storage does not hold is refused and left out of the archive.
    EXPECT_EQ(read(*driver, last + 1), ResultCodes::FNNoData);
    EXPECT_EQ(read(*driver, 0), ResultCodes::FNNoData);
    ASSERT_EQ(read(*driver, last), 0);
    TZelfa other(fixture.createRegister());
    ASSERT_EQ(read(other, last - 1), 0);
    EXPECT_EQ(saved(other), (QList<int>{last - 2, last, last - 1}));

    ASSERT_EQ(driver->FNBeginReadArchive(), 0);
    ASSERT_EQ(read(*driver, last - 1), 0);
    EXPECT_EQ(saved(*driver), QList<int>{last - 1});
    TZelfa restarted(fixture.createRegister());
    EXPECT_EQ(saved(restarted), QList<int>{last - 1});
}

// A write that fails inside a call (here the archive refuses the document) leaves the register as it was.
TEST_F(EmulatorStore, FailedWriteLeavesMemoryAndFileEqual)
{
    ASSERT_EQ(sellReceipt(*driver, rub(5)), 0);
    driver->put_StringForPrinting(QStringLiteral("Товар"));
    driver->put_Price(rub(7));
    driver->put_Quantity(2);
    driver->put_Department(1);
    ASSERT_EQ(driver->Sale(), 0);
    const QStringList before = stateOf(device->model());
    execOnFile(fixture.databasePath(), {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON fn_documents "
                                                       "BEGIN SELECT RAISE(ABORT, 'archive full'); END")});

    driver->put_Summ1(rub(14));
    EXPECT_THROW(driver->CloseCheck(), EDispatchError);
    EXPECT_EQ(stateOf(device->model()), before);
    EXPECT_TRUE(device->model().receipt.isReceiptOpen());

    // A file carrying a trigger is refused at a start: it goes before another register reads the file.
    execOnFile(fixture.databasePath(), {QStringLiteral("DROP TRIGGER refuse")});
    EXPECT_EQ(stateOf(fixture.createRegister()->model()), before);
    EXPECT_EQ(driver->CloseCheck(), 0);
    EXPECT_EQ(stateOf(fixture.createRegister()->model()), stateOf(device->model()));
    EXPECT_EQ(cashRegister(*driver, 88), rub(19));
}

// A handler that replaces a whole part (the general clearing) has changed it: the clearing is stored.
TEST_F(EmulatorStore, PartReplacedByAHandlerIsStored)
{
    ASSERT_EQ(sellReceipt(*driver, rub(4)), 0);
    ASSERT_EQ(driver->PrintReportWithCleaning(), 0);
    ASSERT_EQ(cashRegister(*driver, 92), rub(4));
    ASSERT_EQ(driver->ResetSummary(), 0);

    TZelfa restarted(fixture.createRegister());
    EXPECT_EQ(cashRegister(restarted, 92), Currency());
}

TEST_F(EmulatorStore, CallThatChangesNothingWritesNothing)
{
    onOwnConnection(fixture.databasePath(), [&](QSqlDatabase &observer) {
        const auto dataVersion = [&] {
            QSqlQuery query(observer);
            EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA data_version")) && query.next());
            return query.value(0).toLongLong();
        };
        const qint64 before = dataVersion();
        EXPECT_EQ(driver->GetECRStatus(), 0);
        cashRegister(*driver, 98);
        EXPECT_EQ(dataVersion(), before);
        ASSERT_EQ(sellReceipt(*driver, rub(1)), 0);
        EXPECT_NE(dataVersion(), before);
    });
}

// A call that only reads takes no write lock: it answers while another program holds the file's, where a
// writing call would wait for it.
TEST_F(EmulatorStore, ReadingCallsAnswerWhileAnotherProgramWrites)
{
    ASSERT_EQ(sellReceipt(*driver, rub(5)), 0);
    const int32_t receipt = driver->get_DocumentNumber();
    onOwnConnection(fixture.databasePath(), [&](QSqlDatabase &writer) {
        QSqlQuery query(writer);
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE device_state SET version = version WHERE part = 'revision'")));

        EXPECT_EQ(driver->GetECRStatus(), 0);
        EXPECT_EQ(cashRegister(*driver, 88), rub(5));
        driver->put_RegisterNumber(0);
        EXPECT_EQ(driver->GetOperationReg(), 0);
        EXPECT_EQ(driver->get_ContentsOfOperationRegister(), 1);
        driver->put_DocumentNumber(receipt);
        EXPECT_EQ(driver->FNFindDocument(), 0);
        ASSERT_EQ(driver->FNRequestFiscalDocumentTLV(), 0);
        int tags = 0;
        while (driver->FNReadFiscalDocumentTLV() == 0)
            ++tags;
        EXPECT_EQ(driver->get_ResultCode(), ResultCodes::FNNoData);
        EXPECT_GT(tags, 5);

        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    });
    EXPECT_EQ(sellReceipt(*driver, rub(6)), 0);
}

// An emulator dialog waits for the user without holding the file: another program sells a receipt while it
// is open, at once rather than after the lock's wait.
TEST_F(EmulatorStore, AnotherProgramSellsWhileADialogIsOpen)
{
    const InstalledEmulatorDialogs dialogs;
    struct Case
    {
        const char *dialog;
        int32_t (TZelfa::*open)();
    };
    for (const Case &c : {Case{"fmEmulatorProperties", &TZelfa::ShowProperties}, Case{"fmEmulatorTables", &TZelfa::ShowTablesDlg}}) {
        SCOPED_TRACE(c.dialog);
        QString shown;
        QByteArray output;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            shown = dialog->objectName();
            QProcess child;
            startChildTest(child, "EmulatorStoreChild.SellsWhileTheParentShowsADialog",
                       {{DialogChildDatabaseVariable, fixture.databasePath()}});
            child.waitForFinished(120000);
            output = child.readAll();
            dialog->close();
        });
        ASSERT_EQ(((*driver).*c.open)(), 0);
        ASSERT_EQ(shown, QLatin1String(c.dialog));
        const qsizetype at = output.indexOf(DialogChildSale);
        ASSERT_GE(at, 0) << output.toStdString();
        const QList<QByteArray> sale = output.mid(at + qsizetype(std::strlen(DialogChildSale))).split(' ');
        ASSERT_GE(sale.size(), 2) << output.toStdString();
        EXPECT_EQ(sale[0].toInt(), 0) << output.toStdString();
        EXPECT_LT(sale[1].toInt(), 1000) << "milliseconds the sale took";
    }
    const int32_t receipts = [&] {
        driver->put_RegisterNumber(0);
        EXPECT_EQ(driver->GetOperationReg(), 0);
        return driver->get_ContentsOfOperationRegister();
    }();
    EXPECT_EQ(receipts, 2) << "this program sees the other's receipts";
}

// Whatever code of the program closes a descriptor of the store's files drops SQLite's locks on them; the program's
// own hold stays, between calls as during them, so that the next program to open the file does not take itself for
// its only user and reset the -shm. The hold goes with the program's last connection to the file.
TEST_F(EmulatorStore, NoDescriptorClosedInTheProgramLetsGoOfTheStore)
{
    const QString path = fixture.databasePath();
    ASSERT_EQ(sellReceipt(*driver, rub(3)), 0);
    ASSERT_EQ(storeLocksHeld(path), (QList<qint64>{1, 1})) << "the locks held while the program has the file open";
    struct Case
    {
        const char *call;
        std::function<int32_t()> run;
    };
    for (const Case &c : {Case{"reading", [&] { return driver->GetECRStatus(); }},
                          Case{"writing", [&] { return sellReceipt(*driver, rub(4)); }}}) {
        SCOPED_TRACE(c.call);
        ASSERT_NO_FATAL_FAILURE(closeADescriptorOfEachStoreFile(path));
        EXPECT_EQ(storeLocksHeld(path), (QList<qint64>{1, 1})) << "between calls";
        ASSERT_EQ(c.run(), 0);
        EXPECT_EQ(storeLocksHeld(path), (QList<qint64>{1, 1}));
    }
    // A second register object and a worker's connection on the file share the hold; the last one to close ends it.
    std::shared_ptr<EmulatedRegister> second = fixture.createRegister();
    std::thread worker([&] {
        (void)second->database().connection();
        EmulatorDatabase::releaseThreadConnections();
    });
    worker.join();
    driver.reset();
    device.reset();
    EXPECT_EQ(storeLocksHeld(path), (QList<qint64>{1, 1})) << "the second object still has the file";
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-shm")));
}

// A program that lost its locks on the store (Qt's file dialog read the files) keeps its journal when another
// program uses the register and exits, and with a third selling meanwhile, every receipt of the three is in a
// whole file.
TEST_F(EmulatorStore, AProgramThatLostItsLocksKeepsItsJournalAndEveryReceipt)
{
    const QString path = fixture.databasePath();
    std::set<int> sold;
    int soldHere = 0;
    const auto sell = [&](Currency price) {
        ASSERT_NO_FATAL_FAILURE(sellUntilClosed(*driver, price));
        ++soldHere;
        EXPECT_TRUE(sold.insert(driver->get_DocumentNumber()).second) << driver->get_DocumentNumber();
    };
    const auto soldBy = [&](QProcess &child, const QString &output) {
        EXPECT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        for (const QByteArray &line : fileBytes(output).split('\n')) {
            if (line.isEmpty())
                continue;
            EXPECT_TRUE(sold.insert(line.toInt()).second) << "number given twice: " << line.toStdString();
        }
    };
    const auto startSelling = [&](QProcess &child, const QString &output) {
        startChildTest(child, "EmulatorStoreChild.SellsIntoTheSharedDatabase",
                   {{ChildDatabaseVariable, path}, {ChildOutputVariable, output}});
    };

    ASSERT_NO_FATAL_FAILURE(sell(rub(1)));
    ASSERT_NO_FATAL_FAILURE(closeADescriptorOfEachStoreFile(path));
    QProcess second;
    startSelling(second, path + QStringLiteral(".second"));
    soldBy(second, path + QStringLiteral(".second"));
    const QStringList deleted = deletedStoreFilesOpenHere(path);
    EXPECT_TRUE(deleted.isEmpty()) << deleted.join(QLatin1String(", ")).toStdString();

    ASSERT_NO_FATAL_FAILURE(sell(rub(2)));
    QProcess third;
    startSelling(third, path + QStringLiteral(".third"));
    for (int i = 0; i < 5; ++i)
        ASSERT_NO_FATAL_FAILURE(sell(rub(3 + i)));
    soldBy(third, path + QStringLiteral(".third"));
    ASSERT_NO_FATAL_FAILURE(sell(rub(9)));
    EXPECT_EQ(sold.size(), static_cast<std::size_t>(soldHere + 2 * ReceiptsPerChild)) << "numbers given twice";

    const QList<QByteArray> file =
        childReport("EmulatorStoreChild.ReportsTheStoreFile", {{FileChildDatabaseVariable, path}}, FileChildContents);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(file.front(), "ok");
    std::set<int> stored;
    for (const QByteArray &number : file.mid(1))
        stored.insert(number.toInt());
    for (const int number : sold)
        EXPECT_TRUE(stored.count(number)) << "receipt " << number << " is not in the file";
}

// A program that lost SQLite's locks on the store (some code in it closed a descriptor of each file) still holds the
// file: an SQLite client that is not this program reads it and exits without taking itself for the last, so the
// journal stays, the next sale gets the next number and every receipt is in a whole file.
TEST_F(EmulatorStore, APlainSqliteClientLeavesTheJournalOfAProgramThatClosedDescriptorsOfItsFiles)
{
    const QString path = fixture.databasePath();
    ASSERT_EQ(sellReceipt(*driver, rub(5)), 0);
    const int first = driver->get_DocumentNumber();
    ASSERT_NO_FATAL_FAILURE(closeADescriptorOfEachStoreFile(path));

    EXPECT_EQ(plainClientRows(path, {QStringLiteral("SELECT max(number) FROM fn_documents")}),
              QList<QByteArray>{QByteArray::number(first)});
    for (const char *companion : {"-wal", "-shm"})
        EXPECT_TRUE(QFileInfo::exists(path + QLatin1String(companion))) << companion;
    const QStringList deleted = deletedStoreFilesOpenHere(path);
    EXPECT_TRUE(deleted.isEmpty()) << deleted.join(QLatin1String(", ")).toStdString();

    ASSERT_EQ(sellReceipt(*driver, rub(6)), 0) << driver->get_ResultCodeDescription().toStdString();
    EXPECT_EQ(driver->get_DocumentNumber(), first + 1);
    const QList<QByteArray> file = plainClientRows(
        path, {QStringLiteral("PRAGMA integrity_check"),
               QStringLiteral("SELECT count(*) FROM fn_documents WHERE number IN (%1, %2)").arg(first).arg(first + 1)});
    EXPECT_EQ(file, (QList<QByteArray>{"ok", "2"}));
}

// The journal no longer outlives the programs: while another program has the file, a program that closes leaves
// it; the last one to close folds it back into the file and removes it and the -shm.
TEST(EmulatorStoreFile, TheLastProgramToCloseTheStoreFoldsItsJournalBackAndRemovesIt)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    const auto companions = [&] {
        QStringList present;
        for (const char *companion : {"-wal", "-shm"})
            if (QFileInfo::exists(path + QLatin1String(companion)))
                present << QLatin1String(companion);
        return present;
    };
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        QProcess child;
        startChildTest(child, "EmulatorStoreChild.SellsIntoTheSharedDatabase",
                   {{ChildDatabaseVariable, path}, {ChildOutputVariable, path + QStringLiteral(".child")}});
        ASSERT_TRUE(child.waitForFinished(120000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        EXPECT_EQ(companions(), (QStringList{QStringLiteral("-wal"), QStringLiteral("-shm")}))
            << "this program still has the file";
        EXPECT_EQ(sellReceipt(driver, rub(2)), 0);
    }
    EXPECT_TRUE(companions().isEmpty()) << companions().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(plainClientRows(path, {QStringLiteral("PRAGMA integrity_check"),
                                     QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")}),
              (QList<QByteArray>{"ok", QByteArray::number(ReceiptsPerChild + 1)}));
}

namespace {

// Each write of a register row by the register's connection on this thread, so a test sees which rows a call wrote.
class RegisterRowWrites final
{
public:
    explicit RegisterRowWrites(EmulatedRegister &device)
        : FHandle(sqliteHandle(device.database().connection().driver()))
    {
        sqlite3_update_hook(FHandle, &RegisterRowWrites::written, this);
    }
    ~RegisterRowWrites() { sqlite3_update_hook(FHandle, nullptr, nullptr); }
    RegisterRowWrites(const RegisterRowWrites &) = delete;
    RegisterRowWrites &operator=(const RegisterRowWrites &) = delete;

    // "row <number>" for each write, by number.
    QStringList rows() const
    {
        std::vector<sqlite3_int64> numbers = FNumbers;
        std::sort(numbers.begin(), numbers.end());
        QStringList rows;
        for (const sqlite3_int64 number : numbers)
            rows << QStringLiteral("row %1").arg(number);
        return rows;
    }

private:
    static void written(void *log, int operation, const char *, const char *table, sqlite3_int64 row)
    {
        if (operation != SQLITE_DELETE && qstrcmp(table, "register_values") == 0)
            static_cast<RegisterRowWrites *>(log)->FNumbers.push_back(row);
    }

    sqlite3 *FHandle;
    std::vector<sqlite3_int64> FNumbers;
};

} // namespace

QStringList numbersInTheRecord(EmulatedRegister &device)
{
    QStringList numbers;
    QSqlQuery query(device.database().connection());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT json_extract(value, '$[0]') FROM device_state AS s, json_each(s.json, '$.newest') "
                                          "WHERE part = 'registers' ORDER BY 1")))
        << query.lastError().text().toStdString();
    while (query.next())
        numbers << QStringLiteral("row ") + query.value(0).toString();
    return numbers;
}

// The registers a receipt changes ride in the registers' record; a receipt that changes more numbers than the
// record holds writes them all to their rows. Another program reads the same values either way.
TEST_F(EmulatorStore, ARegisterIsWrittenToItsRowOnlyWhenTheRecordIsFull)
{
    const RegisterRowWrites writes(*device);
    ASSERT_EQ(sellReceipt(*driver, rub(12)), 0);
    ASSERT_EQ(sellReceipt(*driver, rub(4)), 0);
    // Department 1, card payment (type 2): the shift and grand totals (cash 0, 73, 88, 92, 193), the receipt
    // counts (operation 0, 20); no cash moved. A row holds a number's cash and operation register.
    const QStringList receiptNumbers{QStringLiteral("row 0"),  QStringLiteral("row 20"), QStringLiteral("row 73"),
                                     QStringLiteral("row 88"), QStringLiteral("row 92"), QStringLiteral("row 193")};
    EXPECT_EQ(writes.rows(), QStringList());
    EXPECT_EQ(numbersInTheRecord(*device), receiptNumbers);
    TZelfa other(fixture.createRegister());
    EXPECT_EQ(cashRegister(other, 92), rub(16));
    EXPECT_EQ(cashRegister(other, 88), rub(16));

    // One line in each department: cash registers 0-15 besides the totals.
    for (int department = 1; department <= 16; ++department) {
        driver->put_StringForPrinting(QStringLiteral("Товар"));
        driver->put_Price(rub(1));
        driver->put_Quantity(1);
        driver->put_Department(department);
        ASSERT_EQ(driver->Sale(), 0);
    }
    driver->put_Summ1(Currency());
    driver->put_Summ2(rub(16));
    ASSERT_EQ(driver->CloseCheck(), 0);
    const QStringList written = writes.rows();
    EXPECT_GT(static_cast<std::size_t>(written.size()), Registers::NewestNumbersLimit);
    for (const QString &number : receiptNumbers + QStringList{QStringLiteral("row 15")})
        EXPECT_TRUE(written.contains(number)) << number.toStdString();
    EXPECT_EQ(numbersInTheRecord(*device), QStringList());
    EXPECT_EQ(cashRegister(other, 92), rub(32));
    EXPECT_EQ(cashRegister(other, 15), rub(1));
    TZelfa restarted(fixture.createRegister());
    EXPECT_EQ(cashRegister(restarted, 0), rub(17));
}

TEST_F(EmulatorStore, TwoRegisterObjectsOnOneFileSeeEachOthersRegisters)
{
    const auto second = fixture.createRegister();
    TZelfa other(second);
    ASSERT_EQ(sellReceipt(*driver, rub(7)), 0);
    EXPECT_EQ(cashRegister(other, 92), rub(7));
    other.put_Summ1(rub(30));
    ASSERT_EQ(other.CashIncome(), 0);
    EXPECT_EQ(cashRegister(*driver, 98), rub(30));
    driver->put_RegisterNumber(21);
    ASSERT_EQ(driver->GetOperationReg(), 0);
    EXPECT_EQ(driver->get_ContentsOfOperationRegister(), 1);
}

// A write that follows another object's write on the same file builds on it, whichever of the two wrote last.
TEST_F(EmulatorStore, WritesOfTwoObjectsTakingTurnsAddUp)
{
    const auto second = fixture.createRegister();
    TZelfa other(second);
    for (int round = 1; round <= 3; ++round) {
        driver->put_Summ1(rub(20));
        ASSERT_EQ(driver->CashIncome(), 0);
        other.put_Summ1(rub(30));
        ASSERT_EQ(other.CashIncome(), 0);
        ASSERT_EQ(driver->CashIncome(), 0); // a second write of this object, right after its own
    }
    TZelfa fresh(fixture.createRegister());
    EXPECT_EQ(cashRegister(fresh, 98), rub(3 * (20 + 30 + 20)));
}

// A receipt's newest lines ride in its record and the earlier ones are rows, which a closed receipt leaves for the
// next to write over: every receipt reads back as its own lines, in order, in this program and in another one.
TEST_F(EmulatorStore, EveryReceiptReadsBackAsItsOwnLines)
{
    const auto sell = [&](const QString &name) {
        driver->put_StringForPrinting(name);
        driver->put_Price(rub(5));
        driver->put_Quantity(1);
        driver->put_Department(1);
        return driver->Sale();
    };
    const auto namesIn = [](EmulatedRegister &device) {
        QStringList names;
        for (const ReceiptItem &item : device.model().receipt.items())
            names << item.name;
        return names;
    };
    const auto lines = [](const QString &prefix, std::size_t count) {
        QStringList names;
        for (std::size_t i = 1; i <= count; ++i)
            names << prefix + QString::number(i);
        return names;
    };
    const auto close = [&](TZelfa &seller, std::size_t count) {
        seller.put_Summ1(rub(5 * static_cast<int>(count)));
        return seller.CloseCheck();
    };
    const std::size_t longer = 2 * ReceiptModel::NewestItemsLimit + 2;
    for (const QString &name : lines(QStringLiteral("Первый "), longer))
        ASSERT_EQ(sell(name), 0);
    EXPECT_EQ(namesIn(*fixture.createRegister()), lines(QStringLiteral("Первый "), longer));
    ASSERT_EQ(close(*driver, longer), 0);

    // The line sold last has just moved into a row when its tag comes.
    const std::size_t shorter = ReceiptModel::NewestItemsLimit + 1;
    for (const QString &name : lines(QStringLiteral("Второй "), shorter))
        ASSERT_EQ(sell(name), 0);
    driver->put_TagNumber(1191);
    driver->put_TagType(7);
    driver->put_TagValueStr(QStringLiteral("доп"));
    ASSERT_EQ(driver->FNSendTagOperation(), 0);
    const auto other = fixture.createRegister();
    EXPECT_EQ(namesIn(*other), lines(QStringLiteral("Второй "), shorter));
    EXPECT_EQ(other->model().receipt.items().back().tags, device->model().receipt.items().back().tags);
    EXPECT_FALSE(other->model().receipt.items().back().tags.isEmpty());
    TZelfa otherDriver(other);
    ASSERT_EQ(close(otherDriver, shorter), 0);

    ASSERT_EQ(sell(QStringLiteral("Новый")), 0);
    EXPECT_EQ(namesIn(*fixture.createRegister()), QStringList{QStringLiteral("Новый")});
    EXPECT_EQ(namesIn(*device), QStringList{QStringLiteral("Новый")});
    ASSERT_EQ(close(*driver, 1), 0);
    EXPECT_FALSE(fixture.createRegister()->model().receipt.isReceiptOpen());
    EXPECT_EQ(namesIn(*fixture.createRegister()), QStringList());
}

// A sound open receipt read back after a restart, its lines in rows and in the record, with tags of its line and of
// the document, closes into a document the register reads back whole with those tags.
TEST_F(EmulatorStore, AStoredOpenReceiptClosesAfterARestartWithItsTags)
{
    const std::size_t lines = ReceiptModel::NewestItemsLimit + 2;
    for (std::size_t i = 0; i < lines; ++i)
        ASSERT_EQ(saleOf(*driver, rub(2)), 0);
    driver->put_TLVData(QString::fromLatin1(Tlv::text(1192, QStringLiteral("AB"))));
    ASSERT_EQ(driver->FNSendTLVOperation(), 0);
    driver->put_TLVData(QString::fromLatin1(Tlv::text(1192, QStringLiteral("CD"))));
    ASSERT_EQ(driver->FNSendTLV(), 0);

    TZelfa restarted(fixture.createRegister());
    restarted.put_Summ1(rub(2 * static_cast<int>(lines)));
    restarted.put_Summ2(Currency());
    ASSERT_EQ(restarted.CloseCheck(), 0) << restarted.get_ResultCodeDescription().toStdString();
    const std::vector<Tlv::Entry> document = readDocumentTlv(restarted, restarted.get_DocumentNumber());
    const Tlv::Entry *documentTag = findTag(document, 1192);
    ASSERT_NE(documentTag, nullptr);
    EXPECT_EQ(documentTag->value, QByteArray("CD"));
    std::vector<Tlv::Entry> items;
    for (const Tlv::Entry &entry : document)
        if (entry.tag == Tag::Item)
            items.push_back(entry);
    ASSERT_EQ(items.size(), lines);
    const std::optional<std::vector<Tlv::Entry>> lastItem = Tlv::parseWhole(items.back().value);
    ASSERT_TRUE(lastItem.has_value());
    const Tlv::Entry *itemTag = findTag(*lastItem, 1192);
    ASSERT_NE(itemTag, nullptr);
    EXPECT_EQ(itemTag->value, QByteArray("AB"));
}

// Whatever state the calls leave, a register started on it loads it: the checks of a stored state are those of the
// calls, never stricter.
TEST_F(EmulatorStore, EveryStateTheCallsLeaveLoadsAgain)
{
    const auto amount = [&](Currency value) { driver->put_Summ1(value); };
    const auto tag = [&](const QString &text) { driver->put_TLVData(QString::fromLatin1(Tlv::text(1192, text))); };
    const std::pair<const char *, std::function<int32_t()>> calls[] = {
        {"Sale", [&] { return saleOf(*driver, rub(7)); }},
        {"Sale", [&] { return saleOf(*driver, rub(3)); }},
        {"Discount", [&] { amount(rub(10)); return driver->Discount(); }},
        {"Charge", [&] { amount(rub(4)); return driver->Charge(); }},
        {"FNSendTLVOperation", [&] { tag(QStringLiteral("Строка")); return driver->FNSendTLVOperation(); }},
        {"FNSendTLV", [&] { tag(QStringLiteral("Документ")); return driver->FNSendTLV(); }},
        {"FNBeginSTLVTag", [&] { driver->put_TagNumber(1223); return driver->FNBeginSTLVTag(); }},
        {"FNAddTag", [&] {
             driver->put_TagNumber(1044);
             driver->put_TagType(7);
             driver->put_TagValueStr(QStringLiteral("Агент"));
             return driver->FNAddTag();
         }},
        {"CloseCheck", [&] { amount(rub(4)); driver->put_Summ2(Currency()); return driver->CloseCheck(); }},
        {"FNOperation", [&] {
             driver->put_CheckType(1);
             driver->put_StringForPrinting(QStringLiteral("Товар"));
             driver->put_Price(rub(1));
             driver->put_Quantity(0.001);
             driver->put_Department(1);
             driver->put_Summ1Enabled(false);
             return driver->FNOperation();
         }},
        {"CancelCheck", [&] { return driver->CancelCheck(); }},
        {"PrintReportWithCleaning", [&] { return driver->PrintReportWithCleaning(); }},
    };
    for (const auto &[name, call] : calls) {
        SCOPED_TRACE(name);
        ASSERT_EQ(call(), 0) << driver->get_ResultCodeDescription().toStdString();
        EXPECT_NO_THROW(fixture.createRegister());
    }
}

// A file that kept the revision counter in a table of its own goes on counting from it: parts stamped with
// revisions up to it stay readable, and a second program still sees the first one's writes.
TEST_F(EmulatorStore, AnOldRevisionTableMovesIntoTheStateTable)
{
    ASSERT_EQ(sellReceipt(*driver, rub(3)), 0);
    device.reset();
    driver.reset();
    execOnFile(fixture.databasePath(),
               {QStringLiteral("CREATE TABLE state_revision (id INTEGER PRIMARY KEY CHECK (id = 1), revision INTEGER NOT NULL)"),
                QStringLiteral("INSERT INTO state_revision SELECT 1, version FROM device_state WHERE part = 'revision'"),
                QStringLiteral("DELETE FROM device_state WHERE part = 'revision'")});

    std::shared_ptr<EmulatedRegister> first;
    ASSERT_NO_THROW(first = fixture.createRegister());
    TZelfa seller(first);
    TZelfa watcher(fixture.createRegister());
    EXPECT_EQ(cashRegister(watcher, 92), rub(3));
    ASSERT_EQ(sellReceipt(seller, rub(4)), 0);
    EXPECT_EQ(cashRegister(watcher, 92), rub(7));

    QSqlQuery query(first->database().connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM sqlite_master WHERE name = 'state_revision'), "
                                          "(SELECT version FROM device_state WHERE part = 'revision'), "
                                          "(SELECT MAX(version) FROM device_state WHERE part <> 'revision')")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
    EXPECT_GT(query.value(1).toLongLong(), 0);
    EXPECT_EQ(query.value(1).toLongLong(), query.value(2).toLongLong());
}

// A file from before the registers were rows keeps them in its record: they move into rows, nothing lost.
TEST(EmulatorStoreFile, AnOldRegistersRecordMovesIntoRows)
{
    EmulatorFixture fixture;
    fixture.createRegister();
    QStringList cash;
    for (int i = 0; i < 99; ++i)
        cash << QStringLiteral("'%1'").arg((i + 1) * 100);
    QStringList payments;
    for (int i = 0; i < 64; ++i)
        payments << QStringLiteral("'%1'").arg(i == 17 ? 550000 : 0);
    execOnFile(fixture.databasePath(),
               {QStringLiteral("DROP TABLE register_values"),
                QStringLiteral("UPDATE device_state SET json = json_object('cash', json_array(%1), "
                               "'operations', json_array(1, 2, 3, 4, 5, 6, 7, 8), 'nonClearablePayments', json_array(%2), "
                               "'corrections', json_array('0', '0', '90000', '0')) WHERE part = 'registers'")
                    .arg(cash.join(QLatin1Char(',')), payments.join(QLatin1Char(',')))});

    fixture.createRegister();
    TZelfa driver(fixture.createRegister());
    EXPECT_EQ(cashRegister(driver, 0), Currency::fromScaled(100));
    EXPECT_EQ(cashRegister(driver, 98), Currency::fromScaled(9900));
    EXPECT_EQ(cashRegister(driver, 209), rub(55)); // purchases, payment type 2
    EXPECT_EQ(cashRegister(driver, 157), rub(9));  // corrections of calculation sign 3
    EXPECT_EQ(cashRegister(driver, 99), Currency());
    driver.put_RegisterNumber(7);
    ASSERT_EQ(driver.GetOperationReg(), 0);
    EXPECT_EQ(driver.get_ContentsOfOperationRegister(), 8);
    driver.put_CheckType(3);
    ASSERT_EQ(driver.FNGetNonClearableSummEx(), 0);
    EXPECT_EQ(driver.get_Summ2(), rub(55));

    const auto reopened = fixture.createRegister();
    QSqlQuery query(reopened->database().connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT (SELECT 2 * COUNT(*) FROM register_values), "
                                          "(SELECT json_type(json, '$.cash') FROM device_state WHERE part = 'registers')")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), Registers::CashCount + Registers::OperationCount);
    EXPECT_TRUE(query.value(1).isNull());
}

// A file with a row per register, keyed by kind and number: the rows move into a row per number.
TEST(EmulatorStoreFile, RegisterRowsOfTheEarlierLayoutMoveIntoARowPerNumber)
{
    EmulatorFixture fixture;
    fixture.createRegister();
    execOnFile(fixture.databasePath(),
               {QStringLiteral("DROP TABLE register_values"),
                QStringLiteral("CREATE TABLE registers (kind TEXT NOT NULL, number INTEGER NOT NULL, value INTEGER NOT NULL, "
                               "PRIMARY KEY (kind, number)) WITHOUT ROWID"),
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 255) "
                               "INSERT INTO registers SELECT 'cash', i, i * 100 FROM n UNION ALL "
                               "SELECT 'operation', i, i + 7 FROM n")});

    TZelfa driver(fixture.createRegister());
    EXPECT_EQ(cashRegister(driver, 0), Currency());
    EXPECT_EQ(cashRegister(driver, 121), Currency::fromScaled(12100));
    EXPECT_EQ(cashRegister(driver, 255), Currency::fromScaled(25500));
    driver.put_RegisterNumber(200);
    ASSERT_EQ(driver.GetOperationReg(), 0);
    EXPECT_EQ(driver.get_ContentsOfOperationRegister(), 207);

    const auto reopened = fixture.createRegister();
    QSqlQuery query(reopened->database().connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM sqlite_master WHERE name = 'registers'), "
                                          "(SELECT COUNT(*) FROM register_values)")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
    EXPECT_EQ(query.value(1).toInt(), Registers::CashCount);
}

namespace {

// A register started under a permissive umask writes its state: the file and its -wal and -shm are all private.
void expectPrivateStoreFiles(const EmulatorFixture &fixture)
{
    const mode_t previous = umask(022);
    auto device = fixture.createRegister();
    TZelfa driver(device);
    umask(previous);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        struct stat info{};
        ASSERT_EQ(stat(QFile::encodeName(fixture.databasePath() + suffix).constData(), &info), 0)
            << suffix.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix.toStdString();
    }
}

} // namespace

TEST(EmulatorStoreFile, NewDatabaseAndItsWalAndShmArePrivate)
{
    EmulatorFixture fixture;
    expectPrivateStoreFiles(fixture);
}

struct Damage
{
    const char *what;
    const char *part;
    const char *statement;
    // What the message says of the value, in the user's words with the value and its bound, where the case pins it.
    const char *detail = nullptr;
};

class DamagedRecord : public ::testing::TestWithParam<Damage>
{
};

// A driver setting kept in the file, which a reset after damage carries over.
constexpr int32_t KeptTimeout = 250;

TEST_P(DamagedRecord, IsRefusedWithTheFileUnchangedUntilReset)
{
    EmulatorFixture fixture;
    {
        TZelfa driver(fixture.createRegister());
        driver.put_Timeout(KeptTimeout);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        ASSERT_EQ(sellReceipt(driver, rub(3)), 0);
        // Enough lines that the earlier ones are rows and the newest ride in the receipt's record.
        for (std::size_t i = 0; i <= ReceiptModel::NewestItemsLimit + 1; ++i) {
            driver.put_StringForPrinting(QStringLiteral("Открытый чек"));
            driver.put_Price(rub(2));
            driver.put_Quantity(1);
            driver.put_Department(1);
            ASSERT_EQ(driver.Sale(), 0);
        }
    }
    // Another program damaged the record and still has the file open: the damage is in the -wal alone.
    const QString path = fixture.databasePath();
    HeldConnection otherProgram(path);
    otherProgram.exec(QString::fromUtf8(GetParam().statement));
    const QByteArray before = fileBytes(path);
    const QByteArray walBefore = fileBytes(path + QStringLiteral("-wal"));
    ASSERT_FALSE(walBefore.isEmpty());

    const auto expectRefused = [&](const EmulatorOptions &options) {
        try {
            EmulatedRegister::create(options);
            ADD_FAILURE() << "a damaged register started";
        } catch (const EStoredRecordError &e) {
            EXPECT_TRUE(e.message().contains(options.databasePath)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("«%1»").arg(StoredRecord::recordTitle(QLatin1String(GetParam().part)))))
                << e.message().toStdString();
            if (GetParam().detail) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().detail))) << e.message().toStdString();
            }
        }
    };
    expectRefused(fixture.options());
    EXPECT_EQ(fileBytes(path), before);

    // The programs ask the user: a "no" leaves the file as it is, a "yes" keeps a copy of it and writes a factory-new
    // register with the driver settings over it.
    QStringList asked;
    bool answer = false;
    EmulatedRegister::setDamagedStateQuestion([&](const QString &message) {
        asked << message;
        return answer;
    });
    expectRefused(fixture.options());
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(keptFiles(path).isEmpty());
    answer = true;
    auto device = EmulatedRegister::create(fixture.options());
    EmulatedRegister::setDamagedStateQuestion({});
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.first().contains(path));
    EXPECT_EQ(device->model().fiscal.lastDocumentNumber(), 0);
    EXPECT_FALSE(device->model().receipt.isReceiptOpen());
    EXPECT_EQ(TZelfa(device).get_Timeout(), KeptTimeout);

    // A copy of the damaged file is kept whole beside it, under the name the question gave: its -wal holds the damage.
    // The -shm is SQLite's index of the -wal and is rebuilt from it.
    const QStringList kept = keptFiles(path);
    ASSERT_EQ(kept.size(), 2) << kept.join(QLatin1Char(' ')).toStdString();
    const QString keptPath = QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first();
    EXPECT_EQ(kept, QStringList({kept.first(), kept.first() + QStringLiteral("-wal")}));
    EXPECT_TRUE(asked.last().contains(keptPath)) << asked.last().toStdString();
    EXPECT_EQ(fileBytes(keptPath), before);
    EXPECT_EQ(fileBytes(keptPath + QStringLiteral("-wal")), walBefore);
    EmulatorOptions keptCopy = fixture.options();
    keptCopy.databasePath = keptPath;
    expectRefused(keptCopy);
    // The other program lets go of the kept file only after the new one's register: its close deletes a -wal by name.
    device.reset();
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, DamagedRecord,
    ::testing::Values(
        Damage{"NotJson", "shift", "UPDATE device_state SET json = '{\"open\": tru' WHERE part = 'shift'"},
        Damage{"MissingField", "registers",
               "UPDATE device_state SET json = json_remove(json, '$.rows') WHERE part = 'registers'"},
        Damage{"RegisterNotANumber", "registers",
               "UPDATE register_values SET cash = 'много' WHERE number = 200",
               "(денежный регистр 200 «Необнуляемое накопление оплат типом 9 в приходах» не является целым числом)"},
        Damage{"NegativeCount", "registers",
               "UPDATE register_values SET operation = -1 WHERE number = 3",
               "(операционный регистр 3 «Количество чеков возвратов расхода за смену» = -1 вне диапазона 0..2147483647)"},
        Damage{"UnknownRegister", "registers", "UPDATE register_values SET number = 256 WHERE number = 255",
               "(номер регистра = 256 вне диапазона 0..255)"},
        Damage{"LostRegisterRow", "registers", "DELETE FROM register_values WHERE number = 255"},
        Damage{"UnknownRegisterInTheRecord", "registers",
               "UPDATE device_state SET json = json_set(json, '$.newest', json('[[256, \"0\", 0]]')) "
               "WHERE part = 'registers'",
               "(номер регистра = 256 вне диапазона 0..255)"},
        Damage{"WrongType", "fiscal",
               "UPDATE device_state SET json = json_set(json, '$.lastDocument', 'много') WHERE part = 'fiscal'"},
        // The layout before the rows: 99 cash registers and 8 counts as arrays in the record.
        Damage{"CountPast32BitsInAnOldRecord", "registers",
               "UPDATE device_state SET json = json_object('cash', (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
               "SELECT i + 1 FROM n WHERE i < 99) SELECT json_group_array('0') FROM n), "
               "'operations', json_array(0, 0, 0, 0, 0, 2147483648, 0, 0), 'nonClearablePayments', json_array(), "
               "'corrections', json_array()) WHERE part = 'registers'",
               "(операционный регистр 5 «Количество выплат за смену» = 2147483648 вне диапазона 0..2147483647)"},
        Damage{"ShortArrayInAnOldRecord", "registers",
               "UPDATE device_state SET json = json_object('cash', json_array('0'), 'operations', json_array(), "
               "'nonClearablePayments', json_array(), 'corrections', json_array()) WHERE part = 'registers'"},
        Damage{"BadItemRow", "receipt", "UPDATE receipt_items SET json = '{\"name\": 1}'"},
        Damage{"LostItemRow", "receipt", "DELETE FROM receipt_items"},
        Damage{"MoreLinesInTheRecordThanCounted", "receipt",
               "UPDATE device_state SET json = json_set(json, '$.itemCount', 0) WHERE part = 'receipt'"},
        Damage{"TapeEntryNotAnArray", "tape",
               "UPDATE device_state SET json = json_set(json, '$.newest', json('[1]')) WHERE part = 'tape'"},
        Damage{"MissingRecord", "wares", "DELETE FROM device_state WHERE part = 'wares'"},
        // A part is written with the revision it makes: a version outside 0..revision is damage, not age.
        Damage{"VersionBelowZero", "registers", "UPDATE device_state SET version = -1 WHERE part = 'registers'"},
        Damage{"VersionAheadOfTheStore", "fiscal",
               "UPDATE device_state SET version = (SELECT version + 1 FROM device_state WHERE part = 'revision') "
               "WHERE part = 'fiscal'"},
        Damage{"VersionNotANumber", "shift", "UPDATE device_state SET version = '1x' WHERE part = 'shift'"},
        Damage{"ShiftNumberBelowZero", "shift",
               "UPDATE device_state SET json = json_set(json, '$.number', -5) WHERE part = 'shift'"},
        // Either value would be written back over the other: a grand total must not become 0.0001.
        Damage{"RegisterNumberTwiceInTheRecord", "registers",
               "UPDATE device_state SET json = json_set(json, '$.newest', json('[[92,\"365497000\",0],[92,\"1\",0]]')) "
               "WHERE part = 'registers'"},
        Damage{"MoneyWithANulAndMoreAfterTheNumber", "receipt",
               "UPDATE device_state SET json = replace(json, '\"discounts\":\"0\"', '\"discounts\":\"5000\\u0000 99\"') "
               "WHERE part = 'receipt'"},
        // A file of this layout has every record: a missing tape record is lost entries, not an older file.
        Damage{"MissingTapeRecord", "tape", "DELETE FROM device_state WHERE part = 'tape'"},
        Damage{"RevisionRowDeleted", "revision", "DELETE FROM device_state WHERE part = 'revision'"},
        Damage{"RevisionBelowZero", "revision", "UPDATE device_state SET version = -1 WHERE part = 'revision'"}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.what); });

struct FileDamage
{
    const char *what;
    std::function<void(const QString &path)> damage;
    const char *reason;  // what the message says is wrong
    bool settingsKept;   // the new file starts with the damaged one's driver settings
};

class DamagedFile : public ::testing::TestWithParam<FileDamage>
{
};

// A file SQLite cannot read is a damaged state as a record is: the programs' question names the file and the reason;
// a "no" leaves it as it is, a "yes" keeps a copy of it beside it and resets the file to a register that works.
TEST_P(DamagedFile, IsRefusedUntilTheUserAgreesThenCopiedAndReset)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa driver(fixture.createRegister());
        driver.put_Timeout(KeptTimeout);
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    ASSERT_NO_FATAL_FAILURE(GetParam().damage(path));
    const QByteArray before = fileBytes(path);
    const QString reason = QString::fromUtf8(GetParam().reason);

    const InstalledEmulatorDialogs dialogs;
    ScriptedPrompts prompts;
    prompts.answerQuestion(false);
    try {
        EmulatedRegister::create(fixture.options());
        FAIL() << "a damaged file was opened";
    } catch (const EStoredRecordError &e) {
        EXPECT_EQ(e.message().count(QStringLiteral("«%1»").arg(path)), 1) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(reason)) << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(keptFiles(path).isEmpty());

    prompts.answerQuestion(true);
    std::shared_ptr<EmulatedRegister> device;
    ASSERT_NO_THROW(device = EmulatedRegister::create(fixture.options()));
    const QStringList questions = prompts.questions();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions.first().contains(path) && questions.first().contains(reason)) << questions.first().toStdString();
    // Beside the kept copy only its own -wal, if the file had one.
    const QStringList kept = keptFiles(path);
    ASSERT_FALSE(kept.isEmpty());
    for (const QString &name : kept.mid(1))
        EXPECT_EQ(name, kept.first() + QStringLiteral("-wal")) << kept.join(QLatin1Char(' ')).toStdString();
    const QString keptPath = QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first();
    EXPECT_TRUE(questions.last().contains(keptPath)) << questions.last().toStdString();
    EXPECT_EQ(fileBytes(keptPath), before);

    TZelfa driver(device);
    EXPECT_EQ(driver.get_Timeout(), GetParam().settingsKept ? KeptTimeout : 100);
    ASSERT_EQ(registerFiscalStorage(driver), 0) << driver.get_ResultCodeDescription().toStdString();
    ASSERT_EQ(driver.OpenSession(), 0);
    EXPECT_EQ(sellReceipt(driver, rub(3)), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, DamagedFile,
    ::testing::Values(
        FileDamage{"SettingsPageOverwritten", [](const QString &path) { overwriteTablePage(path, "settings"); },
                   "database disk image is malformed", false},
        FileDamage{"StatePageOverwritten", [](const QString &path) { overwriteTablePage(path, "device_state"); },
                   "database disk image is malformed", true},
        // Read by the registers' part as it loads: the file is named once, not as a record within a record.
        FileDamage{"RegisterRowsPageOverwritten",
                   [](const QString &path) { overwriteTablePage(path, "register_values"); },
                   "database disk image is malformed", true},
        FileDamage{"LayoutBelowZero",
                   [](const QString &path) { execOnFile(path, {QStringLiteral("PRAGMA user_version = -1")}); },
                   "номер формата файла -1 меньше нуля", true},
        // The layout is read before the journal mode is set: the kept copy is the file as it was, header and all.
        FileDamage{"LayoutBelowZeroInRollbackJournalMode",
                   [](const QString &path) {
                       execOnFile(path, {QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("PRAGMA user_version = -1")});
                   },
                   "номер формата файла -1 меньше нуля", true}),
    [](const ::testing::TestParamInfo<FileDamage> &info) { return std::string(info.param.what); });

// Numbers just past what the register can carry are damage like any other: read and computed with, they
// overflowed, and a register that wrote one back refused its own file at the next start.
INSTANTIATE_TEST_SUITE_P(
    StoredBound, DamagedRecord,
    ::testing::Values(
        // Register 92 in the record and in its row: one kopeck past six bytes, and the largest 64-bit number.
        Damage{"GrandTotalPastSixBytes", "registers",
               "UPDATE device_state SET json = json_set(json, '$.newest', json('[[92,\"28147497671065600\",0]]')) "
               "WHERE part = 'registers'",
               "(денежный регистр 92 «Необнуляемый итог приходов» = 2814749767106.5600 вне диапазона "
               "0.0000..2814749767106.5500)"},
        Damage{"GrandTotalRowOfTheLargestInteger", "registers",
               "UPDATE register_values SET cash = 9223372036854775807 WHERE number = 92",
               "(денежный регистр 92 «Необнуляемый итог приходов» = 922337203685477.5807 вне диапазона "
               "0.0000..2814749767106.5500)"},
        Damage{"DrawerBelowZero", "registers", "UPDATE register_values SET cash = -100 WHERE number = 98"},
        // Earlier releases kept counts in 32 bits: a count is read up to what they wrote, and no further.
        Damage{"ShiftCountPast32Bits", "registers",
               "UPDATE register_values SET operation = 2147483648 WHERE number = 0",
               "(операционный регистр 0 «Количество чеков приходов за смену» = 2147483648 вне диапазона 0..2147483647)"},
        Damage{"ReserveCountPast32BitsInTheRecord", "registers",
               "UPDATE device_state SET json = json_set(json, '$.newest', json('[[148,\"0\",4294967296]]')) "
               "WHERE part = 'registers'",
               "(операционный регистр 148 «Резерв» = 4294967296 вне диапазона 0..2147483647)"},
        Damage{"ShiftNumberPastTwoBytes", "shift",
               "UPDATE device_state SET json = json_set(json, '$.number', 65536) WHERE part = 'shift'"},
        // No release's calls took a quantity past the largest: what they took beyond today's bounds loads
        // (EarlierReleaseFilesTests).
        Damage{"LineQuantityOf1e308", "receipt",
               "UPDATE device_state SET json = json_set(json, '$.items[0].quantity', 1e308) WHERE part = 'receipt'"},
        Damage{"FiscalMemoryShiftTotalPastSixBytes", "legacyMemory",
               "UPDATE device_state SET json = json_set(json, '$.shifts', json('[{\"number\": 1, \"date\": \"\", "
               "\"totals\": [\"28147497671065600\", \"0\", \"0\", \"0\"]}]')) WHERE part = 'legacyMemory'"},
        Damage{"WarePricePastFiveBytes", "wares",
               "UPDATE device_state SET json = json_set(json, '$.wares', json('[{\"code\": 1, \"department\": 1, "
               "\"price\": \"9223372036854775807\", \"taxes\": [0, 0, 0, 0], \"name\": \"\", "
               "\"receipt\": [\"0\", \"0\", \"0\", \"0\"], \"shift\": [\"0\", \"0\", \"0\", \"0\"]}]')) WHERE part = 'wares'"},
        Damage{"PaymentRefundedPastItsAmount", "norbix",
               "UPDATE device_state SET json = json_set(json, '$.payments', json('[{\"serverPaymentId\": \"1\", "
               "\"clientPaymentId\": \"2\", \"payData\": \"\", \"amount\": \"10000\", \"refunded\": \"20000\", "
               "\"status\": 6}]')) WHERE part = 'norbix'"},
        Damage{"TapeFontPastOneByte", "tape",
               "UPDATE device_state SET json = json_set(json, '$.newest', json('[[0, 256, 1, 0, \"строка\"]]')) "
               "WHERE part = 'tape'"}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.what); });

// A stored open receipt, its tags and the counters beside the archive hold what some release's calls could store:
// tags cut short, lines in a closed receipt or counters that disagree with the archive were never written, and read
// anyway, the receipt closed into a document the register could not read back or a number was given out again.
INSTANTIATE_TEST_SUITE_P(
    StoredReceipt, DamagedRecord,
    ::testing::Values(
        Damage{"DocumentTagCutShort", "fiscal",
               "UPDATE device_state SET json = json_set(json, '$.documentTags', 'a80410004142') WHERE part = 'fiscal'"},
        Damage{"LineRowTagCutShort", "receipt",
               "UPDATE receipt_items SET json = json_set(json, '$.tags', 'a80410004142') WHERE position = 0"},
        Damage{"LastDocumentBelowTheArchive", "fiscal",
               "UPDATE device_state SET json = json_set(json, '$.lastDocument', json_extract(json, '$.lastDocument') - 1, "
               "'$.firstUnsent', 1) WHERE part = 'fiscal'"},
        Damage{"LastDocumentAboveTheArchive", "fiscal",
               "UPDATE device_state SET json = json_set(json, '$.lastDocument', json_extract(json, '$.lastDocument') + 1) "
               "WHERE part = 'fiscal'"},
        Damage{"FirstUnsentPastTheLastDocument", "fiscal",
               "UPDATE device_state SET json = json_set(json, '$.firstUnsent', json_extract(json, '$.lastDocument') + 2) "
               "WHERE part = 'fiscal'"},
        Damage{"TicketOfAnUnsentDocument", "fiscal",
               "INSERT INTO ofd_tickets (document, date, sign) SELECT json_extract(json, '$.lastDocument') + 1, "
               "'2026-12-01T10:00:00', zeroblob(18) FROM device_state WHERE part = 'fiscal'"},
        Damage{"LinesOfAClosedReceipt", "receipt",
               "UPDATE device_state SET json = json_set(json, '$.document', 0) WHERE part = 'receipt'"}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.what); });

namespace {

// The largest amount a cash register carries, as it is stored: six bytes of kopecks.
constexpr const char *LargestCash = "28147497671065500";

int32_t closeInCash(TZelfa &driver, Currency paid)
{
    driver.put_Summ1(paid);
    driver.put_Summ2(Currency());
    return driver.CloseCheck();
}

int32_t cashIn(TZelfa &driver, Currency amount)
{
    driver.put_Summ1(amount);
    return driver.CashIncome();
}

int32_t shortReportOfShifts(TZelfa &driver, int32_t first, int32_t last)
{
    driver.put_Password(5);
    driver.put_FirstSessionNumber(first);
    driver.put_LastSessionNumber(last);
    return driver.GetShortReportInSessionRange();
}

// A register with a fiscal storage, an open shift and one receipt closed.
void sellOneReceipt(EmulatedRegister &, TZelfa &driver)
{
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    ASSERT_EQ(sellReceipt(driver, rub(3)), 0);
}

void leaveAReceiptOpen(EmulatedRegister &device, TZelfa &driver)
{
    sellOneReceipt(device, driver);
    ASSERT_EQ(saleOf(driver, rub(1)), 0);
}

// A register with fiscal memory, fiscalized (the tax inspector's password becomes 5), with one shift closed.
void closeAShiftInFiscalMemory(EmulatedRegister &device, TZelfa &driver)
{
    device.setProfile(ModelProfile::legacy());
    driver.put_Password(0);
    driver.put_NewPasswordTI(5);
    driver.put_RNM(QStringLiteral("1234567890"));
    driver.put_INN(QString::fromLatin1(TestINN));
    ASSERT_EQ(driver.Fiscalization(), 0) << driver.get_ResultCodeDescription().toStdString();
    driver.put_Password(30);
    ASSERT_EQ(saleOf(driver, rub(70)), 0);
    ASSERT_EQ(closeInCash(driver, rub(70)), 0);
    ASSERT_EQ(driver.PrintReportWithCleaning(), 0);
}

struct AtBound
{
    const char *what;
    void (*prepare)(EmulatedRegister &, TZelfa &);
    const char *statement; // %1 is LargestCash; statements apart by "; "
    // Calls that fit before the one that would carry a number past its bound.
    int32_t (*fittingFirst)(TZelfa &);
    int32_t (*overflowing)(TZelfa &);
    // A call the register still takes afterwards.
    int32_t (*fitting)(TZelfa &);
};

class StoredNumberAtItsBound : public ::testing::TestWithParam<AtBound>
{
};

} // namespace

// A number at its bound is read; a call that would carry it past answers the overflow and writes nothing, where
// it wrapped before (a grand total became negative, a count became one its next start refused).
TEST_P(StoredNumberAtItsBound, RefusesTheCallThatWouldPassItAndWritesNothing)
{
    EmulatorFixture fixture;
    {
        auto device = fixture.createRegister();
        TZelfa driver(device);
        GetParam().prepare(*device, driver);
        if (HasFatalFailure())
            return;
    }
    execOnFile(fixture.databasePath(), QString::fromUtf8(GetParam().statement).arg(QLatin1String(LargestCash)).split(QStringLiteral("; ")));

    TZelfa driver(fixture.createRegister());
    if (GetParam().fittingFirst) {
        ASSERT_EQ(GetParam().fittingFirst(driver), 0) << driver.get_ResultCodeDescription().toStdString();
    }
    const qint64 revision = storedRevision(fixture.databasePath());
    EXPECT_EQ(GetParam().overflowing(driver), ResultCodes::AccumulationOverflow);
    EXPECT_TRUE(driver.get_ResultCodeDescription().startsWith(QStringLiteral("Переполнение накопления")))
        << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(storedRevision(fixture.databasePath()), revision);
    EXPECT_EQ(GetParam().fitting(driver), 0) << driver.get_ResultCodeDescription().toStdString();
    // What the register wrote it reads again.
    EXPECT_NO_THROW(fixture.createRegister());
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, StoredNumberAtItsBound,
    ::testing::Values(
        AtBound{"GrandTotal", sellOneReceipt,
                "UPDATE device_state SET json = json_set(json, '$.newest', json('[[92,\"%1\",0]]')) WHERE part = 'registers'",
                [](TZelfa &d) { return saleOf(d, rub(1)); }, [](TZelfa &d) { return closeInCash(d, rub(1)); },
                [](TZelfa &d) { return d.CancelCheck(); }},
        AtBound{"CashInTheDrawer", sellOneReceipt,
                "UPDATE device_state SET json = json_set(json, '$.newest', json('[[98,\"%1\",0]]')) WHERE part = 'registers'",
                nullptr, [](TZelfa &d) { return cashIn(d, rub(0, 1)); },
                [](TZelfa &d) {
                    d.put_Summ1(rub(1));
                    return d.CashOutcome();
                }},
        // A receipt whose close could not be counted does not open.
        AtBound{"SalesInTheShift", sellOneReceipt,
                "UPDATE device_state SET json = json_set(json, '$.newest', json('[[0,\"0\",65535]]')) WHERE part = 'registers'",
                nullptr, [](TZelfa &d) { return saleOf(d, rub(1)); }, [](TZelfa &d) { return d.PrintReportWithCleaning(); }},
        AtBound{"AllReceipts", sellOneReceipt,
                "UPDATE device_state SET json = json_set(json, '$.newest', json('[[20,\"0\",2147483647]]')) "
                "WHERE part = 'registers'",
                nullptr, [](TZelfa &d) { return saleOf(d, rub(1)); }, [](TZelfa &d) { return cashIn(d, rub(1)); }},
        AtBound{"ShiftNumber", sellOneReceipt,
                "UPDATE device_state SET json = json_set(json, '$.number', 65535, '$.open', json('false')) "
                "WHERE part = 'shift'",
                nullptr, [](TZelfa &d) { return d.OpenSession(); },
                [](TZelfa &d) { return d.PrintReportWithoutCleaning(); }},
        // The last number is the open shift's closing report's.
        AtBound{"DocumentNumber", sellOneReceipt,
                // The archive's last document is the counter's, as the counter beside it must be.
                "UPDATE device_state SET json = json_set(json, '$.lastDocument', 2147483645, '$.firstUnsent', 2147483646) "
                "WHERE part = 'fiscal'; INSERT INTO fn_documents SELECT 2147483645, type, date, fiscal_sign, session, "
                "operation, amount, tlv FROM fn_documents WHERE number = 1",
                nullptr, [](TZelfa &d) { return saleOf(d, rub(1)); }, [](TZelfa &d) { return d.PrintReportWithCleaning(); }},
        AtBound{"ReceiptLines", leaveAReceiptOpen,
                "UPDATE device_state SET json = json_set(json, '$.items[0].amount', '%1') WHERE part = 'receipt'",
                nullptr, [](TZelfa &d) { return saleOf(d, rub(0, 1)); }, [](TZelfa &d) { return d.CancelCheck(); }},
        // A charge is given against the subtotal, which a receipt carries in six bytes as it does its lines.
        AtBound{"ReceiptSubtotal", leaveAReceiptOpen,
                "UPDATE device_state SET json = json_set(json, '$.items[0].amount', '%1') WHERE part = 'receipt'", nullptr,
                [](TZelfa &d) {
                    d.put_Summ1(rub(0, 1));
                    return d.Charge();
                },
                [](TZelfa &d) {
                    d.put_Summ1(rub(1));
                    return d.Discount();
                }},
        // Charges as large as the receipt's line of one rouble leaves room for: its subtotal at the bound.
        AtBound{"ReceiptCharges", leaveAReceiptOpen,
                "UPDATE device_state SET json = json_set(json, '$.charges', '28147497671055500') WHERE part = 'receipt'", nullptr,
                [](TZelfa &d) {
                    d.put_Summ1(rub(0, 1));
                    return d.Charge();
                },
                [](TZelfa &d) {
                    d.put_Summ1(rub(1));
                    return d.Discount();
                }},
        // Every write stamps the revision after the last one.
        AtBound{"StoreRevision", sellOneReceipt,
                "UPDATE device_state SET version = 9223372036854775807 WHERE part = 'revision'", nullptr,
                [](TZelfa &d) { return cashIn(d, rub(1)); }, [](TZelfa &d) { return d.GetShortECRStatus(); }},
        // A receipt of marked goods makes a sale notification, numbered after the last.
        AtBound{"SaleNotificationNumber", sellOneReceipt,
                "UPDATE device_state SET json = json_set(json, '$.lastNumber', 2147483647) WHERE part = 'notifications'",
                [](TZelfa &d) {
                    if (const int32_t result = saleOf(d, rub(1)))
                        return result;
                    d.put_MarkingType(0);
                    d.put_BarCode(QStringLiteral("0123456789"));
                    return d.FNSendItemCodeData();
                },
                [](TZelfa &d) { return closeInCash(d, rub(1)); }, [](TZelfa &d) { return d.CancelCheck(); }},
        // A stored receipt totalling more than a grand total carries: the sum was taken modulo 2^64.
        AtBound{"GrandTotalsFromTheStorage", sellOneReceipt,
                "UPDATE fn_documents SET tlv = tlv || X'FC030800FFFFFFFFFFFFFF7F' WHERE type = 3", nullptr,
                [](TZelfa &d) { return d.FNCountersSync(); }, [](TZelfa &d) { return cashIn(d, rub(1)); }},
        // Two shifts of the fiscal memory whose sales add up past six bytes.
        AtBound{"ShiftTotalsOfTheFiscalMemory", closeAShiftInFiscalMemory,
                "UPDATE device_state SET json = json_set(json, '$.shifts[#]', json_object('number', 2, 'date', "
                "json_extract(json, '$.shifts[0].date'), 'totals', json_array('%1', '0', '0', '0'))) "
                "WHERE part = 'legacyMemory'",
                nullptr, [](TZelfa &d) { return shortReportOfShifts(d, 1, 2); },
                [](TZelfa &d) { return shortReportOfShifts(d, 2, 2); }}),
    [](const ::testing::TestParamInfo<AtBound> &info) { return std::string(info.param.what); });

namespace {

struct EarlierCount
{
    const char *what;
    int number;            // the operation register
    const char *statement; // leaves 65 543 in it as the previous release stored such a count
    const char *name;      // the register as the overflow names it
    // A call that opens the receipt whose close counts it, if any; a receipt it left open is cancelled.
    int32_t (*openReceipt)(TZelfa &);
    // A call that counts it.
    int32_t (*count)(TZelfa &);
};

class CountOfAnEarlierRelease : public ::testing::TestWithParam<EarlierCount>
{
};

} // namespace

// The previous release kept a shift's counts in 32 bits, and a run of more receipts than two bytes count in one
// shift left one past them. Its file opens; the count reads as it is; the next call that would count it answers the
// overflow, naming the register and the shift closing that clears it, and changes nothing; the closing clears it.
TEST_P(CountOfAnEarlierRelease, IsReadRefusedFurtherAndClearedByTheShiftClosing)
{
    EmulatorFixture fixture;
    {
        auto device = fixture.createRegister();
        TZelfa driver(device);
        sellOneReceipt(*device, driver);
        if (HasFatalFailure())
            return;
    }
    execOnFile(fixture.databasePath(), {QString::fromUtf8(GetParam().statement)});

    std::shared_ptr<EmulatedRegister> device;
    ASSERT_NO_THROW(device = fixture.createRegister());
    TZelfa driver(device);
    const int32_t number = GetParam().number;
    EXPECT_EQ(operationRegister(driver, number), 65543);

    if (GetParam().openReceipt) {
        ASSERT_EQ(GetParam().openReceipt(driver), 0);
    }
    const qint64 revision = storedRevision(fixture.databasePath());
    EXPECT_EQ(GetParam().count(driver), ResultCodes::AccumulationOverflow);
    const QString description = driver.get_ResultCodeDescription();
    EXPECT_TRUE(description.startsWith(QStringLiteral("Переполнение накопления: %1 = 65543, предел 65535.")
                                           .arg(QString::fromUtf8(GetParam().name))))
        << description.toStdString();
    EXPECT_TRUE(description.endsWith(QStringLiteral("Закрытие смены обнуляет сменные регистры."))) << description.toStdString();
    EXPECT_EQ(storedRevision(fixture.databasePath()), revision);
    EXPECT_EQ(operationRegister(driver, number), 65543);
    if (GetParam().openReceipt) {
        ASSERT_EQ(driver.CancelCheck(), 0);
    }

    ASSERT_EQ(driver.PrintReportWithCleaning(), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(operationRegister(driver, number), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    if (GetParam().openReceipt) {
        ASSERT_EQ(GetParam().openReceipt(driver), 0);
    }
    EXPECT_EQ(GetParam().count(driver), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(operationRegister(driver, number), 1);
    EXPECT_NO_THROW(fixture.createRegister());
}

INSTANTIATE_TEST_SUITE_P(
    StoredBound, CountOfAnEarlierRelease,
    ::testing::Values(
        // A receipt changes few registers: the newest values ride in the registers' record, the sales count first.
        // A receipt whose close could not count it does not open.
        EarlierCount{"SalesInTheRegistersRecord", 0,
                     "UPDATE device_state SET json = json_set(json, '$.newest[0][2]', 65543) "
                     "WHERE part = 'registers' AND json_extract(json, '$.newest[0][0]') = 0",
                     "операционный регистр 0 «Количество чеков приходов за смену»", nullptr,
                     [](TZelfa &d) {
                         if (const int32_t result = saleOf(d, rub(3)))
                             return result;
                         return closeInCash(d, rub(3));
                     }},
        EarlierCount{"CashInsInTheirRow", 4, "UPDATE register_values SET operation = 65543 WHERE number = 4",
                     "операционный регистр 4 «Количество внесений за смену»", nullptr,
                     [](TZelfa &d) { return cashIn(d, rub(1)); }}),
    [](const ::testing::TestParamInfo<EarlierCount> &info) { return std::string(info.param.what); });

struct RowDamage
{
    const char *what;
    const char *record;
    const char *statement;
    int32_t (*read)(TZelfa &); // a call that reads the row
};

class DamagedRow : public ::testing::TestWithParam<RowDamage>
{
};

// The rows of the tape and of the print buffer are read when a call needs them: a number outside its range stops
// the call, naming the file and the record, and leaves the file as it was. Read with toInt(), they showed as
// whatever they wrapped to.
TEST_P(DamagedRow, IsRefusedWhenReadWithTheFileUnchanged)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    sellOneReceipt(*device, driver);
    driver.put_StringForPrinting(QStringLiteral("В буфере печати"));
    ASSERT_EQ(driver.PrintString(), 0);
    int changed = 0;
    onOwnConnection(fixture.databasePath(), [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QString::fromUtf8(GetParam().statement)));
        changed = query.numRowsAffected();
    });
    ASSERT_GT(changed, 0);
    const QByteArray before = fileBytes(fixture.databasePath());

    try {
        GetParam().read(driver);
        FAIL() << "a damaged row was read";
    } catch (const EDispatchError &e) {
        EXPECT_TRUE(e.message().contains(fixture.databasePath())) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("«%1»").arg(StoredRecord::recordTitle(QLatin1String(GetParam().record)))))
            << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(fixture.databasePath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, DamagedRow,
    ::testing::Values(
        RowDamage{"TapeFontOf2To40", "tape", "UPDATE tape SET font = 1099511627776 WHERE id = (SELECT MAX(id) FROM tape)",
                  [](TZelfa &d) { return d.RepeatDocument(); }},
        RowDamage{"TapeKindOf99", "tape", "UPDATE tape SET kind = 99 WHERE id = (SELECT MAX(id) FROM tape)",
                  [](TZelfa &d) { return d.RepeatDocument(); }},
        RowDamage{"TapeFeedOf99999999999", "tape",
                  "UPDATE tape SET kind = 1, count = 99999999999 WHERE id = (SELECT MAX(id) FROM tape)",
                  [](TZelfa &d) { return d.RepeatDocument(); }},
        RowDamage{"PrintBufferFontOf2To40", "print_buffer", "UPDATE print_buffer SET font = 1099511627776",
                  [](TZelfa &d) {
                      d.put_LineNumber(0);
                      d.put_PrintBufferFormat(0);
                      return d.ReadPrintBufferLine();
                  }}),
    [](const ::testing::TestParamInfo<RowDamage> &info) { return std::string(info.param.what); });

struct ArchiveDamage
{
    const char *what;
    const char *statement; // %1 is the document number
    // What the message says of the value, where the case pins it.
    const char *detail = nullptr;
};

class DamagedArchiveRow : public ::testing::TestWithParam<ArchiveDamage>
{
};

// An archive row is read when a document is asked for: a damaged one stops the call, naming the file and the
// document, while the register goes on with the others and sells on.
TEST_P(DamagedArchiveRow, IsRefusedWhenTheDocumentIsReadWithTheFileUnchanged)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    ASSERT_EQ(sellReceipt(driver, rub(3)), 0);
    ASSERT_EQ(driver.FNGetStatus(), 0);
    const int32_t receipt = driver.get_DocumentNumber();
    execOnFile(fixture.databasePath(), {QString::fromUtf8(GetParam().statement).arg(receipt)});
    const QByteArray before = fileBytes(fixture.databasePath());

    driver.put_DocumentNumber(receipt);
    try {
        driver.FNFindDocument();
        FAIL() << "a damaged archive row was read";
    } catch (const EDispatchError &e) {
        const std::string message = e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Документ %1 архива ФН").arg(receipt))) << message;
        EXPECT_TRUE(e.message().contains(fixture.databasePath())) << message;
        EXPECT_FALSE(e.message().contains(QStringLiteral("не запущен"))) << message;
        EXPECT_FALSE(e.message().contains(QStringLiteral("сбросить"))) << message;
        if (GetParam().detail) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().detail))) << message;
        }
    }
    EXPECT_EQ(fileBytes(fixture.databasePath()), before);
    driver.put_DocumentNumber(receipt - 1);
    EXPECT_EQ(driver.FNFindDocument(), 0);
    EXPECT_EQ(sellReceipt(driver, rub(4)), 0) << driver.get_ResultCodeDescription().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, DamagedArchiveRow,
    ::testing::Values(ArchiveDamage{"AmountNotANumber", "UPDATE fn_documents SET amount = 'много' WHERE number = %1",
                                    "(сумма документа не является целым числом)"},
                      // A number is read as the integer SQLite keeps: a real or bytes of digits are no integer.
                      ArchiveDamage{"OperationAReal", "UPDATE fn_documents SET operation = 1.5 WHERE number = %1",
                                    "(признак расчета не является целым числом)"},
                      ArchiveDamage{"TypeBytesOfDigits",
                                    "UPDATE fn_documents SET type = CAST('3' AS BLOB) WHERE number = %1",
                                    "(тип документа не является целым числом)"},
                      // Cut within its second tag: read in part, it showed as an empty receipt.
                      ArchiveDamage{"TagsCutShort", "UPDATE fn_documents SET tlv = substr(tlv, 1, 10) WHERE number = %1"},
                      ArchiveDamage{"DateNotADate", "UPDATE fn_documents SET date = '2026-13-45T10:00:00' WHERE number = %1"},
                      ArchiveDamage{"UnknownType", "UPDATE fn_documents SET type = 99 WHERE number = %1"}),
    [](const ::testing::TestParamInfo<ArchiveDamage> &info) { return std::string(info.param.what); });

// A program still working on a file that was moved away under another name (by hand; no program of ours renames it)
// says so at its next write and writes nothing, never offering to reset the file that now has the name; and it closes
// the moved file last: a close that folded the journal back would remove the -wal and -shm by the old name, which the
// new file now has. SQLite leaves the journal of a file that has moved; this holds it to that.
TEST(EmulatorStoreFile, AProgramWhoseFileWasMovedAwaySaysSoAndItsLastCloseLeavesTheNewFilesJournal)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    const QString keptName = path + QStringLiteral(".kept");
    auto setAsideFile = std::make_unique<TZelfa>(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(*setAsideFile), 0);
    ASSERT_EQ(setAsideFile->OpenSession(), 0);
    ASSERT_EQ(sellReceipt(*setAsideFile, rub(3)), 0);
    for (const char *companion : {"", "-wal", "-shm"})
        ASSERT_EQ(std::rename(QFile::encodeName(path + QLatin1String(companion)).constData(),
                              QFile::encodeName(keptName + QLatin1String(companion)).constData()),
                  0)
            << companion;

    TZelfa newFile(fixture.createRegister());
    ASSERT_EQ(registerFiscalStorage(newFile), 0);
    ASSERT_EQ(newFile.OpenSession(), 0);
    ASSERT_EQ(sellReceipt(newFile, rub(4)), 0);
    const int sold = newFile.get_DocumentNumber();

    EmulatedRegister::setDamagedStateQuestion([](const QString &message) {
        ADD_FAILURE() << "asked about " << message.toStdString();
        return true;
    });
    const QByteArray movedBefore = fileBytes(keptName + QStringLiteral("-wal"));
    try {
        saleOf(*setAsideFile, rub(5));
        ADD_FAILURE() << "a program wrote to a file moved away under it";
    } catch (const EDispatchError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("«%1» перемещён").arg(path))) << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(keptName + QStringLiteral("-wal")), movedBefore);
    EmulatedRegister::setDamagedStateQuestion({});
    setAsideFile.reset();

    for (const char *companion : {"-wal", "-shm"})
        EXPECT_TRUE(QFileInfo::exists(path + QLatin1String(companion))) << companion << " of the new file was removed";
    const QStringList deleted = deletedStoreFilesOpenHere(path);
    EXPECT_TRUE(deleted.isEmpty()) << deleted.join(QLatin1String(", ")).toStdString();
    EXPECT_EQ(plainClientRows(path, {QStringLiteral("PRAGMA integrity_check"),
                                     QStringLiteral("SELECT max(number) FROM fn_documents")}),
              (QList<QByteArray>{"ok", QByteArray::number(sold)}));
    EXPECT_EQ(plainClientRows(keptName, {QStringLiteral("PRAGMA integrity_check"),
                                         QStringLiteral("SELECT count(*) FROM fn_documents WHERE type = 3")}),
              (QList<QByteArray>{"ok", "1"}));
}

// Once the oldest unsent document is due, the OFD link reads it before every call: while it cannot be read no call
// goes on, so that message, unlike a lone document's, points to the reset in the register's settings. That reset
// keeps a copy of the file, with every readable document, and resets the file itself.
TEST(EmulatorStoreFile, AnUnreadableDocumentDueForTheOfdStopsEveryCallUntilAResetThatKeepsTheFile)
{
    constexpr int Documents = 18;
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        for (int document = 3; document <= Documents; ++document)
            ASSERT_EQ(sellReceipt(driver, rub(document)), 0);
    }
    execOnFile(path, {QStringLiteral("UPDATE fn_documents SET date = 'вчера' WHERE number = 1")});
    fixture.clock = fixture.clock.addSecs(EmulatedRegister::OfdSendDelaySeconds);

    auto device = fixture.createRegister();
    TZelfa driver(device);
    for (const auto &call : {std::function<int32_t()>([&] { return driver.GetECRStatus(); }),
                             std::function<int32_t()>([&] { return driver.OpenSession(); })}) {
        try {
            call();
            ADD_FAILURE() << "a call went on past the unreadable document";
        } catch (const EDispatchError &e) {
            const std::string message = e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Документ 1 архива ФН"))) << message;
            EXPECT_TRUE(e.message().contains(QStringLiteral("сбросить эмулятор к заводскому состоянию можно в его настройках")))
                << message;
        }
    }
    EXPECT_TRUE(device->damageNoted());
    const QByteArray before = fileBytes(path);
    const QByteArray walBefore = fileBytes(path + QStringLiteral("-wal"));

    const std::optional<QString> keptName = device->resetToFactory();
    ASSERT_TRUE(keptName.has_value()) << "the damaged file was erased without a copy";
    EXPECT_EQ(QStringList{QFileInfo(*keptName).fileName()}, keptFiles(path).mid(0, 1));
    EXPECT_EQ(fileBytes(*keptName), before);
    EXPECT_EQ(fileBytes(*keptName + QStringLiteral("-wal")), walBefore);
    EXPECT_EQ(numberOnFile(*keptName, QStringLiteral("SELECT count(*) FROM fn_documents")), Documents);
    EXPECT_EQ(numberOnFile(*keptName, QStringLiteral("SELECT count(*) FROM fn_documents WHERE date <> 'вчера'")),
              Documents - 1);
    EXPECT_FALSE(device->damageNoted());
    EXPECT_EQ(registerFiscalStorage(driver), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(device->model().fiscal.lastDocumentNumber(), 1);
}

// Damage the start does not read (the archive's first page), met by the first call: the call asks as the start does;
// declined, the call fails and every next start reads the file, finds the damage and asks; agreed there, a copy of the
// file is kept byte for byte and the file itself is reset to a register that works.
TEST(EmulatorStoreFile, DamageAFirstCallMeetsIsAskedAboutAtTheCallAndAtEveryStartUntilReset)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    auto driver = std::make_unique<TZelfa>(device);
    driver->put_Timeout(KeptTimeout);
    ASSERT_EQ(registerFiscalStorage(*driver), 0);
    ASSERT_NO_FATAL_FAILURE(overwriteTablePage(path, "fn_documents"));
    const QByteArray before = fileBytes(path);

    const InstalledEmulatorDialogs dialogs;
    ScriptedPrompts prompts;
    prompts.answerQuestion(false);
    EXPECT_THROW(driver->GetECRStatus(), EDispatchError);
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_TRUE(prompts.questions().first().contains(QStringLiteral("database disk image is malformed")))
        << prompts.questions().first().toStdString();
    driver.reset();
    device.reset();

    for (int restart = 0; restart < 2; ++restart) {
        prompts.answerQuestion(false);
        EXPECT_THROW(EmulatedRegister::create(fixture.options()), EStoredRecordError);
        EXPECT_EQ(prompts.questions().size(), 2 + restart);
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(keptFiles(path).isEmpty());

    prompts.answerQuestion(true);
    ASSERT_NO_THROW(device = EmulatedRegister::create(fixture.options()));
    ASSERT_EQ(prompts.questions().size(), 4);
    const QStringList kept = keptFiles(path);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(fileBytes(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first()), before);
    TZelfa fresh(device);
    EXPECT_EQ(fresh.get_Timeout(), KeptTimeout);
    EXPECT_EQ(registerFiscalStorage(fresh), 0) << fresh.get_ResultCodeDescription().toStdString();
    EXPECT_NO_THROW(EmulatedRegister::create(fixture.options())) << "the new file carries no mark of damage";
    EXPECT_EQ(prompts.questions().size(), 4);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// A damage note belongs to the file it was met in: a file the user put in its place starts without a question.
TEST(EmulatorStoreFile, AFileMovedAwayByHandTakesItsDamageNoteWithIt)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_NO_FATAL_FAILURE(overwriteTablePage(path, "fn_documents"));
        EXPECT_THROW(driver.GetECRStatus(), EDispatchError);
    }
    EXPECT_THROW(EmulatedRegister::create(fixture.options()), EStoredRecordError);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + suffix)) {
            ASSERT_TRUE(QFile::rename(path + suffix, path + QStringLiteral(".moved") + suffix));
        }
    }
    EXPECT_NO_THROW(EmulatedRegister::create(fixture.options()));
}

// An archive row holds what the register wrote there: a number outside it is damage.
INSTANTIATE_TEST_SUITE_P(
    StoredBound, DamagedArchiveRow,
    ::testing::Values(ArchiveDamage{"ShiftPastTwoBytes", "UPDATE fn_documents SET session = 65536 WHERE number = %1",
                                    "(номер смены = 65536 вне диапазона 0..65535)"},
                      ArchiveDamage{"AmountPastSixBytes",
                                    "UPDATE fn_documents SET amount = 28147497671065600 WHERE number = %1",
                                    "(сумма документа = 2814749767106.5600 вне диапазона 0.0000..2814749767106.5500)"},
                      ArchiveDamage{"FiscalSignPastFourBytes",
                                    "UPDATE fn_documents SET fiscal_sign = 4294967296 WHERE number = %1",
                                    "(фискальный признак = 4294967296 вне диапазона 0..4294967295)"}),
    [](const ::testing::TestParamInfo<ArchiveDamage> &info) { return std::string(info.param.what); });

// A file made before the store was kept private, and the companions SQLite then makes from it, become private.
TEST(EmulatorStoreFile, AnExistingDatabaseAndItsCompanionsBecomePrivate)
{
    EmulatorFixture fixture;
    fixture.createRegister();
    ASSERT_TRUE(QFile::setPermissions(fixture.databasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    expectPrivateStoreFiles(fixture);
}

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info{};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

} // namespace

// Opening takes the group's and others' bits away and adds none: a read-only companion stays read-only.
TEST(EmulatorStoreFile, OpeningClearsTheGroupAndOtherBitsOnly)
{
    EmulatorFixture fixture;
    // A register kept open keeps the -wal and -shm files.
    const auto holder = fixture.createRegister();
    const struct
    {
        const char *suffix;
        mode_t before;
        mode_t after;
    } files[] = {{"", 0664, 0600}, {"-wal", 0444, 0400}, {"-shm", 0640, 0600}};
    for (const auto &file : files)
        ASSERT_EQ(chmod(QFile::encodeName(fixture.databasePath() + QLatin1String(file.suffix)).constData(), file.before), 0)
            << file.suffix;

    // The modes are set as the file is claimed, before it is opened for writing: whether a user other than root then may
    // open it is not asked here.
    try {
        EmulatorDatabase database(fixture.databasePath());
        database.claim();
    } catch (const Exception &) {
    }
    for (const auto &file : files)
        EXPECT_EQ(modeOf(fixture.databasePath() + QLatin1String(file.suffix)), file.after) << file.suffix;
}

// A store the user made read-only is refused by its mode, so a process of root (which could write it) refuses it too.
TEST(EmulatorStoreFile, AReadOnlyStoreIsRefusedAndLeftAsItWas)
{
    EmulatorFixture fixture;
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    const QString path = fixture.databasePath();
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    const QByteArray before = fileBytes(path);

    EmulatedRegister::setDamagedStateQuestion([](const QString &) {
        ADD_FAILURE() << "a read-only store is no damaged state to reset";
        return true;
    });
    try {
        EmulatedRegister::create(fixture.options());
        ADD_FAILURE() << "a read-only store was opened for writing";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("только для чтения"))) << e.message().toStdString();
    }
    EmulatedRegister::setDamagedStateQuestion({});
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(modeOf(path), 0444u) << "a file refused is not made private either";
}

TEST(EmulatorStoreFile, AFileThatCannotBeOpenedIsNamedAndLeavesNoConnection)
{
    EmulatorFixture fixture;
    // A regular file where the folder should be: neither the folder nor the database can be made.
    const QString blocker = fixture.databasePath() + QStringLiteral(".blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EmulatorOptions options = fixture.options();
    options.databasePath = blocker + QStringLiteral("/EmulatedRegister.sqlite");
    const QStringList connections = QSqlDatabase::connectionNames();
    try {
        EmulatedRegister::create(options);
        FAIL() << "a database was opened where none can be";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().contains(options.databasePath)) << e.message().toStdString();
    }
    EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
}

// A file written before the legacy profile kept a fiscal memory and the tape its record, of a layout without a
// number, starts them new instead of being refused, and carries the current layout from then on.
TEST(EmulatorStoreFile, AFileOfAnEarlierLayoutStartsTheRecordsAddedSinceNew)
{
    EmulatorFixture fixture;
    fixture.createRegister();
    EXPECT_EQ(layoutOf(fixture.databasePath()), EmulatorDatabase::StoreLayout) << "a new file";
    execOnFile(fixture.databasePath(), {QStringLiteral("DELETE FROM device_state WHERE part IN ('legacyMemory', 'tape')"),
                                        QStringLiteral("PRAGMA user_version = 0")});
    std::shared_ptr<EmulatedRegister> device;
    ASSERT_NO_THROW(device = fixture.createRegister());
    EXPECT_FALSE(device->model().legacyMemory.fiscalized());
    EXPECT_EQ(device->model().legacyMemory.taxPassword(), ModelProfile::current().parameters.value(36).value.toInt());
    EXPECT_TRUE(device->tapeEntries().empty());
    EXPECT_EQ(layoutOf(fixture.databasePath()), EmulatorDatabase::StoreLayout) << "a moved file";
}

namespace {

// A register's file that a user's tools set back to a rollback journal: the mode lives in the file's own header.
void makeRollbackJournalFile(const QString &path, const QStringList &statements)
{
    {
        TZelfa driver(EmulatedRegister::create([&] {
            EmulatorOptions options;
            options.databasePath = path;
            return options;
        }()));
        ASSERT_EQ(driver.GetECRStatus(), 0);
    }
    execOnFile(path, QStringList{QStringLiteral("PRAGMA journal_mode=DELETE")} + statements);
}

// Another program's database where the register looks for its file: tables named as the register's, other shapes.
void makeAnotherProgramsDatabase(const QString &path)
{
    execOnFile(path, {QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("CREATE TABLE settings (name, value)"),
                      QStringLiteral("INSERT INTO settings VALUES ('Password', '1234')"),
                      QStringLiteral("CREATE TABLE tape (id INTEGER PRIMARY KEY, title TEXT)"),
                      QStringLiteral("INSERT INTO tape (title) VALUES ('Сторона А')")});
}

struct ForeignFile
{
    const char *what;
    std::function<void(const QString &path)> make;
    const char *reason; // what the message says is wrong
};

class NotTheRegistersFile : public ::testing::TestWithParam<ForeignFile>
{
};

} // namespace

// A database that is not the register's, or one it may not write, is refused as it is: nothing written, not even its
// journal mode, and no reset offered, since it is not a damaged register.
TEST_P(NotTheRegistersFile, IsRefusedNamedAndLeftAsItWas)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    ASSERT_NO_FATAL_FAILURE(GetParam().make(path));
    const QByteArray before = fileBytes(path);
    const QString journalMode = [&] {
        QString mode;
        onOwnConnection(path, [&](QSqlDatabase &db) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next())
                mode = query.value(0).toString();
        });
        return mode;
    }();

    const InstalledEmulatorDialogs dialogs;
    ScriptedPrompts prompts; // a question would fail the test
    try {
        EmulatedRegister::create(fixture.options());
        FAIL() << "the file was opened";
    } catch (const EStoredRecordError &e) {
        FAIL() << "offered as damage: " << e.message().toStdString();
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().reason))) << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(journalMode, QStringLiteral("delete"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    EXPECT_TRUE(keptFiles(path).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorStore, NotTheRegistersFile,
    ::testing::Values(
        ForeignFile{"AnotherProgramsTablesUnderTheRegistersNames", makeAnotherProgramsDatabase, "другой программы"},
        ForeignFile{"AnotherProgramsTables",
                    [](const QString &path) {
                        execOnFile(path, {QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)")});
                    },
                    "«notes»"},
        ForeignFile{"TheRegistersSettingsBesideAnotherTapeTable",
                    [](const QString &path) {
                        execOnFile(path, {QStringLiteral("CREATE TABLE settings (name TEXT PRIMARY KEY, value)"),
                                          QStringLiteral("CREATE TABLE tape (id INTEGER PRIMARY KEY, title TEXT)")});
                    },
                    "«tape»"},
        ForeignFile{"MarkedByAnotherProgram",
                    [](const QString &path) {
                        execOnFile(path, {QStringLiteral("PRAGMA application_id = 42"),
                                          QStringLiteral("CREATE TABLE settings (name TEXT PRIMARY KEY, value)")});
                    },
                    "application_id 42"},
        ForeignFile{"ANewerLayoutInRollbackJournalMode",
                    [](const QString &path) {
                        makeRollbackJournalFile(
                            path, {QStringLiteral("PRAGMA user_version = %1").arg(EmulatorDatabase::StoreLayout + 1)});
                    },
                    "более новой версией программы"}),
    [](const ::testing::TestParamInfo<ForeignFile> &info) { return std::string(info.param.what); });

// Another program's database in WAL mode whose newest changes are still in its -wal (the program was killed) keeps
// both as they came: the register's connection that refused it folds nothing back when it closes.
TEST(EmulatorStoreFile, AnotherProgramsJournalIsLeftAsItCame)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    const QString writer = path + QStringLiteral(".writer");
    {
        HeldConnection other(writer);
        other.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        other.exec(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"));
        other.exec(QStringLiteral("INSERT INTO notes (body) VALUES ('не сохранено в файле')"));
        for (const QString &suffix : {QString(), QStringLiteral("-wal")})
            ASSERT_TRUE(QFile::copy(writer + suffix, path + suffix));
    }
    const QByteArray file = fileBytes(path);
    const QByteArray journal = fileBytes(path + QStringLiteral("-wal"));
    ASSERT_FALSE(journal.isEmpty());

    EXPECT_THROW(EmulatedRegister::create(fixture.options()), Exception);
    EXPECT_EQ(fileBytes(path), file);
    EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), journal);
}

// What stands in the file's place is refused before SQLite opens it, with a message that says what it is: a folder,
// or a register's file under a second name, which would give each name a journal of its own.
TEST(EmulatorStoreFile, AFolderOrASecondNameInTheFilesPlaceIsRefusedAndSaysWhy)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    const auto refusal = [&](const QString &file) {
        EmulatorOptions options = fixture.options();
        options.databasePath = file;
        try {
            EmulatedRegister::create(options);
        } catch (const EStoredRecordError &e) {
            return QStringLiteral("offered as damage: ") + e.message();
        } catch (const Exception &e) {
            return e.message();
        }
        return QString();
    };

    ASSERT_TRUE(QDir().mkpath(path));
    const QString folder = refusal(path);
    EXPECT_TRUE(folder.contains(path) && folder.contains(QStringLiteral("папка"))) << folder.toStdString();
    ASSERT_TRUE(QDir().rmdir(path));

    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    const QString second = path + QStringLiteral(".second");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    const QByteArray before = fileBytes(path);
    for (const QString &name : {path, second}) {
        const QString linked = refusal(name);
        EXPECT_TRUE(linked.contains(name) && linked.contains(QStringLiteral("жёсткие ссылки"))) << linked.toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
    ASSERT_EQ(::unlink(QFile::encodeName(second).constData()), 0);
    EXPECT_NO_THROW(fixture.createRegister()) << "one name again";
}

// Files of earlier releases carry no stamp: the register knows them by its own tables, in their shapes, keeps
// everything in them and stamps them.
TEST(EmulatorStoreFile, AFileOfAnEarlierReleaseOpensAndIsMarked)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    const auto applicationId = [&] { return numberOnFile(path, QStringLiteral("PRAGMA application_id")); };
    // What an earlier release's start left when it never reached its first call (the wizard's device search): the
    // settings table alone, empty.
    execOnFile(path, {QStringLiteral("PRAGMA journal_mode=WAL"),
                      QStringLiteral("CREATE TABLE settings (name TEXT PRIMARY KEY, value)")});
    {
        TZelfa driver(EmulatedRegister::create(fixture.options()));
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        ASSERT_EQ(sellReceipt(driver, rub(8)), 0);
    }
    EXPECT_EQ(applicationId(), StoreFileOwner::Stamp);

    // A whole register as the previous release left it: the same tables, no mark.
    execOnFile(path, {QStringLiteral("PRAGMA application_id = 0")});
    ASSERT_EQ(applicationId(), 0);
    const qint64 documents = numberOnFile(path, QStringLiteral("SELECT count(*) FROM fn_documents"));
    TZelfa driver(EmulatedRegister::create(fixture.options()));
    EXPECT_EQ(sellReceipt(driver, rub(9)), 0) << driver.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(driver.get_DocumentNumber(), documents + 1);
    EXPECT_EQ(applicationId(), StoreFileOwner::Stamp);
}

// A file a newer program wrote is refused before anything is written to it, and no reset is offered: it is sound.
TEST(EmulatorStoreFile, AFileOfANewerLayoutIsRefusedAndLeftAsItWas)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    execOnFile(path, {QStringLiteral("PRAGMA user_version = %1").arg(EmulatorDatabase::StoreLayout + 1),
                      QStringLiteral("DELETE FROM settings WHERE name = '%1'").arg(QLatin1String(EmulatedRegister::DeviceComNumberSetting)),
                      QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
    const QByteArray before = fileBytes(path);

    const InstalledEmulatorDialogs dialogs;
    ScriptedPrompts prompts; // a question would fail the test
    try {
        EmulatedRegister::create(fixture.options());
        FAIL() << "a file of a newer layout was opened";
    } catch (const EStoredRecordError &e) {
        FAIL() << "a newer file is no damage: " << e.message().toStdString();
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("более новой версией программы"))) << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(layoutOf(path), EmulatorDatabase::StoreLayout + 1);
    EXPECT_TRUE(keptFiles(path).isEmpty());
}

TEST(EmulatorStoreFile, OlderRecordsMoveTheirListsIntoRows)
{
    EmulatorFixture fixture;
    {
        // The ticket and the notification are of a document the storage has written.
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    execOnFile(fixture.databasePath(),
               {QStringLiteral("UPDATE device_state SET json = json_set(json_remove(json, '$.itemCount'), '$.document', 1, "
                               "'$.items', json('[{\"name\":\"Старый\",\"price\":\"20000\",\"quantity\":1,"
                               "\"amount\":\"20000\",\"department\":1,\"tax\":1,\"paymentTypeSign\":4,"
                               "\"paymentItemSign\":1,\"tags\":\"\"}]')) WHERE part = 'receipt'"),
                QStringLiteral("UPDATE device_state SET json = json_set(json, '$.tickets', "
                               "json('[{\"document\":1,\"date\":\"2026-12-01T10:00:00\",\"sign\":\"0aff\"}]'), "
                               "'$.firstUnsent', 2) WHERE part = 'fiscal'"),
                QStringLiteral("UPDATE device_state SET json = json_set(json_remove(json, '$.count', '$.archiveCount'), "
                               "'$.lastNumber', 1, '$.notifications', json('[{\"number\":1,\"data\":\"0100aabb01\"}]'), "
                               "'$.archiveDocuments', json('[3,1]')) WHERE part = 'notifications'")});

    fixture.createRegister();
    auto device = fixture.createRegister();
    DeviceModel &model = device->model();
    ASSERT_EQ(model.receipt.items().size(), 1u);
    EXPECT_EQ(model.receipt.items().front().name, QStringLiteral("Старый"));
    ASSERT_EQ(model.notifications.unconfirmed().size(), 1u);
    EXPECT_EQ(model.notifications.unconfirmed().front().data, QByteArray::fromHex("0100aabb01"));
    EXPECT_EQ(model.notifications.archiveDocuments(), (std::vector<int>{3, 1}));
    const std::optional<OfdTicket> ticket = model.fiscal.ticket(device->database(), 1);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->fiscalSignOFD, QByteArray::fromHex("0aff"));
    QSqlQuery query(device->database().connection());
    // The receipt's record holds its newest lines in the current layout too.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM device_state WHERE json_type(json, '$.tickets') IS NOT NULL "
                                          "OR json_type(json, '$.notifications') IS NOT NULL "
                                          "OR json_type(json, '$.archiveDocuments') IS NOT NULL")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

TEST(EmulatorStoreTape, KeepsTheNewestTwentyThousandEntries)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    constexpr int Printed = PaperTape::KeptEntries + 5;
    for (int i = 0; i < Printed; ++i)
        device->model().tape.printLine(QString::number(i));
    device->model().save();
    std::vector<TapeEntry> entries = device->tapeEntries();
    ASSERT_EQ(entries.size(), std::size_t(PaperTape::KeptEntries));
    EXPECT_EQ(entries.front().text, QStringLiteral("5"));
    EXPECT_EQ(entries.back().text, QString::number(Printed - 1));

    TZelfa driver(device);
    driver.put_StringForPrinting(QStringLiteral("последняя"));
    ASSERT_EQ(driver.PrintString(), 0);
    entries = fixture.createRegister()->tapeEntries();
    ASSERT_EQ(entries.size(), std::size_t(PaperTape::KeptEntries));
    EXPECT_EQ(entries.front().text, QStringLiteral("6"));
    EXPECT_EQ(entries.back().text, QStringLiteral("последняя"));

    // The oldest stored entries go a step at a time: the stored tape stays within a step of the kept length.
    const auto storedEntries = [&] {
        QSqlQuery query(device->database().connection());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM tape")));
        return query.next() ? query.value(0).toInt() : -1;
    };
    for (int i = 0; i < PaperTape::TrimStep; ++i) {
        ASSERT_EQ(driver.PrintString(), 0);
        ASSERT_LT(storedEntries(), PaperTape::KeptEntries + PaperTape::TrimStep);
    }
    entries = device->tapeEntries();
    ASSERT_EQ(entries.size(), std::size_t(PaperTape::KeptEntries));
    EXPECT_EQ(entries.front().text, QString::number(PaperTape::TrimStep + 6));
}

// The newest entries ride in the tape's record until they fill it, then move to the table: another program sees
// the same tape, in order, on either side of the move.
TEST(EmulatorStoreTape, TheNewestEntriesMoveToTheTableInOrder)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    const auto tableEntries = [&] {
        QSqlQuery query(device->database().connection());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM tape")));
        return query.next() ? query.value(0).toInt() : -1;
    };
    std::vector<TapeEntry> printed;
    bool moved = false;
    for (std::size_t i = 0; i <= PaperTape::NewestEntriesLimit + 2; ++i) {
        driver.put_StringForPrinting(QString::number(i));
        ASSERT_EQ(driver.PrintString(), 0);
        printed.push_back({TapeEntry::Kind::Text, 1, 1, QString::number(i)});
        ASSERT_EQ(fixture.createRegister()->tapeEntries(), printed) << i;
        moved = moved || tableEntries() > 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(device->model().tape.newest().size(), printed.size());
}

// A program that started before another one printed reads the tape as a program started after it, entry for
// entry: meanwhile the newest entries moved from the tape's record to its table.
TEST_F(EmulatorStore, ALongLivedProgramReadsTheTapeAsAFreshOne)
{
    driver->put_StringForPrinting(QStringLiteral("до продаж"));
    ASSERT_EQ(driver->PrintString(), 0);
    ASSERT_FALSE(device->model().tape.newest().empty()) << "the line waits in the tape's record";
    TZelfa other(fixture.createRegister());
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(sellReceipt(other, rub(1 + i)), 0);
    other.put_StringForPrinting(QStringLiteral("после продаж"));
    ASSERT_EQ(other.PrintString(), 0);

    const std::vector<TapeEntry> longLived = device->tapeEntries();
    EXPECT_EQ(longLived, fixture.createRegister()->tapeEntries());
    ASSERT_FALSE(longLived.empty());
    EXPECT_EQ(longLived.back().text, QStringLiteral("после продаж"));
    EXPECT_EQ(std::count_if(longLived.begin(), longLived.end(),
                            [](const TapeEntry &entry) { return entry.text == QStringLiteral("до продаж"); }),
              1);
}

// A tape of an older file, numbered through SQLite's sequence table, keeps its entries in order and goes on.
TEST(EmulatorStoreTape, AnOlderTapeKeepsItsEntries)
{
    EmulatorFixture fixture;
    fixture.createRegister();
    execOnFile(fixture.databasePath(),
               {QStringLiteral("DROP TABLE tape"),
                QStringLiteral("CREATE TABLE tape (id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, "
                               "font INTEGER, count INTEGER, text TEXT)"),
                QStringLiteral("INSERT INTO tape (id, kind, font, count, text) VALUES (7, 0, 1, 1, 'первая'), "
                               "(9, 0, 2, 1, 'вторая')")});

    auto device = fixture.createRegister();
    TZelfa driver(device);
    driver.put_StringForPrinting(QStringLiteral("третья"));
    ASSERT_EQ(driver.PrintString(), 0);
    QStringList texts;
    for (const TapeEntry &entry : fixture.createRegister()->tapeEntries())
        texts << entry.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("первая"), QStringLiteral("вторая"), QStringLiteral("третья")}));
    QSqlQuery query(device->database().connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tape'")) && query.next());
    EXPECT_FALSE(query.value(0).toString().contains(QLatin1String("AUTOINCREMENT")));
}

// A file from before fiscal storages could be replaced holds one storage: it opens as that storage, and
// the storage can still be replaced once closed.
TEST(EmulatorStoreFile, AFileWithOneFiscalStorageOpensAndReplacesIt)
{
    EmulatorFixture fixture;
    QString serial;
    {
        auto device = fixture.createRegister();
        FiscalDocument document;
        document.type = FiscalDocumentType::Registration;
        document.date = device->now();
        device->model().fiscal.storeDocument(document, 77);
        device->model().fiscal.setLifeState(FiscalStorage::PostFiscalMode);
        device->model().save();
        serial = device->model().fiscal.serial();
    }
    execOnFile(fixture.databasePath(),
               {QStringLiteral("UPDATE device_state SET json = json_remove(json, '$.replaced') WHERE part = 'fiscal'"),
                QStringLiteral("DROP TABLE replaced_fn_documents"), QStringLiteral("DROP TABLE replaced_ofd_tickets")});

    std::shared_ptr<EmulatedRegister> device;
    ASSERT_NO_THROW(device = fixture.createRegister());
    const FiscalStorage &fiscal = device->model().fiscal;
    EXPECT_EQ(fiscal.serial(), serial);
    EXPECT_TRUE(fiscal.replaced().empty());
    ASSERT_TRUE(fiscal.find(device->database(), serial, 1));

    const std::optional<QString> fitted = device->replaceFiscalStorage();
    ASSERT_TRUE(fitted);
    const auto reopened = fixture.createRegister();
    const auto kept = reopened->model().fiscal.find(reopened->database(), serial, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->fiscalSign, 77u);
    EXPECT_FALSE(fiscal.find(device->database(), *fitted, 1));
}

// What the register holds in its memory outlasts the driver object that put it there, as a deleted and
// created driver, or a restarted program, finds it.
TEST_F(EmulatorStore, DumpStreamPrintBufferAndFirmwareUpdateOutlastTheDriverObject)
{
    constexpr int32_t ProgramArea = 6;
    driver->put_DeviceCode(ProgramArea);
    ASSERT_EQ(driver->DampRequest(), 0);
    const int32_t blocks = driver->get_DataBlockNumber();
    ASSERT_GT(blocks, 2);
    ASSERT_EQ(driver->GetData(), 0);
    const QString firstBlock = driver->get_DataBlock();

    driver->put_DelayedPrint(true);
    driver->put_StringForPrinting(QStringLiteral("отложенная строка"));
    ASSERT_EQ(driver->PrintString(), 0);

    QTemporaryDir folder;
    QFile firmware(folder.filePath(QStringLiteral("upd_app.bin")));
    ASSERT_TRUE(firmware.open(QIODevice::WriteOnly) && firmware.resize(DeviceLimits::FirmwareMinBytes));
    firmware.close();
    driver->put_UpdateFirmwareMethod(1);
    driver->put_FileName(firmware.fileName());
    ASSERT_EQ(driver->UpdateFirmware(), 0);
    ASSERT_EQ(driver->get_UpdateFirmwareStatusMessage(), QStringLiteral("Поиск устройства"));

    driver.reset();
    device.reset();
    TZelfa restarted(fixture.createRegister());
    ASSERT_EQ(restarted.GetData(), 0) << "the download goes on";
    EXPECT_EQ(restarted.get_DataBlockNumber(), 2);
    EXPECT_NE(restarted.get_DataBlock(), firstBlock);

    ASSERT_EQ(restarted.ReadPrintBufferLineNumber(), 0);
    const int32_t lines = restarted.get_PrintBufferLineNumber();
    ASSERT_GT(lines, 0);
    EXPECT_EQ(restarted.get_LineNumber(), lines - 1) << "all printed but the delayed line";
    restarted.put_LineNumber(lines - 1);
    restarted.put_PrintBufferFormat(0);
    ASSERT_EQ(restarted.ReadPrintBufferLine(), 0);
    EXPECT_EQ(restarted.get_StringForPrinting(), QStringLiteral("отложенная строка"));

    EXPECT_EQ(restarted.get_UpdateFirmwareStatus(), 1);
    EXPECT_EQ(restarted.get_UpdateFirmwareStatusMessage(), QStringLiteral("Запись прошивки: 10%")) << "one step further";
}
