/*
 * Exercises the TZelfa binding over two controls. With the emulated register from EmulatorFixture,
 * every property type is written and then read back unchanged. With RecordingControl, which logs
 * each get, put and call and replays scripted results, the tests check that each read goes to the
 * control and that each operation returns the control's result. The raw IZelfa50 interface is also
 * checked: bad writes, unknown ids and unknown names must throw EDispatchError.
 */
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(Binding, EveryTypeRoundTripsThroughTheEmulatedRegister)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());

    driver.put_Department(7);
    driver.put_StringForPrinting(QStringLiteral("Молоко 3,2%"));
    driver.put_CutType(true);
    // Compared by scaled() below, so the exact integer must come back, not just a close value.
    driver.put_Price(Currency::fromScaled(123456789));
    driver.put_Date(TDateTime::fromDate(QDate(2026, 12, 31)));
    driver.put_Quantity(1.5);
    driver.put_BinaryConversion(1);

    EXPECT_EQ(driver.get_Department(), 7);
    EXPECT_EQ(driver.get_StringForPrinting(), QStringLiteral("Молоко 3,2%"));
    EXPECT_TRUE(driver.get_CutType());
    EXPECT_EQ(driver.get_Price().scaled(), 123456789);
    EXPECT_EQ(driver.get_Date().date(), QDate(2026, 12, 31));
    EXPECT_DOUBLE_EQ(driver.get_Quantity(), 1.5);
    EXPECT_EQ(driver.get_BinaryConversion(), 1);
}

TEST(Binding, EveryReadAsksTheControl)
{
    auto control = std::make_shared<RecordingControl>();
    TZelfa driver(control);
    control->setValue(QStringLiteral("ResultCode"), QVariant::fromValue(int32_t(5)));
    EXPECT_EQ(driver.get_ResultCode(), 5);
    EXPECT_EQ(driver.get_ResultCode(), 5);
    // Two log entries for two reads show the binding keeps no copy of the value between them.
    EXPECT_EQ(control->log(), (QStringList{QStringLiteral("get ResultCode"), QStringLiteral("get ResultCode")}));
}

TEST(Binding, ControlRefusesBadPutsAndUnknownIds)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    IZelfa50 &control = driver.ControlInterface();

    // Read-only through the raw interface, a value of the wrong type, unknown ids and names.
    try {
        // This put must fail with SetNotSupported in particular, not just any dispatch error.
        control.PutProperty(201, QVariant::fromValue(int32_t(1)));
        FAIL() << "a read-only property was written";
    } catch (const EDispatchError &e) {
        EXPECT_EQ(e.hresult(), DispatchResult::SetNotSupported);
    }
    EXPECT_THROW(control.PutProperty(188, QVariant::fromValue(QStringLiteral("30"))), EDispatchError);
    EXPECT_THROW(control.GetProperty(99), EDispatchError);
    EXPECT_THROW(control.Invoke(12345), EDispatchError);
    EXPECT_THROW(control.GetIDOfName(QStringLiteral("NoSuchProperty")), EDispatchError);
    // Dispatch errors on the raw interface leave the binding's ResultCode at 0.
    EXPECT_EQ(driver.get_ResultCode(), 0);
}

TEST(Binding, OperationReturnsTheDriversResultCode)
{
    auto control = std::make_shared<RecordingControl>();
    TZelfa driver(control);
    // The scripted results are used in order: the first Sale returns 80 and the second 0.
    control->scriptResults(QStringLiteral("Sale"), {80, 0});
    EXPECT_EQ(driver.Sale(), 80);
    EXPECT_EQ(driver.Sale(), 0);
    EXPECT_EQ(driver.GetPortNames(), QString());
    driver.SetFieldSize(12);
    // Only calls are logged here, each operation that takes an argument with its value in
    // parentheses.
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("call Sale"), QStringLiteral("call Sale"), QStringLiteral("call GetPortNames()"),
                           QStringLiteral("call SetFieldSize(12)")}));
}
