/*
 * Tests CheckTCPConnection and the TCP parameters page against the emulated register that
 * CreateDriver sets up as the wizard's driver. The check refuses a non-numeric port before
 * touching the driver. Otherwise it sets a network connection to the given host and port, and
 * reports either the device it found or the lack of a connection. The page fills its fields from
 * the driver, runs the same check from its button, and on Next moves on to SelectWorkType.
 */
#include "wizard/pages/fmuTCPParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/TCPConnectionCheck.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "tests/support/NamedControls.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WizardFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

class TCPConnection : public WizardPageTest
{
protected:
    TCPConnection() { CreateDriver(); }
};

} // namespace

// The emulated register answers TCP on its own network table's port, 7778 until changed.
TEST_F(TCPConnection, TheCheckFindsTheRegisterOrSaysThereIsNoConnection)
{
    TController controller;
    // "77x" is not a number, so EConvertError is thrown while the connection type is still 0.
    EXPECT_THROW(CheckTCPConnection(Driver(), QStringLiteral("127.0.0.1"), QStringLiteral("77x"), controller), EConvertError);
    EXPECT_EQ(Driver().get_ConnectionType(), 0) << "nothing is written before the port is valid";

    // A successful check sets connection type 6, the host, the port and a 2000 timeout on the
    // driver. It also fills the controller's serial number and name, which the Info text quotes.
    const TTCPCheckResult found = CheckTCPConnection(Driver(), QStringLiteral("127.0.0.1"), QStringLiteral("7778"), controller);
    EXPECT_TRUE(found.Connected);
    EXPECT_EQ(Driver().get_ConnectionType(), 6);
    EXPECT_EQ(Driver().get_ComputerName(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Driver().get_TCPPort(), 7778);
    EXPECT_EQ(Driver().get_TCPConnectionTimeout(), 2000);
    EXPECT_FALSE(controller.KKTSN.isEmpty());
    EXPECT_EQ(found.Info, QStringLiteral("Найдено устройство %1, Зав. номер: %2\r\nДля продолжения нажмите \"Далее\"")
                              .arg(controller.KKTName, controller.KKTSN));

    // Scripting GetECRStatus to return -1 is enough to make the next check report no connection,
    // so the result depends on that call.
    device->scriptResults(ZelfaOperation::GetECRStatus, {-1});
    const TTCPCheckResult missing = CheckTCPConnection(Driver(), QStringLiteral("127.0.0.1"), QStringLiteral("7778"), controller);
    EXPECT_FALSE(missing.Connected);
    EXPECT_EQ(missing.Info, QStringLiteral("Нет связи с устройством"));
}

TEST_F(TCPConnection, ThePageTakesTheDriversAddressAndGoesOnAfterASuccessfulCheck)
{
    Driver().put_ComputerName(QStringLiteral("127.0.0.1"));
    Driver().put_TCPPort(7778);
    TfmTCPParams page;
    page.FormShow();
    EXPECT_EQ(Named<QLineEdit>(page, "edtIP").text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtTCPPort").text(), QStringLiteral("7778"));
    // The click runs the check with the shown address and must raise no error prompt. The label
    // reports the device, and the driver ends disconnected.
    Named<QPushButton>(page, "btnCheckConnection").click();
    EXPECT_TRUE(prompts.errors().isEmpty()) << qPrintable(prompts.errors().join(QLatin1Char('\n')));
    EXPECT_TRUE(Named<QLabel>(page, "lblInfo").text().startsWith(QStringLiteral("Найдено устройство ")));
    EXPECT_FALSE(Driver().get_Connected()) << "the check ends with Disconnect";

    // NextPageClass is cleared first, so the assertion after it proves that Next set it.
    Controller().NextPageClass = TParamPageClass();
    page.Next();
    EXPECT_EQ(Controller().NextPageClass, PageClasses::SelectWorkType);
    EXPECT_EQ(Driver().get_ConnectionType(), 6) << "the following pages use the network connection";
    EXPECT_EQ(Named<QTreeWidget>(page, "ListView").topLevelItemCount(), 0);
}
