/*
 * Tests the wizard's network pages and the LAN link check against an emulated register whose
 * tables 16, 21 and 22 hold the network settings. A FakeFrame is installed on the controller and
 * records which navigation buttons a page switches. The NetworkLink fixture clears the
 * controller's network fields before building the driver, so each test starts from the same
 * values. Tests write table fields with store, then either drive a page through FormShow and Next
 * or run a TCheckLANWorkTask to its end with runCheck. Afterwards they read back the tables, the
 * controller's fields and the prompt texts. Field 1 of table 16 chooses between a fixed address
 * (1) and DHCP (0), and field 3 of table 21 switches the register's network on or off.
 */
#include "core/wizard/CheckLanWorkTask.h"
#include "core/wizard/NetworkSettings.h"
#include "core/wizard/WorkThread.h"
#include "wizard/pages/fmuCheckEthernet.h"
#include "wizard/pages/fmuEthernetParams.h"
#include "wizard/pages/fmuOFDExchangeState.h"
#include "wizard/pages/fmuRNDISParams.h"
#include "wizard/pages/fmuSelectNetType.h"
#include "wizard/pages/fmuWiFiParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "tests/support/NamedControls.h"
#include "tests/support/WizardFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// Records what the pages switch on the main window.
class FakeFrame final : public IWizardFrame
{
public:
    // Each Enable call only stores its argument, so a test can read what a page switched. The
    // navigation calls do nothing, so a page's Next is observed only through
    // Controller().NextPageClass.
    void EnableNext(bool enabled) override { next = enabled; }
    void EnablePrev(bool enabled) override { prev = enabled; }
    void EnableHome(bool enabled) override { home = enabled; }
    void EnableSettings(bool) override {}
    void Next() override {}
    void Prev() override {}
    void Home() override {}
    TParamPage *FindPageByClass(const TParamPageClass &) override { return nullptr; }

    // All three start true, so a test can see a page switch them off when it is shown.
    bool next = true;
    bool prev = true;
    bool home = true;
};

// The network pages and the link check on an emulated register that is also the check's own control.
class NetworkLink : public WizardPageTest
{
protected:
    // Installs the frame before CreateDriver and clears the network fields that the pages and the
    // check read. No test then depends on IsRNDIS, IP, port or DHCP values left behind by another
    // test.
    NetworkLink()
    {
        TController &controller = Controller();
        controller.SetFrame(&frame);
        controller.IsRNDIS = false;
        controller.IP.clear();
        controller.TCPPort = 0;
        controller.DHCP = false;
        controller.NextPageClass = {};
        CreateDriver();
    }

    // The frame is a member that dies with the fixture, so the controller is left holding no
    // pointer to it.
    ~NetworkLink() override { Controller().SetFrame(nullptr); }

    // table and store address row 1 of the numbered table in the emulated device's model: number
    // picks the table and field the column.
    QVariant table(int number, int field) const { return device->model().tables.value(number, 1, field); }
    void store(int number, int field, const QVariant &value) { device->model().tables.store(number, 1, field, value); }

    // Runs a check to its end and returns the state's text.
    QString runCheck(TCheckLANWorkTask &task)
    {
        // The callback sets completed, and qWaitFor processes events until it runs or
        // WaitTimeoutMs passes. On a timeout the expectation fails, but the state's text is still
        // returned to the caller.
        bool completed = false;
        task.SetOnCompleted([&](TWorkThread &) { completed = true; });
        task.Execute();
        EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, WaitTimeoutMs));
        return task.State().Text();
    }

    FakeFrame frame;
};

} // namespace

// Fields 3 to 6 of table 16 are the address bytes, 10, 0, 0 and 7, so the check connects to
// 10.0.0.7. The port 7778 is the value table 21 field 4 starts with in the model. A successful run
// ends on item number 2.
TEST_F(NetworkLink, CheckWithFixedAddressConnectsToTheAddressOfTheTables)
{
    store(16, 1, 1);
    store(16, 3, 10);
    store(16, 4, 0);
    store(16, 5, 0);
    store(16, 6, 7);
    store(16, 2, 0); // a DHCP status that would hold a DHCP wait: not read with a fixed address
    TCheckLANWorkTask task;
    EXPECT_EQ(runCheck(task), QStringLiteral("Связь успешно установлена: 10.0.0.7:7778\r\nНажмите \"Далее\""));
    EXPECT_TRUE(task.State().Succeeded());
    EXPECT_EQ(task.State().ItemNumber(), 2);
}

