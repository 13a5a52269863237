/*
 * Tests serial port naming, baud rate codes and the device search against an emulated register
 * that answers only on COM3 at 4800 bits/s. The SerialSearch fixture places the device on that
 * line and makes every built-in control a new emulated register. GatedRegister wraps one so that
 * GetDeviceMetrics blocks until the test releases a shared Gate. While each port is held in its
 * first attempt, a test can stop or free a TDeviceSearch. Other tests start a search over chosen
 * ports, wait for Finished, and read the found devices and each port's state, or drive the search
 * page and check that Next connects the wizard's driver.
 */
#include "wizard/ports/DeviceSearch.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/untUtils2.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/ZelfaFactory.h"
#include "tests/support/NamedControls.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WizardFixture.h"
#include "wizard/pages/fmuSearchDevice.h"
#include "wizard/ports/ComportUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>

using namespace wizard;

namespace {

// The code BaudrateToCode gives for 4800, as the BaudrateCodes test checks.
constexpr int32_t Baud4800Code = 1;

// An emulated register whose metrics query waits until the test opens the gate, so a search can be caught
// in the middle of an attempt.
class GatedRegister final : public IZelfa50
{
public:
    // One Gate is shared by every wrapped register of a search. open is guarded by the mutex, and
    // metricsCalls is atomic because search threads increment it while the test thread reads it.
    struct Gate
    {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::atomic<int> metricsCalls{0};
        // open is set under the lock and the notify follows. Waiters test open in their predicate,
        // so a release that comes before a wait is not lost, and once open stays true no later
        // call blocks.
        void release()
        {
            {
                std::lock_guard lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
    };

    GatedRegister(std::shared_ptr<EmulatedRegister> inner, Gate &gate) : FInner(std::move(inner)), FGate(gate)
    {
        // The id of GetDeviceMetrics is looked up once, so Invoke can recognise that operation by
        // id.
        FMetrics = FInner->GetIDOfName(QStringLiteral("GetDeviceMetrics"));
    }
    DispId GetIDOfName(const QString &name) override { return FInner->GetIDOfName(name); }
    QVariant GetProperty(DispId id) override { return FInner->GetProperty(id); }
    void PutProperty(DispId id, const QVariant &value) override { FInner->PutProperty(id, value); }
    // The count rises before blocking, so a test sees that an attempt has started while it is
    // still held. Every other operation passes straight through to the inner register.
    int32_t Invoke(DispId operation) override
    {
        if (operation == FMetrics) {
            ++FGate.metricsCalls;
            std::unique_lock lock(FGate.mutex);
            FGate.opened.wait(lock, [this] { return FGate.open; });
        }
        return FInner->Invoke(operation);
    }
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override
    {
        return FInner->InvokeWithArgument(operation, argument);
    }

private:
    std::shared_ptr<EmulatedRegister> FInner;
    Gate &FGate;
    DispId FMetrics = 0;
};

class SerialSearch : public WizardPageTest
{
protected:
    // Table rate code 1 is 4800 bits/s.
    SerialSearch()
    {
        // The emulated device sits on COM3 and answers at 4800 bits/s only; each control is a register of its own.
        device->setDeviceLine(3, Baud4800Code);
        // Every control the factory builds becomes a new register on this emulator, so the
        // search's per-port controls all reach the same device.
        ZelfaFactory::setBuiltInControlMaker([this] { return emulator.createRegister(); });
    }
    // Clears the extra ports that some tests set, so they don't carry over into later tests.
    ~SerialSearch() override { SetExtraSerialPorts({}); }

