/*
 * Tests that records written as text by StoredRecord's writer and by the receipt, register and
 * fiscal storage models read back through StoredRecord::parse into the same values, whole. They
 * also check that a stored amount is read only from the whole text of an integer, and that ISO
 * time text is the same as Qt's. The SQL tests run kept statements on a database in a temporary
 * folder, covering binding, reading and recovery after a failed run. A second connection to the
 * same file checks the message given when another program holds the write lock.
 */
#include "driver/Exceptions.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/emulator/Tlv.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One text to store, with a label that is streamed on failure to name the case.
struct TextCase
{
    const char *label;
    QString text;
};

// Records written as text must read back as Qt's JSON reader sees what Qt's writer wrote.
TEST(StoredRecordWriter, TextsAndNumbersReadBackAsQtWritesThem)
{
    // The cases cover escaping at both ends of a text, control characters below 0x20, a character
    // outside the basic plane written as UTF-8, and a null QString.
    const TextCase texts[] = {
        {"plain", QStringLiteral("Товар 1")},
        {"quotes and backslashes", QStringLiteral("a \"b\" \\c\\ /d")},
        {"escapes at both ends", QStringLiteral("\"\\") + QChar(2)},
        {"control characters", QStringLiteral("line\nbreak\ttab\r") + QChar(1) + QChar(0x1F)},
        {"outside the basic plane", QString::fromUtf8("\xF0\x9F\x98\x80 smile")},
        {"empty", QString()},
    };
    for (const TextCase &c : texts) {
        // Each record holds only the key "name", so the whole object can be compared with one that
        // Qt builds from the same text.
        const QByteArray written = StoredRecord::Writer().text("name", c.text).take();
        EXPECT_EQ(StoredRecord::parse(written), (QJsonObject{{QStringLiteral("name"), c.text}})) << c.label;
    }

    // Comparison is exact, so the writer must keep every digit: 0.1 + 0.2 is not 0.3, and it has
    // to come back as the same double.
    const double numbers[] = {1.0, 0.001, 1234567.891, 1e-7, -2.5, 0.1 + 0.2, 9999999.0};
    for (const double number : numbers) {
        const QByteArray written = StoredRecord::Writer().number("quantity", number).take();
        // On failure the written text is printed.
        EXPECT_EQ(StoredRecord::number(StoredRecord::parse(written), "quantity"), number) << written.constData();
    }

    // Money is written as the text of its scaled integer, bytes as lowercase hex, and json()
    // inserts text that is parsed back as an array.
    const QByteArray written = StoredRecord::Writer()
                                   .integer("big", qint64(1) << 40)
                                   .integer("negative", -7)
                                   .boolean("yes", true)
                                   .money("amount", Currency::fromScaled(-123456))
                                   .hex("bytes", QByteArray("\x00\xFF\x10", 3))
                                   .json("list", "[1,{\"a\":2}]")
                                   .integer("a_key_longer_than_the_sixty_characters_that_a_key_is_written_at_once", 3)
                                   .take();
    // 1 << 40 is past 32 bits, so the integer must be written in full.
    const QJsonObject expected{{QStringLiteral("big"), qint64(1) << 40},
                               {QStringLiteral("negative"), -7},
                               {QStringLiteral("yes"), true},
                               {QStringLiteral("amount"), QStringLiteral("-123456")},
                               {QStringLiteral("bytes"), QStringLiteral("00ff10")},
                               {QStringLiteral("list"), QJsonArray{1, QJsonObject{{QStringLiteral("a"), 2}}}},
                               {QStringLiteral("a_key_longer_than_the_sixty_characters_that_a_key_is_written_at_once"), 3}};
    EXPECT_EQ(StoredRecord::parse(written), expected);
    // A writer with no fields still gives a valid empty object.
    EXPECT_EQ(StoredRecord::Writer().take(), QByteArray("{}"));
    // Not a number the reader could take back: written as null, which it refuses.
    EXPECT_THROW(StoredRecord::number(StoredRecord::parse(StoredRecord::Writer().number("n", NAN).take()), "n"),
                 EStoredRecordError);
}

