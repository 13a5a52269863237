// Damage in the register's file is reported for what it stopped: the start, or a call of a register that runs.
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/StoredRecord.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

constexpr const char *ResetAdvice = "Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.";

// The shift's record no longer JSON, written as a newer revision, so that a running register reads it again.
void damageTheShiftRecord(const QString &path)
{
    execOnFile(path, {QStringLiteral("UPDATE device_state SET version = version + 1 WHERE part = 'revision'"),
                         QStringLiteral("UPDATE device_state SET json = '{', version = (SELECT version FROM device_state "
                                        "WHERE part = 'revision') WHERE part = 'shift'")});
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
                  "в базе данных «%1» не читается запись «shift» ("},
        // Every call loads the state first.
        DamageMet{"ARecordEveryCallLoads", damageTheShiftRecord, [](TZelfa &d) { return d.GetECRStatus(); }, true,
                  "Эмулятор ККТ не выполняет команды: ", "в базе данных «%1» не читается запись «shift» ("},
        DamageMet{"ARecordOnlyThisCallReads", damageTheTape, [](TZelfa &d) { return d.RepeatDocument(); }, true,
                  "Эмулятор ККТ не выполнил команду: ", "в базе данных «%1» не читается запись «tape» ("},
        DamageMet{"TheFileAtTheStart", [](const QString &path) { overwriteTablePage(path, "device_state"); }, nullptr, true,
                  "Эмулятор ККТ не запущен: ", "база данных «%1» не читается ("},
        // The registration's document waits for the OFD, which every call asks first.
        DamageMet{"TheFileAtACall", [](const QString &path) { overwriteTablePage(path, "fn_documents"); },
                  [](TZelfa &d) { return d.GetECRStatus(); }, false, "Эмулятор ККТ не выполняет команды: ",
                  "база данных «%1» не читается ("}),
    [](const ::testing::TestParamInfo<DamageMet> &info) { return std::string(info.param.what); });