    // Builds a port list named COMn from the given numbers, with empty description and hardware
    // fields.
    static TSerialPorts ports(std::initializer_list<int32_t> numbers)
    {
        TSerialPorts result;
        for (int32_t number : numbers)
            result.Add({QStringLiteral("COM%1").arg(number), {}, {}, number});
        return result;
    }
};

} // namespace

TEST(SerialPorts, LinuxPortNamesAndUsbIdentifiers)
{
    const struct {
        const char *name;
        int32_t comNumber;
    } names[] = {{"ttyS0", 1}, {"ttyS3", 4}, {"ttyUSB0", 33}, {"ttyACM1", 66}, {"ttyS32", -1}, {"lp0", -1}, {"ttyUSB", -1}};
    for (const auto &c : names)
        EXPECT_EQ(ComNumberOfPortName(QLatin1String(c.name)), c.comNumber) << c.name;

    const struct {
        const char *hwStr;
        int32_t vid, pid;
        bool probed;
    } ids[] = {
        {"USB\\VID_0E8D&PID_0003", 0x0E8D, 0x0003, false},
        {"USB\\VID_1FC9&PID_2012", 0x1FC9, 0x2012, false},
        {"USB\\VID_1FC9&PID_0083", 0x1FC9, 0x0083, true},
        {"usb\\vid_zzzz&pid_0083", 0, 0x0083, true},
        {"PID_2012", 0, 0, true},  // no vendor marker: no product id either
        {"/dev/ttyS0", 0, 0, true},
    };
    for (const auto &c : ids) {
        const TSerialPortRec port{QStringLiteral("COM1"), {}, QLatin1String(c.hwStr), 1};
        EXPECT_EQ(port.vid(), c.vid) << c.hwStr;
        EXPECT_EQ(port.pid(), c.pid) << c.hwStr;
        EXPECT_EQ(ShouldProbePort(port), c.probed) << c.hwStr;
    }
    // A port with a negative COM number is never probed.
    EXPECT_FALSE(ShouldProbePort({QStringLiteral("COM-1"), {}, {}, -1}));
}

TEST(SerialPorts, TheExtraPortIsOfferedOnceWhateverTheSystemLists)
{
    // The extra source lists 7 twice and also -1. Enumeration must offer COM7 exactly once, even
    // if the system lists it too, and must add nothing for -1.
    SetExtraSerialPorts([] { return std::vector<int32_t>{7, 7, -1}; });
    TSerialPorts ports;
    ports.EnumPorts();
    // The source is cleared before the assertions, because a failing ASSERT would end the test
    // before it could be reset.
    SetExtraSerialPorts({});
    const int index = ports.IndexOfComNumber(7);
    ASSERT_GE(index, 0);
    EXPECT_EQ(ports.Items()[static_cast<std::size_t>(index)].Name, QStringLiteral("COM7"));
    EXPECT_EQ(std::count_if(ports.Items().begin(), ports.Items().end(), [](const auto &p) { return p.ComNumber == 7; }), 1);
    EXPECT_EQ(ports.IndexOfComNumber(-1), -1);
}

TEST(SerialPorts, BaudrateCodes)
{
    // 2400 and 4800 bits/s map to codes 0 and 1, 921600 to 9 and 1200 to 6. Code 7 maps to 230400,
    // while codes 10 and -1 fall back to 115200.
    EXPECT_EQ(TZelfaBaudrate::BaudrateToCode(2400), 0);
    EXPECT_EQ(TZelfaBaudrate::BaudrateToCode(4800), 1);
    EXPECT_EQ(TZelfaBaudrate::BaudrateToCode(921600), 9);
    EXPECT_EQ(TZelfaBaudrate::BaudrateToCode(1200), 6);
    EXPECT_EQ(TZelfaBaudrate::CodeToBaudrate(7), 230400);
    EXPECT_EQ(TZelfaBaudrate::CodeToBaudrate(10), 115200);
    EXPECT_EQ(TZelfaBaudrate::CodeToBaudrate(-1), 115200);
}

TEST_F(SerialSearch, TheEmulatedRegisterAnswersOnlyOnItsOwnPortAndRate)
{
    TZelfa driver(emulator.createRegister());
    const struct {
        int32_t comNumber, baudCode, expected;
    } lines[] = {{3, Baud4800Code, 0}, {2, Baud4800Code, -1}, {3, 6, -1}};
    for (const auto &line : lines) {
        driver.put_ConnectionType(0);
        driver.put_ComNumber(line.comNumber);
        driver.put_BaudRate(line.baudCode);
        EXPECT_EQ(driver.GetDeviceMetrics(), line.expected) << line.comNumber << " " << line.baudCode;
    }
    EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Нет связи"));
    // Connection type 6 is the network connection, and GetECRStatus succeeds on it whatever serial
    // line is set.
    driver.put_ConnectionType(6);
    EXPECT_EQ(driver.GetECRStatus(), 0) << "a network connection does not depend on the serial line";
    // The emulator's database records the line the device sits on.
    EXPECT_EQ(emulatedRegisterComNumber(emulator.databasePath()), 3);
}

TEST_F(SerialSearch, FindsTheRegisterOnItsPortAtTheSecondRateAndNowhereElse)
{
    TDeviceSearch search;
    // COM3 is found at 4800, the second rate the search tries, and COM1 and COM5 report "not
    // found".
    search.Start(ports({1, 3, 5}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Finished(); }, WaitTimeoutMs));

