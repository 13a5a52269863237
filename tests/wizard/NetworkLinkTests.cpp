#include "core/wizard/CheckLanWorkTask.h"
#include "core/wizard/NetworkSettings.h"
#include "core/wizard/WorkThread.h"
#include "wizard/pages/fmuCheckEthernet.h"
#include "wizard/pages/fmuEthernetParams.h"
#include "wizard/pages/fmuOFDExchangeState.h"
#include "wizard/pages/fmuRNDISParams.h"
#include "wizard/pages/fmuSelectNetType.h"
#include "wizard/pages/fmuWiFiParams.h"

#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "tests/support/NamedControls.h"
#include "tests/support/WizardFixture.h"
#include "wizard/frame/PageClasses.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace wizard;

namespace {

// A task whose work the test decides; it records where its completion ran.
class ScriptedTask final : public TWorkThread
{
public:
    explicit ScriptedTask(std::function<void(TTaskState &)> work) : FWork(std::move(work))
    {
        SetOnCompleted([this](TWorkThread &) {
            ++completions;
            completedOnUIThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    ~ScriptedTask() override { StopBeforeDestruction(); }

    int completions = 0;
    bool completedOnUIThread = false;
    std::atomic<bool> workerStarted{false};

protected:
    void DoExecute() override
    {
        workerStarted = true;
        FWork(State());
    }

private:
    std::function<void(TTaskState &)> FWork;
};

} // namespace

TEST(WorkThread, FinishedRunCompletesOnTheUserInterfaceThread)
{
    ScriptedTask task([](TTaskState &state) {
        state.Start(1);
        state.StepProgress(1);
        state.SetSuccessText(QStringLiteral("готово"));
        state.Success();
    });
    task.Execute();
    EXPECT_TRUE(task.Started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.completions == 1; }, WaitTimeoutMs));
    EXPECT_TRUE(task.completedOnUIThread);
    EXPECT_FALSE(task.Started());
    EXPECT_TRUE(task.State().Succeeded());
    EXPECT_EQ(task.State().Text(), QStringLiteral("готово"));
    EXPECT_EQ(task.State().Percents(), 100);

    // A second run on the same task.
    task.Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.completions == 2; }, WaitTimeoutMs));
}

TEST(WorkThread, ExceptionOfTheWorkFailsTheRunOnTheUserInterfaceThread)
{
    ScriptedTask task([](TTaskState &state) {
        state.Start(1);
        throw Exception(QStringLiteral("Сбой обмена"));
    });
    task.Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.completions == 1; }, WaitTimeoutMs));
    EXPECT_TRUE(task.completedOnUIThread);
    EXPECT_FALSE(task.State().Succeeded());
    EXPECT_TRUE(task.State().Completed());
    EXPECT_EQ(task.State().Text(), QStringLiteral("Ошибка"));
    EXPECT_EQ(task.State().FailedInfo(), QStringLiteral("Сбой обмена"));
}

TEST(WorkThread, StopWhileRunningEndsTheWorkerAndCompletesOnce)
{
    ScriptedTask task([](TTaskState &state) {
        while (!state.StopFlag())
            QThread::msleep(2);
    });
    task.Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.workerStarted.load(); }, WaitTimeoutMs));
    task.Stop();
    EXPECT_FALSE(task.Started());
    EXPECT_EQ(task.completions, 1) << "the completion runs while Stop returns";
    EXPECT_FALSE(task.State().Succeeded());
    EXPECT_EQ(task.State().FailedInfo(), QStringLiteral("Операция прервана"));
    QCoreApplication::processEvents();
    EXPECT_EQ(task.completions, 1) << "the queued completion finds the run finished";

    task.Stop(); // nothing runs: a second stop does nothing
    EXPECT_EQ(task.completions, 1);
}

TEST(WorkThread, StopRightAfterExecuteAndDestroyingARunningTaskDoNotHang)
{
    auto task = std::make_unique<ScriptedTask>([](TTaskState &state) {
        while (!state.StopFlag())
            QThread::msleep(2);
    });
    task->Execute();
    task->Stop();
    EXPECT_FALSE(task->Started());
    task->Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task->workerStarted.load(); }, WaitTimeoutMs));
    task.reset(); // waits for the worker, which ends at its stop flag
}

