// Damage in the register's file is reported for what it stopped: the start, or a call of a register that runs.
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/StoredRecord.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

constexpr const char *ResetAdvice = "Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.";

// The shift's record no longer JSON, written as a newer revision, so that a running register reads it again.
void damageTheShiftRecord(const QString &path)
{
    damageRecordForEveryProgram(path, "shift");
}

// The tape's newest row read back as a feed past what it holds: only a call that reads the tape meets it.
void damageTheTape(const QString &path)
{
    execOnFile(path, {QStringLiteral("UPDATE tape SET kind = 1, count = 99999999999 WHERE id = (SELECT MAX(id) FROM tape)")});
}

struct DamageMet
{
    const char *what;
    void (*damage)(const QString &path);
    // The call that meets it; none: the next start does.
    int32_t (*call)(TZelfa &);
    // A receipt sold before the damage; else the register holds only its registration.
    bool receiptFirst;
    const char *stopped;
    // The start of what is wrong, %1 the file.
    const char *reason;
};

class DamageIsReported : public ::testing::TestWithParam<DamageMet>
{
};

} // namespace

// The same words of what is wrong and of the reset follow what was stopped: "not started" only at a start.
TEST_P(DamageIsReported, AsWhatItStopped)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    auto device = fixture.createRegister();
    auto driver = std::make_unique<TZelfa>(device);
    ASSERT_EQ(registerFiscalStorage(*driver), 0);
    if (GetParam().receiptFirst) {
        ASSERT_EQ(driver->OpenSession(), 0);
        driver->put_StringForPrinting(QStringLiteral("Товар"));
        driver->put_Price(rub(3));
        driver->put_Quantity(1);
        driver->put_Department(1);
        ASSERT_EQ(driver->Sale(), 0);
        driver->put_Summ1(rub(3));
        ASSERT_EQ(driver->CloseCheck(), 0);
    }
    if (!GetParam().call) {
        driver.reset();
        device.reset();
    }
    ASSERT_NO_FATAL_FAILURE(GetParam().damage(path));

    QString message;
    if (GetParam().call) {
        try {
            GetParam().call(*driver);
            FAIL() << "the damage was not met";
        } catch (const EDispatchError &e) {
            message = e.message();
        }
    } else {
        try {
            fixture.createRegister();
            FAIL() << "the damage was not met";
        } catch (const EStoredRecordError &e) {
            message = e.message();
        }
    }
    const QString expected = QString::fromUtf8(GetParam().stopped) + QString::fromUtf8(GetParam().reason).arg(path);
    EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(ResetAdvice))) << message.toStdString();
    EXPECT_EQ(message.count(QStringLiteral("Эмулятор ККТ")), 1) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DamageWording, DamageIsReported,
    ::testing::Values(
        DamageMet{"ARecordAtTheStart", damageTheShiftRecord, nullptr, true, "Эмулятор ККТ не запущен: ",
                  "в базе данных «%1» не читается запись «состояние смены» ("},
        // Every call loads the state first.
        DamageMet{"ARecordEveryCallLoads", damageTheShiftRecord, [](TZelfa &d) { return d.GetECRStatus(); }, true,
                  "Эмулятор ККТ не выполняет команды: ", "в базе данных «%1» не читается запись «состояние смены» ("},
        DamageMet{"ARecordOnlyThisCallReads", damageTheTape, [](TZelfa &d) { return d.RepeatDocument(); }, true,
                  "Эмулятор ККТ не выполнил команду: ", "в базе данных «%1» не читается запись «лента» ("},
        DamageMet{"TheFileAtTheStart", [](const QString &path) { overwriteTablePage(path, "device_state"); }, nullptr, true,
                  "Эмулятор ККТ не запущен: ", "база данных «%1» не читается ("},
        // The registration's document waits for the OFD, which every call asks first.
        DamageMet{"TheFileAtACall", [](const QString &path) { overwriteTablePage(path, "fn_documents"); },
                  [](TZelfa &d) { return d.GetECRStatus(); }, false, "Эмулятор ККТ не выполняет команды: ",
                  "база данных «%1» не читается ("}),
    [](const ::testing::TestParamInfo<DamageMet> &info) { return std::string(info.param.what); });

// Every state record the register stores is named in the user's words when it cannot be read, never by the key it is
// stored under, and the parser's detail follows the name.
TEST(DamageWording, EveryStoredRecordIsNamedInTheUsersWords)
{
    EmulatorFixture fixture;
    const QString path = fixture.databasePath();
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
    }
    QList<std::pair<QString, QString>> records;
    onOwnConnection(path, [&records](QSqlDatabase &db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT part, json FROM device_state WHERE part <> 'revision'")));
        while (query.next())
            records.append({query.value(0).toString(), query.value(1).toString()});
    });
    ASSERT_GE(records.size(), 10) << "the register stores its state in parts";

    static const QRegularExpression namedRecord(QStringLiteral("не читается запись «([^»]+)» \\(неверный JSON"));
    for (const auto &[part, json] : records) {
        SCOPED_TRACE(part.toStdString());
        const auto setRecord = [&path, &part = part](const QString &text) {
            onOwnConnection(path, [&](QSqlDatabase &db) {
                QSqlQuery query(db);
                ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE device_state SET json = ? WHERE part = ?")));
                query.addBindValue(text);
                query.addBindValue(part);
                ASSERT_TRUE(query.exec());
            });
        };
        ASSERT_NO_FATAL_FAILURE(setRecord(QStringLiteral("{")));
        QString message;
        try {
            fixture.createRegister();
        } catch (const EStoredRecordError &e) {
            message = e.message();
        }
        const QRegularExpressionMatch match = namedRecord.match(message);
        ASSERT_TRUE(match.hasMatch()) << message.toStdString();
        const QString name = match.captured(1);
        EXPECT_NE(name, part);
        EXPECT_TRUE(name.contains(QRegularExpression(QStringLiteral("[а-яё]")))) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(setRecord(json));
    }
    EXPECT_NO_THROW(fixture.createRegister()) << "each record was put back";
}
