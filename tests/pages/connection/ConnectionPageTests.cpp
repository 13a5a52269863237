/*
 * Drives the connection pages (connection settings, device search, logical devices, print server)
 * by clicking their named controls. DriverPageTest supplies either a recording control, whose
 * putsAndCalls() lists each property set and method called in order, or an emulated register
 * reached through Driver(). DriverExists() tells whether a driver object is alive at that moment.
 * Tests assert on the recorded calls or on the register's state, and then on what the page shows
 * back.
 */
#include "driver/ZelfaFactory.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/untDriver.h"
#include "pages/connection/fmuConnection.h"
#include "pages/connection/fmuFindDevice.h"
#include "pages/connection/fmuLogicDevice.h"
#include "pages/connection/fmuPrintServer.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Runs against the recording control. Initialize() is called in the constructor so that every test
// starts with the page's lists and boxes filled.
class ConnectionPage : public DriverPageTest
{
protected:
    ConnectionPage() { page.Initialize(); }
    TfmConnection page;
};

// The TCP port boxes are enabled only while "TCP socket" is the chosen interface. The first entry,
// and index 2, disable them.
TEST_F(ConnectionPage, TCPBoxesFollowTheInterfaceAndThePortCodeIsConverted)
{
    EXPECT_FALSE(Named(page, "seTCPPortCode").isEnabled()) << "RS-232 first";
    auto &interfaces = Named<QComboBox>(page, "cbPortNumber");
    interfaces.setCurrentIndex(interfaces.findText(QStringLiteral("TCP socket")));
    EXPECT_TRUE(Named(page, "seTCPPortCode").isEnabled());
    EXPECT_TRUE(Named(page, "edtTCPPortReal").isEnabled());
    interfaces.setCurrentIndex(2);
    EXPECT_FALSE(Named(page, "edtTCPPortReal").isEnabled());

    // When Connect is clicked, the page turns the spin box code 0x12 into TCPPort 4146 and combo
    // index 43 into ComNumber 44, since the list starts at port 1. It sets every property before
    // it makes the Connect call.
    Named<QSpinBox>(page, "seTCPPortCode").setValue(0x12);
    Named<QComboBox>(page, "cbCOMNumber").setCurrentIndex(43);
    Click(page, "btnConnect");
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put TCPPort=4146")));
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put ComNumber=44")));
    EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("call Connect"));
}

// Showing the page with no driver alive must not create one, and must record nothing at all in the
// control's log.
TEST_F(ConnectionPage, ShowingReadsTheDriverOnlyWhenItExists)
{
    page.show();
    EXPECT_FALSE(DriverExists()) << "showing the page creates no driver";
    EXPECT_TRUE(control->log().isEmpty());
    page.hide();

    // Once a driver exists, showing the page reads it back: TCPPort 7778 is shown as code 0x12,
    // and port 300, which has no entry in the list, leaves the combo with no selection.
    control->setValue(QStringLiteral("TCPPort"), 7778);
    control->setValue(QStringLiteral("ComNumber"), 300);
    control->setValue(QStringLiteral("BaudRate"), 4);
    Driver();
    page.show();
    EXPECT_EQ(Named<QSpinBox>(page, "seTCPPortCode").value(), 0x12);
    EXPECT_EQ(Named<QLineEdit>(page, "edtTCPPortReal").text(), QStringLiteral("7778"));
    EXPECT_EQ(Named<QComboBox>(page, "cbCOMNumber").currentIndex(), -1) << "no such port in the list";
    EXPECT_EQ(Named<QComboBox>(page, "cbBaudRate").currentIndex(), 4);
}

// Same page, but backed by the emulated register, so a connection really opens and closes.
class EmulatedConnectionPage : public DriverPageTest
{
protected:
    EmulatedConnectionPage() : DriverPageTest(TestRegister::Emulated) { page.Initialize(); }
    TfmConnection page;
};

// The checkbox does not keep its own state. After Disconnect it is unchecked because the driver
// now reports that it is not connected.
TEST_F(EmulatedConnectionPage, ConnectedBoxConnectsAndShowsTheDriversState)
{
    auto &box = Named<QCheckBox>(page, "chkConnected");
    box.click();
    EXPECT_TRUE(Driver().get_Connected());
    EXPECT_TRUE(box.isChecked());
    Click(page, "btnDisconnect");
    EXPECT_FALSE(box.isChecked()) << "the page shows what the driver holds";
}