// The archive's and the records' times are written as Qt writes ISO text, and read back by Qt.
TEST(StoredRecordWriter, IsoTextOfATimeIsQtsOwn)
{
    // The 450 ms are kept in the ISO text but dropped by the seconds compared below.
    const QDate date(2026, 12, 1);
    const QTime time(9, 5, 7, 450);
    // The cases are local time, UTC, positive, negative and zero offsets (one with half an hour),
    // year 1, the last second of year 9999, year 10000 and an invalid time.
    const QDateTime times[] = {
        QDateTime(date, time),
        QDateTime(date, time, Qt::UTC),
        QDateTime(date, time, Qt::OffsetFromUTC, 3 * 3600),
        QDateTime(date, time, Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60)),
        QDateTime(date, time, Qt::OffsetFromUTC, 0),
        QDateTime(QDate(1, 1, 1), QTime(0, 0)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC),
        QDateTime(QDate(10000, 1, 1), QTime(0, 0)),
        QDateTime(),
    };
    for (const QDateTime &value : times) {
        const QString text = StoredRecord::isoText(value);
        // The text must equal Qt's for every case, the invalid and five-digit-year ones included.
        EXPECT_EQ(text, value.toString(Qt::ISODate)) << value.toString().toStdString();
        // Only valid times with four-digit years are parsed back; seconds are compared, so the
        // milliseconds do not count.
        if (value.isValid() && value.date().year() <= 9999) {
            EXPECT_EQ(QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch(), value.toSecsSinceEpoch())
                << text.toStdString();
        }
    }
}

TEST(StoredRecordWriter, ReceiptLineReadsBackAsItWasSold)
{
    // Every field is set away from its default so a field the round trip loses would show.
    ReceiptItem item;
    // The name holds quotes, a backslash, a comma and a percent sign, all of which the record text
    // must carry.
    item.name = QStringLiteral("Молоко \"Лучшее\" \\ 2,5%");
    item.price = Currency::fromScaled(899900);
    item.quantity = 1.234567;
    // A negative amount makes sure the sign survives the money text.
    item.amount = Currency::fromScaled(-1111000);
    item.department = 16;
    item.tax = 3;
    item.paymentTypeSign = 1;
    item.paymentItemSign = 13;
    // The tags hold a zero byte and 0xAB, which the round trip has to keep.
    item.tags = QByteArray("\x12\x34\x01\x00\xAB", 5);

    // The item goes through the record text and back, as when it is stored and loaded.
    const ReceiptItem read = ReceiptModel::itemFromJson(StoredRecord::parse(ReceiptModel::itemRecord(item)));
    EXPECT_EQ(read.name, item.name);
    EXPECT_EQ(read.price, item.price);
    // Quantity is compared exactly, so its six decimals must be written with no rounding.
    EXPECT_EQ(read.quantity, item.quantity);
    EXPECT_EQ(read.amount, item.amount);
    EXPECT_EQ(read.department, item.department);
    EXPECT_EQ(read.tax, item.tax);
    EXPECT_EQ(read.paymentTypeSign, item.paymentTypeSign);
    EXPECT_EQ(read.paymentItemSign, item.paymentItemSign);
    EXPECT_EQ(read.tags, item.tags);
}