// Only the network switch is turned off, so the check tries the model's own address
// 192.168.137.111. It ends Completed but not Succeeded, and the text includes the driver's "no
// connection" description.
TEST_F(NetworkLink, CheckFailsWhenTheRegisterDoesNotAnswer)
{
    store(16, 1, 1);
    store(21, 3, 0); // the register's network is switched off
    TCheckLANWorkTask task;
    EXPECT_EQ(runCheck(task), QStringLiteral("Ошибка подключения к : 192.168.137.111:7778, Нет связи \r\n"
                                             "Проверьте настройки сети"));
    EXPECT_FALSE(task.State().Succeeded());
    EXPECT_TRUE(task.State().Completed());
}

// With IsRNDIS set, the check uses Controller().IP and TCPPort instead of table 16. The same task
// is executed three times, which shows that it can run again after finishing.
TEST_F(NetworkLink, RNDISCheckUsesTheTypedAddressWithoutReadingTables)
{
    Controller().IsRNDIS = true;
    Controller().TCPPort = 7778;
    TCheckLANWorkTask task;
    // The address is set after the task is built, so the check reads the controller when it
    // executes, not when it is constructed.
    Controller().IP = QStringLiteral("192.168.137.111");
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Связь успешно установлена: 192.168.137.111:7778")));

    Controller().IP = QStringLiteral("192.168.137.112");
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Ошибка подключения к : 192.168.137.112:7778")));
    // A failing table read would be the error text: the typed address was used.
    store(16, 1, 0);
    // These fields would put a table-based check into a DHCP wait, yet the run succeeds at once
    // with localhost. This proves the tables were not read.
    store(16, 2, 0);
    Controller().IP = QStringLiteral("localhost");
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Связь успешно установлена: localhost:7778")));
}

TEST_F(NetworkLink, DHCPWaitFailsWithTheLastStatusAfterItsTimeout)
{
    // DHCP status 3 never ends the wait, so the short TDHCPWait runs out. The failure text ends
    // with that last status, and the item number stays 0.
    store(16, 1, 0);
    store(16, 2, 3);
    TCheckLANWorkTask task(TDHCPWait{std::chrono::milliseconds(100), std::chrono::milliseconds(5)});
    EXPECT_EQ(runCheck(task), QStringLiteral("Не удается получить IP по DHCP 3"));
    EXPECT_EQ(task.State().ItemNumber(), 0);

    // Status 10 ends the wait, so the same task goes on to connect to the address in the tables.
    store(16, 2, 10);
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Связь успешно установлена: 192.168.137.111:7778")));
}

TEST_F(NetworkLink, StopDuringTheDHCPWaitCancelsTheRun)
{
    store(16, 1, 0);
    store(16, 2, 0);
    TCheckLANWorkTask task;
    int completions = 0;
    task.SetOnCompleted([&](TWorkThread &) { ++completions; });
    task.Execute();
    // Waiting for the wait text makes Stop land inside the DHCP wait rather than before the check
    // starts it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.State().Text() == QStringLiteral("Ожидание получения IP адреса..."); }, WaitTimeoutMs));
    task.Stop();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(task.State().UserCancelled());
    EXPECT_EQ(task.State().Text(), QStringLiteral("Операция отменена"));
    EXPECT_FALSE(task.State().Succeeded());
}

TEST_F(NetworkLink, CheckPageEnablesTheStepsWhateverTheOutcome)
{
    // Runs once with the network on and once with it off, building a fresh page each time. Both
    // outcomes must end in the same state: Start enabled, Stop disabled, all three frame buttons
    // back on, and Next leading to OFDExchangeState.
    for (const int networkOn : {1, 0}) {
        store(16, 1, 1);
        store(21, 3, networkOn);
        TfmCheckEthernet page;
        page.FormShow();
        // Showing the page starts the check, and while it runs every navigation button is off.
        EXPECT_FALSE(frame.next);
        EXPECT_FALSE(frame.prev);
        EXPECT_FALSE(frame.home);
        // frame.next turning true is the signal that the check ended. The streamed value names the
        // iteration that timed out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.next; }, WaitTimeoutMs)) << networkOn;
        EXPECT_TRUE(frame.prev);
        EXPECT_TRUE(frame.home);
        EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
        EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
        // The status label must show exactly the task's final text, whether it reports success or
        // failure.
        EXPECT_EQ(Named<QLabel>(page, "lblStatus").text(), page.Task().State().Text());
        EXPECT_EQ(page.Task().State().Succeeded(), networkOn == 1);
        page.Next();
        EXPECT_EQ(Controller().NextPageClass, PageClasses::OFDExchangeState);
    }
}