// The print-server page can destroy the driver. The next action that needs one creates a new
// driver, then sets its properties and makes its call, here ComNumber 3 from combo index 2.
TEST_F(DriverPageTest, PrintServerFreesTheDriverAndTheNextActionCreatesANewOne)
{
    TfmPrintServer page;
    page.show();
    EXPECT_FALSE(DriverExists());
    Click(page, "btnCreateDriver");
    EXPECT_TRUE(DriverExists());
    Click(page, "btnFreeDriver");
    EXPECT_FALSE(DriverExists());

    Named<QComboBox>(page, "cbCOMNumber").setCurrentIndex(2);
    Click(page, "btnLockPort");
    EXPECT_TRUE(DriverExists());
    EXPECT_EQ(control->putsAndCalls().mid(control->putsAndCalls().size() - 2),
              (QStringList{QStringLiteral("put ComNumber=3"), QStringLiteral("call LockPort")}));
}

// Emulated fixture with no page built up front, so each test creates the page it needs.
class EmulatedPages : public DriverPageTest
{
protected:
    EmulatedPages() : DriverPageTest(TestRegister::Emulated) {}
};

// The memo reports the register's port and rate when the search succeeds. A scripted result of -1
// makes the page report that no device was found.
TEST_F(EmulatedPages, FindDeviceListsThePortAndRateItFound)
{
    device->setDeviceLine(7, 3);
    TfmFindDevice page;
    Click(page, "btnFindDevice");
    EXPECT_EQ(Named<QPlainTextEdit>(page, "Memo").toPlainText(),
              QStringLiteral("Устройство найдено.\nПорт: COM7, Скорость: 19200"));

    device->scriptResults(ZelfaOperation::FindDevice, {-1});
    Click(page, "btnFindDevice");
    EXPECT_EQ(Named<QPlainTextEdit>(page, "Memo").toPlainText(), QStringLiteral("Устройство не найдено."));
}

// After AddLD the page shows the count and the new number. GetParamLD then fills the cleared name
// and the reset port back in from the stored device.
TEST_F(EmulatedPages, LogicDevicePageAddsAndReadsBackADevice)
{
    TfmLogicDevice page;
    page.Initialize();
    Named<QLineEdit>(page, "edtLDName").setText(QStringLiteral("Касса"));
    Named<QComboBox>(page, "cbComNumber").setCurrentIndex(4);
    Named<QComboBox>(page, "cbBaudRate").setCurrentIndex(2);
    Click(page, "btnAddLD");
    EXPECT_EQ(Named<QLineEdit>(page, "edtLDCount").text(), QStringLiteral("1"));
    EXPECT_EQ(Named<QSpinBox>(page, "seLDNumber").value(), 1);

    Named<QLineEdit>(page, "edtLDName").clear();
    Named<QComboBox>(page, "cbComNumber").setCurrentIndex(0);
    Click(page, "btnGetParamLD");
    EXPECT_EQ(Named<QLineEdit>(page, "edtLDName").text(), QStringLiteral("Касса"));
    EXPECT_EQ(Named<QComboBox>(page, "cbComNumber").currentIndex(), 4);
    EXPECT_EQ(Named<QComboBox>(page, "cbBaudRate").currentIndex(), 2);
}

// Another program's lock on the print server page: refused, taken away by the administrator's button, and
// the page's lock then holds against that program. "Удалить драйвер" leaves a dump download where it was.
TEST_F(EmulatedPages, PrintServerAdministratorTakesAnotherProgramsPortAway)
{
    // Each driver the page creates is a new object on the register, as after a program's restart.
    ZelfaFactory::setBuiltInControlMaker([this] { return emulator.createRegister(); });
    // A separate TZelfa on the same register plays the other program. It holds the port before the
    // page tries to lock it.
    TZelfa otherProgram(emulator.createRegister());
    otherProgram.put_ComNumber(device->deviceComNumber());
    ASSERT_EQ(otherProgram.LockPort(), 0);
    TfmPrintServer page;
    page.show();
    Named<QComboBox>(page, "cbCOMNumber").setCurrentIndex(device->deviceComNumber() - 1);
    Click(page, "btnLockPort");
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::PortBusy);
    Click(page, "btnAdminUnlockPort");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    Click(page, "btnLockPort");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(otherProgram.LockPort(), ResultCodes::PortBusy);

    // A dump download is started on area 6 and its first block is read. Freeing the driver and
    // creating a new one through Driver() must not restart it, so the next GetData returns block
    // 2.
    constexpr int32_t ProgramArea = 6;
    Driver().put_DeviceCode(ProgramArea);
    ASSERT_EQ(Driver().DampRequest(), 0);
    ASSERT_EQ(Driver().GetData(), 0);
    Click(page, "btnFreeDriver");
    ASSERT_FALSE(DriverExists());
    ASSERT_EQ(Driver().GetData(), 0);
    EXPECT_EQ(Driver().get_DataBlockNumber(), 2);
    EXPECT_EQ(otherProgram.LockPort(), 0) << "the freed driver held the port no more";
}

} // namespace