// A stored amount is the whole text of an integer, as moneyText writes it: anything else is a damaged record.
TEST(StoredRecordReader, MoneyIsTheWholeTextOfAnIntegerOrRefused)
{
    // "largest" is the int64 maximum, the top of the range an amount can be read from.
    const QJsonObject read{{QStringLiteral("zero"), QStringLiteral("0")},
                           {QStringLiteral("negative"), QStringLiteral("-123456")},
                           {QStringLiteral("largest"), QStringLiteral("9223372036854775807")}};
    // The limits are set to the whole int64 range so that only the form of the text decides.
    const Currency lowest = Currency::fromScaled(std::numeric_limits<int64_t>::min());
    const Currency largest = Currency::fromScaled(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(StoredRecord::money(read, "zero", lowest, largest), Currency());
    EXPECT_EQ(StoredRecord::money(read, "negative", lowest, largest), Currency::fromScaled(-123456));
    EXPECT_EQ(StoredRecord::money(read, "largest", lowest, largest), largest);

    // Refused: an embedded NUL, a space on either side, a trailing letter, an exponent, one past
    // the int64 maximum, and a null text.
    const QString refused[] = {QStringLiteral("5000") + QChar(0) + QStringLiteral(" 99"),
                               QStringLiteral("5000") + QChar(0),
                               QStringLiteral("5000 99"),
                               QStringLiteral("5000 "),
                               QStringLiteral(" 5000"),
                               QStringLiteral("5000x"),
                               QStringLiteral("5e3"),
                               QStringLiteral("9223372036854775808"),
                               QString()};
    // Each text is passed as a bare value under the key "amount".
    for (const QString &text : refused)
        EXPECT_THROW(StoredRecord::money(QJsonValue(text), "amount", lowest, largest), EStoredRecordError)
            << text.toStdString();
    // Even an integer given as a JSON number is refused; only text is read.
    EXPECT_THROW(StoredRecord::money(QJsonValue(5000), "amount", lowest, largest), EStoredRecordError) << "a JSON number";
}

// The register set writes its record by hand: the text must stay that of its JSON, which the reader checks.
TEST(StoredRecordWriter, RegistersRecordIsItsJson)
{
    const Registers registers;
    // The hand-written record must equal Qt's compact JSON byte for byte.
    EXPECT_EQ(registers.record(), QJsonDocument(registers.toJson()).toJson(QJsonDocument::Compact));
}

TEST(StoredRecordWriter, FiscalStorageRecordReadsBackWhole)
{
    FiscalStorage fiscal;
    fiscal.setSerial(QStringLiteral("9999078900001234"));
    fiscal.setLifeState(FiscalStorage::FiscalMode);
    // A state the calls could leave: the registrations' documents stored, whole tags.
    for (int document = 1; document <= 7; ++document)
        fiscal.storeDocument(FiscalDocument{}, 0);
    // A fiscal sign of 4000000001 is above the signed 32-bit range, so it must come back unsigned.
    fiscal.addRegistration({1, QDateTime(QDate(2026, 12, 1), QTime(9, 30)), 4000000001u, QStringLiteral("7704211201"),
                            QStringLiteral("0000000001012345"), 1, 2, 3, 4, 5});
    // The second registration has an invalid date, zeros and an INN with quotes.
    fiscal.addRegistration({7, QDateTime(), 0, QStringLiteral("\"inn\""), QString(), 0, 0, 0, 0, 0});
    // Pending tags and an open composite 1223 with one child are kept state that the record must
    // also carry.
    fiscal.addDocumentTags(Tlv::encode(0x0201, QByteArray("\x01\x02", 2)));
    fiscal.beginComposite(1223);
    fiscal.addToComposite(Tlv::byte(1222, 3));

    FiscalStorage read;
    // A fresh storage is filled only from the parsed record.
    read.fromJson(StoredRecord::parse(fiscal.record()));
    // Writing the read state again must give exactly the same text.
    EXPECT_EQ(read.record(), fiscal.record());
    ASSERT_EQ(read.registrations().size(), 2u);
    EXPECT_EQ(read.registrations()[0].fiscalSign, 4000000001u);
    EXPECT_EQ(read.registrations()[0].date, fiscal.registrations()[0].date);
    EXPECT_EQ(read.registrations()[1].inn, QStringLiteral("\"inn\""));
    EXPECT_EQ(read.takeDocumentTags(), Tlv::encode(0x0201, QByteArray("\x01\x02", 2)));
    // The composite taken from both must match.
    EXPECT_EQ(read.takeComposite(1223), fiscal.takeComposite(1223));
}

// The kept statements: values bound by index, NULL for a null text or array (an empty text stays a text), a failed run that leaves the
// statement usable for the next.
TEST(SqlStatement, BindsReadsAndRecoversFromAFailedRun)
{
    // The folder and the database in it are removed when the test ends.
    QTemporaryDir folder;
    EmulatorDatabase database(folder.filePath(QStringLiteral("store.sqlite")));
    database.claim();
    database.statement(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, data BLOB, n INTEGER NOT NULL)"))
        .run();
    // The statement is kept by reference and run several times with new values.
    SqlStatement &insert = database.statement(QStringLiteral("INSERT INTO t (id, name, data, n) VALUES (?, ?, ?, ?)"));
    // Indexes start at 0; 1 << 40 = 1099511627776 checks that a 64-bit value is bound.
    insert.bind(0, 1).bind(1, QStringLiteral("Товар")).bindBlob(2, QByteArray("\x00\x01", 2)).bind(3, qint64(1) << 40).run();
    EXPECT_EQ(insert.lastInsertId(), 1);
    // A null QString and an empty array are both bound as NULL.
    insert.bind(0, 2).bind(1, QString()).bindBlob(2, QByteArray()).bind(3, -1).run();

    // The same id again breaks the key: the error names the table, and the statement runs again afterwards.
    try {
        // Only the id is bound again; the other three keep the values from the second row.
        insert.bind(0, 1).run();
        ADD_FAILURE() << "a duplicate key was stored";
    } catch (const Exception &e) {
        // The message must name the column whose constraint failed.
        EXPECT_TRUE(e.message().contains(QStringLiteral("t.id"))) << e.message().toStdString();
    }
    // bindText takes UTF-8 bytes; the blob is not bound again and stays NULL.
    insert.bind(0, 3).bindText(1, "utf-8 текст").bind(3, 0).run();
    insert.bind(0, 4).bind(1, QStringLiteral("")).bind(3, 0).run(); // empty, not null

    SqlStatement &select = database.statement(QStringLiteral("SELECT id, name, data, n FROM t ORDER BY id"));
    QStringList rows;
    forEachRow(select, [&](const SqlStatement &row) {
        // The columns are id, name or NULL, blob hex or NULL, n, and whether n and name are
        // integers.
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(row.integer(0))
                    .arg(row.isNull(1) ? QStringLiteral("NULL") : row.text(1))
                    .arg(row.isNull(2) ? QStringLiteral("NULL") : QString::fromLatin1(row.bytes(2).toHex()))
                    .arg(row.integer(3))
                    .arg(row.isInteger(3))
                    .arg(row.isInteger(1));
    });
    // A value stays bound until it is bound again: the third row takes the second's NULL array.
    EXPECT_EQ(rows.join(u' ').toStdString(),
              QStringLiteral("1|Товар|0001|1099511627776|1|0 2|NULL|NULL|-1|1|0 3|utf-8 текст|NULL|0|1|0 4||NULL|0|1|0").toStdString());

    // A read that stops early is reset by forEachRow even when the row throws: the table is not left locked.
    EXPECT_THROW(forEachRow(select, [](const SqlStatement &) { throw Exception(QStringLiteral("stop")); }), Exception);
    // DROP TABLE runs only if the select was reset after the throw.
    database.statement(QStringLiteral("DROP TABLE t")).run();
}

// A statement kept out past the wait by another program's write lock names the file and says that another program
// uses the register, on a kept statement and on a Qt SQL query alike.
TEST(SqlStatement, ALockOfAnotherProgramIsNamedWithTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("store.sqlite"));
    // This connection stands in for the other program and takes the write lock with beginWrite.
    EmulatorDatabase otherProgram(path);
    otherProgram.claim();
    otherProgram.beginWrite();
    // The expected message names the database path.
    const QString expected = QStringLiteral("ККТ использует другая программа: база данных эмулятора ККТ «%1» занята. "
                                            "Повторите операцию позже.")
                                 .arg(path);
    // A named connection, so that it can be removed after use.
    const QString connection = QStringLiteral("lock-message-test");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // A busy timeout of zero makes the insert fail at once instead of waiting for the lock.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        const bool stored = query.exec(QStringLiteral("INSERT INTO settings (name, value) VALUES ('a', 1)"));
        ASSERT_FALSE(stored);
        try {
            // ensure is given the failed result and must turn the query's error into the lock
            // message.
            StoredRecord::ensure(stored, query);
            ADD_FAILURE() << "no error";
        } catch (const Exception &e) {
            EXPECT_EQ(e.message(), expected);
        }
        // A kept statement is built on the same sqlite3 handle that Qt's driver holds.
        SqlStatement begin(*static_cast<sqlite3 *const *>(db.driver()->handle().constData()),
                           QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // BEGIN IMMEDIATE needs the write lock, so it fails while the other connection holds
            // it.
            begin.run();
            ADD_FAILURE() << "the write lock was taken twice";
        } catch (const Exception &e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
    // The database and query objects are gone by this point, so the connection can be removed.
    QSqlDatabase::removeDatabase(connection);
    // Rolling back releases the write lock taken at the start.
    otherProgram.rollback();
}

} // namespace