TEST_F(NetworkLink, ClosingACheckPageDuringTheDHCPWaitStopsItsWorker)
{
    store(16, 1, 0);
    store(16, 2, 0);
    auto page = std::make_unique<TfmCheckEthernet>();
    page->FormShow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->Task().State().Text() == QStringLiteral("Ожидание получения IP адреса..."); }, WaitTimeoutMs));
    // CloseEvent must stop the worker before returning: Started is false and Next is enabled again
    // immediately afterwards. Only then is the page destroyed.
    page->CloseEvent();
    EXPECT_FALSE(page->Task().Started());
    EXPECT_TRUE(frame.next);
    page.reset();
}

// FormShow fills the fields from the model's defaults and from the stored port 5555. Next writes
// the address into table 16 fields 3 to 6, the gateway into 7 to 10 and the mask into 11 to 14,
// one byte per field. The DNS fields 15 to 18 keep 192.168.137.1. Next also shows one information
// prompt and leaves the device disconnected.
TEST_F(NetworkLink, EthernetPageShowsAndWritesTheTables)
{
    TfmEthernetParams page;
    store(16, 1, 1);
    store(21, 4, 5555);
    page.FormShow();
    auto *chkDHCP = &Named<QCheckBox>(page, "chkDHCP");
    auto *ipStatic = &Named<QLineEdit>(page, "ipStatic");
    EXPECT_FALSE(chkDHCP->isChecked());
    EXPECT_TRUE(ipStatic->isEnabled());
    EXPECT_EQ(ipStatic->text(), QStringLiteral("192.168.137.111"));
    EXPECT_EQ(Named<QLineEdit>(page, "ipGateway").text(), QStringLiteral("192.168.137.1"));
    EXPECT_EQ(Named<QLineEdit>(page, "ipMask").text(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(Named<QLineEdit>(page, "ipDNS").text(), QStringLiteral("192.168.137.1"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtTCPPort").text(), QStringLiteral("5555"));

    ipStatic->setText(QStringLiteral("10.1.2.3"));
    Named<QLineEdit>(page, "ipGateway").setText(QStringLiteral("10.1.2.1"));
    Named<QLineEdit>(page, "ipMask").setText(QStringLiteral("255.0.0.0"));
    Named<QLineEdit>(page, "ipDNS").setText(QStringLiteral("8.8.8.8"));
    Named<QLineEdit>(page, "edtTCPPort").setText(QStringLiteral("7779"));
    // Both fields are set to 1 so the later checks for 0 prove that Next clears them.
    store(21, 6, 1);
    store(21, 9, 1);
    page.Next();
    EXPECT_EQ(table(16, 1).toInt(), 1);
    for (int i = 0; i < 4; ++i) {
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(table(16, 3 + i).toInt(), (std::array{10, 1, 2, 3}[i]));
        EXPECT_EQ(table(16, 7 + i).toInt(), (std::array{10, 1, 2, 1}[i]));
        EXPECT_EQ(table(16, 11 + i).toInt(), (std::array{255, 0, 0, 0}[i]));
        EXPECT_EQ(table(16, 15 + i).toInt(), (std::array{192, 168, 137, 1}[i])) << "DNS is never written";
    }
    // Next also turns the network on, stores the typed port 7779, and copies the address and port
    // into the controller with DHCP off.
    EXPECT_EQ(table(21, 3).toInt(), 1);
    EXPECT_EQ(table(21, 4).toInt(), 7779);
    EXPECT_EQ(table(21, 6).toInt(), 0);
    EXPECT_EQ(table(21, 9).toInt(), 0);
    EXPECT_FALSE(Controller().DHCP);
    EXPECT_EQ(Controller().IP, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(Controller().TCPPort, 7779);
    EXPECT_EQ(Controller().NextPageClass, PageClasses::CheckEthernet);
    EXPECT_EQ(prompts.informations(), QStringList{QStringLiteral("Настройки Ethernet успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\"")});
    EXPECT_FALSE(device->properties().get<ZelfaProperty::Connected>()) << "the page disconnects";
}

// Clicking the DHCP box disables the address edit and its label. Next then writes 0 into table 16
// field 1, leaves the old address 192 in field 3 and sets the controller's IP to empty, even
// though text was typed into the disabled field.
TEST_F(NetworkLink, EthernetWithDHCPLeavesTheAddressFieldsAlone)
{
    TfmEthernetParams page;
    store(16, 1, 1);
    page.FormShow();
    auto *chkDHCP = &Named<QCheckBox>(page, "chkDHCP");
    chkDHCP->click();
    ASSERT_TRUE(chkDHCP->isChecked());
    EXPECT_FALSE(Named<QLineEdit>(page, "ipStatic").isEnabled());
    EXPECT_FALSE(Named<QLabel>(page, "lbl1").isEnabled());
    Named<QLineEdit>(page, "ipStatic").setText(QStringLiteral("10.9.9.9"));
    page.Next();
    EXPECT_EQ(table(16, 1).toInt(), 0);
    EXPECT_EQ(table(16, 3).toInt(), 192) << "the address fields stay as they were";
    EXPECT_TRUE(Controller().DHCP);
    EXPECT_TRUE(Controller().IP.isEmpty());
}

// An empty port and a mask with missing bytes each raise EConvertError. The port is corrected
// first, so the second Next fails on the mask alone. Neither call changes table 21 or shows a
// prompt.
TEST_F(NetworkLink, BadInputRaisesBeforeAnythingIsWritten)
{
    TfmEthernetParams page;
    store(16, 1, 1);
    page.FormShow();
    Named<QLineEdit>(page, "edtTCPPort").setText(QString());
    EXPECT_THROW(page.Next(), EConvertError);
    Named<QLineEdit>(page, "edtTCPPort").setText(QStringLiteral("7779"));
    Named<QLineEdit>(page, "ipMask").setText(QStringLiteral("255.255."));
    EXPECT_THROW(page.Next(), EConvertError);
    EXPECT_EQ(table(21, 4).toInt(), 7778);
    EXPECT_EQ(table(21, 3).toInt(), 1);
    EXPECT_TRUE(prompts.informations().isEmpty());
}

// One page is reused for every row. The row becomes Controller().NetType and chooses the settings
// page, and only row 2 sets IsRNDIS.
TEST_F(NetworkLink, NetTypeChoiceLeadsToItsSettingsPage)
{
    TfmSelectNetType page;
    page.FormShow();
    auto *list = &Named<QListWidget>(page, "listBox");
    EXPECT_EQ(list->currentRow(), 0);
    const struct {
        int row;
        TParamPageClass next;
        bool rndis;
    } cases[] = {{0, PageClasses::EthernetParams, false}, {1, PageClasses::WiFiParams, false}, {2, PageClasses::RNDISParams, true}};
    for (const auto &c : cases) {
        list->setCurrentRow(c.row);
        page.Next();
        EXPECT_EQ(Controller().NetType, c.row);
        EXPECT_EQ(Controller().NextPageClass, c.next) << c.row;
        EXPECT_EQ(Controller().IsRNDIS, c.rndis) << c.row;
    }
}

// Although table 16 starts in DHCP mode, Next writes a fixed address. Field 6, the last address
// byte, becomes 2 from 192.168.7.2. Field 9 of table 21 is set to 1 and field 6 to 0.
TEST_F(NetworkLink, RNDISPageWritesAFixedAddressAndTheCheckUsesIt)
{
    store(16, 1, 0);
    TfmRNDISParams page;
    page.FormShow();
    Named<QLineEdit>(page, "ipStatic").setText(QStringLiteral("192.168.7.2"));
    Named<QLineEdit>(page, "edtTCPPort").setText(QStringLiteral("7778"));
    // Set here as the net type page does for row 2.
    Controller().IsRNDIS = true;
    page.Next();
    EXPECT_EQ(table(16, 1).toInt(), 1);
    EXPECT_EQ(table(16, 6).toInt(), 2);
    EXPECT_EQ(table(21, 9).toInt(), 1);
    EXPECT_EQ(table(21, 6).toInt(), 0);
    EXPECT_EQ(Controller().IP, QStringLiteral("192.168.7.2"));
    EXPECT_EQ(Controller().TCPPort, 7778);
    EXPECT_EQ(Controller().NextPageClass, PageClasses::CheckRNDIS);

    TCheckLANWorkTask task;
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Связь успешно установлена: 192.168.7.2:7778")));
}

// The SSID and password are kept in table 21 fields 7 and 8. Table 22 holds the Wi-Fi address
// settings as strings: field 1 is the fixed-address flag, field 2 the address and field 4 the
// gateway.
TEST_F(NetworkLink, WiFiPageReadsAndWritesItsTables)
{
    store(21, 7, QStringLiteral("Касса"));
    store(21, 8, QStringLiteral("секрет"));
    store(22, 1, 1);
    TfmWiFiParams page;
    page.FormShow();
    EXPECT_EQ(Named<QLineEdit>(page, "edtWiFiSSID").text(), QStringLiteral("Касса"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtWiFiPass").text(), QStringLiteral("секрет"));
    EXPECT_FALSE(Named<QCheckBox>(page, "chkDHCP").isChecked());
    EXPECT_EQ(Named<QLineEdit>(page, "ipStatic").text(), QStringLiteral("192.168.1.100"));
    EXPECT_EQ(Named<QLineEdit>(page, "ipMask").text(), QStringLiteral("255.255.255.0"));

    Named<QLineEdit>(page, "edtWiFiSSID").setText(QStringLiteral("Магазин"));
    Named<QLineEdit>(page, "edtWiFiPass").setText(QStringLiteral("пароль"));
    Named<QLineEdit>(page, "ipGateway").setText(QStringLiteral("192.168.1.254"));
    Named<QLineEdit>(page, "edtTCPPort").setText(QStringLiteral("7000"));
    page.Next();
    // Unlike the Ethernet page, Next sets table 21 field 6 to 1 and field 9 to 0, stores the port
    // 7000, and shows one information prompt.
    EXPECT_EQ(table(21, 3).toInt(), 1);
    EXPECT_EQ(table(21, 6).toInt(), 1);
    EXPECT_EQ(table(21, 7).toString(), QStringLiteral("Магазин"));
    EXPECT_EQ(table(21, 8).toString(), QStringLiteral("пароль"));
    EXPECT_EQ(table(21, 9).toInt(), 0);
    EXPECT_EQ(table(21, 4).toInt(), 7000);
    EXPECT_EQ(table(22, 1).toInt(), 1);
    EXPECT_EQ(table(22, 2).toString(), QStringLiteral("192.168.1.100"));
    EXPECT_EQ(table(22, 4).toString(), QStringLiteral("192.168.1.254"));
    EXPECT_EQ(Controller().NextPageClass, PageClasses::OFDExchangeState);
    EXPECT_EQ(prompts.informations().size(), 1);

    // With DHCP checked, Next writes 0 into table 22 field 1 and leaves the gateway as it was,
    // ignoring the newly typed one.
    Named<QCheckBox>(page, "chkDHCP").click();
    Named<QLineEdit>(page, "ipGateway").setText(QStringLiteral("10.0.0.1"));
    page.Next();
    EXPECT_EQ(table(22, 1).toInt(), 0);
    EXPECT_EQ(table(22, 4).toString(), QStringLiteral("192.168.1.254")) << "with DHCP the addresses are not written";
}

TEST_F(NetworkLink, OFDExchangePageShowsTheUnsentCount)
{
    // The label text is built by OFDExchangeStateText from the model's count of unsent fiscal
    // documents, and Next leads to FinalMessage.
    TfmOFDExchangeState page;
    page.FormShow();
    EXPECT_EQ(Named<QLabel>(page, "lblInfo").text(), OFDExchangeStateText(device->model().fiscal.unsentCount()));
    page.Next();
    EXPECT_EQ(Controller().NextPageClass, PageClasses::FinalMessage);
}