    const std::vector<TFoundDevice> found = search.TakeFound();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].PortNumber, 3);
    // A separate probe reads the description and serial number the same way, so the expected text
    // "description, COM3, 4800, ЗН: serial" needs no fixed values.
    TZelfa probe(emulator.createRegister());
    probe.put_ComNumber(3);
    probe.put_BaudRate(Baud4800Code);
    ASSERT_EQ(probe.ReadSerialNumber(), 0);
    ASSERT_EQ(probe.GetDeviceMetrics(), 0);
    EXPECT_EQ(found[0].Text, QStringLiteral("%1, COM3, 4800, ЗН: %2").arg(probe.get_UDescription().trimmed(), probe.get_SerialNumber()));
    // TakeFound hands over the found devices and empties the list, so a second call returns
    // nothing.
    EXPECT_TRUE(search.TakeFound().empty()) << "each register is listed once";
    for (int32_t port : {1, 5}) {
        const TSearchState state = search.FindByPort(port)->GetState();
        EXPECT_FALSE(state.Succeded);
        EXPECT_EQ(state.Text, QStringLiteral("Не найдено"));
    }
    const std::shared_ptr<ISearchDevice> device = search.FindByPort(3);
    EXPECT_EQ(device->GetParams().Baudrate, 4800);
    EXPECT_FALSE(device->GetSerial().isEmpty());

    // Next connects the wizard's control to it.
    TZelfa wizardControl(emulator.createRegister());
    TController controller;
    // ConnectToFoundDevice sets the control's port and rate code from the found device, and fills
    // the controller's KKTSN and KKTName.
    ConnectToFoundDevice(wizardControl, *device, controller);
    EXPECT_EQ(wizardControl.get_ComNumber(), 3);
    EXPECT_EQ(wizardControl.get_BaudRate(), Baud4800Code);
    EXPECT_EQ(controller.KKTSN, device->GetSerial());
    EXPECT_EQ(controller.KKTName, probe.get_UDescription().trimmed());
}

TEST_F(SerialSearch, AStopEndsEverySearchAfterTheAttemptUnderWay)
{
    GatedRegister::Gate gate;
    ZelfaFactory::setBuiltInControlMaker([&] { return std::make_shared<GatedRegister>(emulator.createRegister(), gate); });
    TDeviceSearch search;
    search.Start(ports({1, 2, 3}));
    // Waits until all three ports are held inside their first metrics call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.metricsCalls == 3; }, WaitTimeoutMs)) << "every port is in its first attempt";
    EXPECT_FALSE(search.Finished());
    // Stop comes before release, so each worker finishes its held attempt and then sees the stop.
    // The count stays 3, which shows no second-rate attempt ever started, and every port reads
    // "search cancelled".
    search.Stop();
    gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.Finished(); }, WaitTimeoutMs));
    EXPECT_TRUE(search.TakeFound().empty()) << "the register answers only at the second rate, never tried";
    for (int32_t port : {1, 2, 3})
        EXPECT_EQ(search.FindByPort(port)->GetState().Text, QStringLiteral("Поиск отменен"));
    EXPECT_EQ(gate.metricsCalls, 3);
}

TEST_F(SerialSearch, FreeingASearchInTheMiddleWaitsOnlyForTheAttemptUnderWay)
{
    GatedRegister::Gate gate;
    ZelfaFactory::setBuiltInControlMaker([&] { return std::make_shared<GatedRegister>(emulator.createRegister(), gate); });
    // The count reaching 2 means both ports are blocked in their first attempt.
    auto search = std::make_unique<TDeviceSearch>();
    search->Start(ports({1, 3}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.metricsCalls == 2; }, WaitTimeoutMs));
    // The release has to come from another thread, because reset blocks the test thread until the
    // held attempts return. Without the opener the reset would never return.
    std::thread opener([&] {
        QThread::msleep(50);
        gate.release();
    });
    search.reset();  // as when the window closes
    opener.join();
    EXPECT_EQ(gate.metricsCalls, 2) << "no attempt starts after the stop";
}

TEST_F(SerialSearch, ThePageListsTheEmulatedRegisterAndNextConnectsTheWizardToIt)
{
    // Adds COM3 to the enumeration, so the page probes the emulated device's port on any machine.
    SetExtraSerialPorts([] { return std::vector<int32_t>{3}; });
    CreateDriver();
    {
        TfmSearchDevice page;
        page.FormShow();
        auto *list = &Named<QListWidget>(page, "lvDevices");
        // The search runs in the background, so the test waits for the list to be filled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() > 0; }, WaitTimeoutMs));
        EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral(", COM3, 4800, ЗН: ")));
        list->setCurrentRow(0);
        // Next moves on to SelectWorkType and leaves the wizard's driver on COM3, where
        // GetECRStatus succeeds.
        page.Next();
        EXPECT_EQ(Controller().NextPageClass, PageClasses::SelectWorkType);
        EXPECT_EQ(Driver().get_ComNumber(), 3);
        EXPECT_EQ(Driver().GetECRStatus(), 0);

        // A new search, left running when the page goes, as when the window closes.
        page.FormShow();
    }
    // The driver is freed only after the page's block ends, so the page and its search go first.
    FreeDriver();
}
