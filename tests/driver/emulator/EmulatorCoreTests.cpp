/*
 * Tests of the emulated register's core behaviour, each built on a fresh EmulatorFixture register
 * driven through TZelfa. They check the result code, description and hex exchange frames after a
 * success and after a failure, the answer to an unsupported command, scripted results that run
 * before the real check, which driver settings a new object reads back, model parameters that
 * change with the profile, and that reading a model parameter leaves the last command's frames
 * alone.
 */
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

bool isHexFrame(const QString &text)
{
    // Matches "02" followed by at least one space-separated pair of uppercase hex digits, so "02"
    // alone or lowercase bytes fail; it is static so the pattern is built once.
    static const QRegularExpression pattern(QStringLiteral("^02( [0-9A-F]{2})+$"));
    return pattern.match(text).hasMatch();
}

} // namespace

TEST(EmulatorCore, StatusAfterSuccessAndFailure)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());

    driver.put_Password(5);
    ASSERT_EQ(driver.Connect(), 0);
    EXPECT_EQ(driver.get_ResultCode(), 0);
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Ошибок нет"));
    EXPECT_TRUE(isHexFrame(driver.get_ECRInput())) << driver.get_ECRInput().toStdString();
    EXPECT_TRUE(isHexFrame(driver.get_ECROutput())) << driver.get_ECROutput().toStdString();
    // The password travels in the request, little-endian after the command code.
    EXPECT_TRUE(driver.get_ECRInput().contains(QStringLiteral("10 05 00 00 00")));
    EXPECT_EQ(driver.get_OperatorNumber(), 5);
    EXPECT_TRUE(driver.get_Connected());

    // A refused connect keeps the operator number 5 set by the earlier successful one.
    driver.put_Password(12345);
    EXPECT_EQ(driver.Connect(), ResultCodes::WrongPassword);
    EXPECT_EQ(driver.get_ResultCode(), ResultCodes::WrongPassword);
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Неверный пароль"));
    EXPECT_EQ(driver.get_OperatorNumber(), 5);

    EXPECT_EQ(driver.Disconnect(), 0);
    EXPECT_FALSE(driver.get_Connected());
    // Disconnecting clears the request frame to an empty string.
    EXPECT_EQ(driver.get_ECRInput(), QString());
}

TEST(EmulatorCore, UnsupportedOperationSaysSo)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    EXPECT_EQ(driver.DozeOilCheck(), ResultCodes::NotSupported);
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Команда не поддерживается в данной реализации ККТ"));
}

TEST(EmulatorCore, ScriptedResultsComeInTurnThenTheRealOne)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    // The next three Connect calls answer 80, 75 and 0 in that order; once the script runs out the
    // real password check applies again, so password 999 gives WrongPassword.
    device->scriptResults(ZelfaOperation::Connect, {80, 75, 0});
    EXPECT_EQ(driver.Connect(), 80);
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Идет печать предыдущей команды"));
    EXPECT_EQ(driver.Connect(), 75);
    EXPECT_EQ(driver.Connect(), 0);
    EXPECT_TRUE(driver.get_Connected());
    driver.put_Password(999);
    EXPECT_EQ(driver.Connect(), ResultCodes::WrongPassword);
}

TEST(EmulatorCore, DriverSettingsSurviveANewObject)
{
    EmulatorFixture fixture;
    {
        TZelfa driver(fixture.createRegister());
        // Defaults of a new register before anything is stored.
        EXPECT_EQ(driver.get_ConnectionType(), 0);
        EXPECT_EQ(driver.get_ComNumber(), 1);
        EXPECT_EQ(driver.get_BaudRate(), 6);
        driver.put_ConnectionType(6);
        driver.put_IPAddress(QStringLiteral("10.0.0.5"));
        driver.put_TCPPort(7779);
        driver.put_Password(3);
        driver.put_Department(4);
    }
    TZelfa again(fixture.createRegister());
    EXPECT_EQ(again.get_ConnectionType(), 6);
    EXPECT_EQ(again.get_IPAddress(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(again.get_TCPPort(), 7779);
    EXPECT_EQ(again.get_Password(), 3);
    // The department set to 4 reads back as 0, unlike connection type, address, port and password,
    // which the new object keeps.
    EXPECT_EQ(again.get_Department(), 0);
}

TEST(EmulatorCore, ModelParametersComeFromTheProfile)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    driver.put_ModelParamNumber(72);
    ASSERT_EQ(driver.ReadModelParamValue(), 0);
    EXPECT_EQ(driver.get_ModelParamValue().toInt(), 18);

    // Switching the profile on the same device changes what parameter 72 reads, from 18 to 14,
    // without a new driver object.
    device->setProfile(ModelProfile::legacy());
    ASSERT_EQ(driver.ReadModelParamValue(), 0);
    EXPECT_EQ(driver.get_ModelParamValue().toInt(), 14);

    driver.put_ModelParamNumber(9999);
    // An unknown parameter number answers InvalidParameters.
    EXPECT_EQ(driver.ReadModelParamValue(), ResultCodes::InvalidParameters);
    // The profile choice is kept like any driver setting.
    TZelfa again(fixture.createRegister());
    EXPECT_EQ(again.get_UModel(), ModelProfile::legacy().uModel);
}

TEST(EmulatorCore, ModelParameterReadsLeaveTheCommandsExchangeInPlace)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // The status command's frames are kept as the reference that the model parameter reads below
    // must leave unchanged.
    ASSERT_EQ(driver.GetECRStatus(), 0);
    const QString sent = driver.get_ECRInput();
    const QString received = driver.get_ECROutput();
    ASSERT_TRUE(sent.startsWith(QStringLiteral("02 05 11"))) << sent.toStdString();
    // The answer carries the status data after its header (code, error byte).
    EXPECT_GT(received.split(QLatin1Char(' ')).size(), 5) << received.toStdString();

    // Both a known (72) and an unknown (9999) number are tried, so neither a successful nor a
    // failed read may replace the frames.
    for (const int32_t number : {72, 9999}) {
        driver.put_ModelParamNumber(number);
        driver.ReadModelParamValue();
        EXPECT_EQ(driver.get_ECRInput(), sent) << number;
        EXPECT_EQ(driver.get_ECROutput(), received) << number;
    }
    // The result code comes from the last read, number 9999, even though the frames still show the
    // status exchange.
    EXPECT_EQ(driver.get_ResultCode(), ResultCodes::InvalidParameters) << "the read's own result is still reported";
}