namespace {

// Marks, in a flag outside the object, whether the member holding it is still alive.
class LifeMark final
{
public:
    explicit LifeMark(std::atomic<bool> &alive) : FAlive(alive) { FAlive = true; }
    ~LifeMark() { FAlive = false; }
    LifeMark(const LifeMark &) = delete;
    LifeMark &operator=(const LifeMark &) = delete;

private:
    std::atomic<bool> &FAlive;
};

// A task whose worker uses a member of its own after the stop flag, as a real task finishes its step.
class TaskWithMember final : public TWorkThread
{
public:
    TaskWithMember(std::atomic<bool> &memberAlive, std::atomic<bool> &memberAliveAtWorkerEnd)
        : FMember(memberAlive), FMemberAlive(memberAlive), FMemberAliveAtWorkerEnd(memberAliveAtWorkerEnd)
    {
    }
    ~TaskWithMember() override { StopBeforeDestruction(); }

    std::atomic<bool> workerStarted{false};

protected:
    void DoExecute() override
    {
        workerStarted = true;
        while (!State().StopFlag())
            QThread::yieldCurrentThread();
        FMemberAliveAtWorkerEnd = FMemberAlive.load();
    }

private:
    LifeMark FMember;
    std::atomic<bool> &FMemberAlive;
    std::atomic<bool> &FMemberAliveAtWorkerEnd;
};

} // namespace

TEST(WorkThread, DestroyingASubclassWhileItsWorkerRunsStopsTheWorkerBeforeAnyMemberDies)
{
    std::atomic<bool> memberAlive{false};
    std::atomic<bool> memberAliveAtWorkerEnd{false};
    auto task = std::make_unique<TaskWithMember>(memberAlive, memberAliveAtWorkerEnd);
    task->Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task->workerStarted.load(); }, WaitTimeoutMs));
    task.reset();
    EXPECT_TRUE(memberAliveAtWorkerEnd.load()) << "the worker outlived a member of its task";
    EXPECT_FALSE(memberAlive.load());
}

TEST(TaskState, ProgressAndOutcomes)
{
    TTaskState state;
    state.Start(4);
    EXPECT_TRUE(state.IsRunning());
    EXPECT_EQ(state.Percents(), 0);
    EXPECT_EQ(state.TimeRemain(), 0) << "nothing done, nothing to estimate";
    state.StepProgress(1);
    EXPECT_EQ(state.Percents(), 25);
    state.UpdateItemNumber(3);
    EXPECT_EQ(state.Percents(), 75);
    EXPECT_NO_THROW(state.CheckStopFlag());

    state.UserCancel();
    EXPECT_FALSE(state.IsRunning());
    EXPECT_TRUE(state.UserCancelled());
    EXPECT_EQ(state.Text(), QStringLiteral("Операция отменена"));
    EXPECT_EQ(state.FailedInfo(), QStringLiteral("Операция отменена пользователем"));
    try {
        state.CheckStopFlag();
        ADD_FAILURE() << "a stopped run must raise";
    } catch (const Exception &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Операция отменена"));
    }
    state.Reset();
    EXPECT_NO_THROW(state.CheckStopFlag());

    state.Start(0);
    EXPECT_FALSE(state.UserCancelled());
    EXPECT_TRUE(state.FailedInfo().isEmpty());
    EXPECT_EQ(state.Percents(), 0) << "no steps planned";
}

TEST(NetworkSettings, IPAddressTextAndOctets)
{
    EXPECT_EQ(ParseIPAddress(QStringLiteral("192.168.0.254")), (TIPOctets{192, 168, 0, 254}));
    EXPECT_EQ(ParseIPAddress(QStringLiteral(" 10.0.0.1 ")), (TIPOctets{10, 0, 0, 1}));
    EXPECT_EQ(FormatIPAddress({1, 2, 3, 4}), QStringLiteral("1.2.3.4"));
    for (const char *bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.-1", "a.b.c.d", "1..2.3"})
        EXPECT_THROW(ParseIPAddress(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST(NetworkSettings, OFDExchangeStateText)
{
    EXPECT_EQ(OFDExchangeStateText(3), QStringLiteral("Кол-во неотправленных документов в ОФД: 3\r\n"
                                                      "Проверьте настройки соединения с Интернет"));
    EXPECT_EQ(OFDExchangeStateText(0), QStringLiteral("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\""));
}

namespace {

// Records what the pages switch on the main window.
class FakeFrame final : public IWizardFrame
{
public:
    void EnableNext(bool enabled) override { next = enabled; }
    void EnablePrev(bool enabled) override { prev = enabled; }
    void EnableHome(bool enabled) override { home = enabled; }
    void EnableSettings(bool) override {}
    void Next() override {}
    void Prev() override {}
    void Home() override {}
    TParamPage *FindPageByClass(const TParamPageClass &) override { return nullptr; }

    bool next = true;
    bool prev = true;
    bool home = true;
};

// The network pages and the link check on an emulated register that is also the check's own control.
class NetworkLink : public WizardPageTest
{
protected:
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

    ~NetworkLink() override { Controller().SetFrame(nullptr); }

    QVariant table(int number, int field) const { return device->model().tables.value(number, 1, field); }
    void store(int number, int field, const QVariant &value) { device->model().tables.store(number, 1, field, value); }

    // Runs a check to its end and returns the state's text.
    QString runCheck(TCheckLANWorkTask &task)
    {
        bool completed = false;
        task.SetOnCompleted([&](TWorkThread &) { completed = true; });
        task.Execute();
        EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, WaitTimeoutMs));
        return task.State().Text();
    }

    FakeFrame frame;
};

} // namespace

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

TEST_F(NetworkLink, RNDISCheckUsesTheTypedAddressWithoutReadingTables)
{
    Controller().IsRNDIS = true;
    Controller().TCPPort = 7778;
    TCheckLANWorkTask task;
    Controller().IP = QStringLiteral("192.168.137.111");
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Связь успешно установлена: 192.168.137.111:7778")));

    Controller().IP = QStringLiteral("192.168.137.112");
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Ошибка подключения к : 192.168.137.112:7778")));
    // A failing table read would be the error text: the typed address was used.
    store(16, 1, 0);
    store(16, 2, 0);
    Controller().IP = QStringLiteral("localhost");
    EXPECT_TRUE(runCheck(task).startsWith(QStringLiteral("Связь успешно установлена: localhost:7778")));
}

TEST_F(NetworkLink, DHCPWaitFailsWithTheLastStatusAfterItsTimeout)
{
    store(16, 1, 0);
    store(16, 2, 3);
    TCheckLANWorkTask task(TDHCPWait{std::chrono::milliseconds(100), std::chrono::milliseconds(5)});
    EXPECT_EQ(runCheck(task), QStringLiteral("Не удается получить IP по DHCP 3"));
    EXPECT_EQ(task.State().ItemNumber(), 0);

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.State().Text() == QStringLiteral("Ожидание получения IP адреса..."); }, WaitTimeoutMs));
    task.Stop();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(task.State().UserCancelled());
    EXPECT_EQ(task.State().Text(), QStringLiteral("Операция отменена"));
    EXPECT_FALSE(task.State().Succeeded());
}

TEST_F(NetworkLink, CheckPageEnablesTheStepsWhateverTheOutcome)
{
    for (const int networkOn : {1, 0}) {
        store(16, 1, 1);
        store(21, 3, networkOn);
        TfmCheckEthernet page;
        page.FormShow();
        EXPECT_FALSE(frame.next);
        EXPECT_FALSE(frame.prev);
        EXPECT_FALSE(frame.home);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.next; }, WaitTimeoutMs)) << networkOn;
        EXPECT_TRUE(frame.prev);
        EXPECT_TRUE(frame.home);
        EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
        EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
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
    page->CloseEvent();
    EXPECT_FALSE(page->Task().Started());
    EXPECT_TRUE(frame.next);
    page.reset();
}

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
    store(21, 6, 1);
    store(21, 9, 1);
    page.Next();
    EXPECT_EQ(table(16, 1).toInt(), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table(16, 3 + i).toInt(), (std::array{10, 1, 2, 3}[i]));
        EXPECT_EQ(table(16, 7 + i).toInt(), (std::array{10, 1, 2, 1}[i]));
        EXPECT_EQ(table(16, 11 + i).toInt(), (std::array{255, 0, 0, 0}[i]));
        EXPECT_EQ(table(16, 15 + i).toInt(), (std::array{192, 168, 137, 1}[i])) << "DNS is never written";
    }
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

TEST_F(NetworkLink, RNDISPageWritesAFixedAddressAndTheCheckUsesIt)
{
    store(16, 1, 0);
    TfmRNDISParams page;
    page.FormShow();
    Named<QLineEdit>(page, "ipStatic").setText(QStringLiteral("192.168.7.2"));
    Named<QLineEdit>(page, "edtTCPPort").setText(QStringLiteral("7778"));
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

    Named<QCheckBox>(page, "chkDHCP").click();
    Named<QLineEdit>(page, "ipGateway").setText(QStringLiteral("10.0.0.1"));
    page.Next();
    EXPECT_EQ(table(22, 1).toInt(), 0);
    EXPECT_EQ(table(22, 4).toString(), QStringLiteral("192.168.1.254")) << "with DHCP the addresses are not written";
}

TEST_F(NetworkLink, OFDExchangePageShowsTheUnsentCount)
{
    TfmOFDExchangeState page;
    page.FormShow();
    EXPECT_EQ(Named<QLabel>(page, "lblInfo").text(), OFDExchangeStateText(device->model().fiscal.unsentCount()));
    page.Next();
    EXPECT_EQ(Controller().NextPageClass, PageClasses::FinalMessage);
}
