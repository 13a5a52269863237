/*
 * Drives the device pages (presenter, cash drawer, loader, IBM printer, raw commands, error
 * description and the cash-control listener) through their named controls. Tests that use the
 * emulated register check its result code and model state. Tests that use the recording control
 * script call results and inspect the sequence of puts and calls. The cash-control tests open a
 * real local TCP or UDP port and send text to it. They then wait for the line counter label and
 * check the memo, the caps on lines and characters, and what is saved to a file.
 */
#include "core/devices/CashControlListener.h"
#include "core/FileUtils.h"
#include "driver/emulator/ResultCodes.h"
#include "pages/devices/fmuCashControl.h"
#include "pages/devices/fmuCashDrawer.h"
#include "pages/devices/fmuCommand.h"
#include "pages/devices/fmuIBMPrinter.h"
#include "pages/devices/fmuLoader.h"
#include "pages/devices/fmuPresenter.h"
#include "pages/devices/fmuRavelle.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

// Returns the memo's text split on '\n'. A trailing newline gives an empty last element.
QStringList memoLines(const QWidget &page, const char *name)
{
    return Named<QPlainTextEdit>(page, name).toPlainText().split(QLatin1Char('\n'));
}

class DevicePagesOnTheRegister : public DriverPageTest
{
protected:
    DevicePagesOnTheRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
};

// Output 1 leaves the paper at the entry. With the screen closed, output 0 is refused with
// NotInMode. Once the screen is open again, output 0 moves the paper to the exit.
TEST_F(DevicePagesOnTheRegister, PresenterStatusShowsWhereThePaperIs)
{
    TfmPresenter page;
    Click(page, "btnOutputReceipt1");
    Click(page, "btnGetECRStatus");
    EXPECT_EQ(memoLines(page, "Memo"),
              QStringList({"Бумага на входе в накопитель [да]", "Бумага на выходе из накопителя [нет]"}));
    Click(page, "btnCloseScreen");
    Click(page, "btnOutputReceipt0");
    EXPECT_EQ(device->properties().get<ZelfaProperty::ResultCode>(), ResultCodes::NotInMode);
    Click(page, "btnOpenScreen");
    Click(page, "btnOutputReceipt0");
    Click(page, "btnGetECRStatus");
    EXPECT_EQ(memoLines(page, "Memo"),
              QStringList({"Бумага на входе в накопитель [нет]", "Бумага на выходе из накопителя [да]"}));
}

// The drawer number on the page reaches the register's model. The IBM status read next shows the
// drawer that was just opened.
TEST_F(DevicePagesOnTheRegister, DrawerLoaderAndErrorDescriptionReachTheRegister)
{
    TfmCashDrawer drawer;
    Named<QSpinBox>(drawer, "seDrawer").setValue(1);
    Click(drawer, "btnOpenDrawer");
    EXPECT_EQ(device->properties().get<ZelfaProperty::ResultCode>(), 0);
    EXPECT_EQ(device->model().peripherals.drawerNumber, 1);

    TfmLoader loader;
    Click(loader, "btnReadLoaderVersion");
    EXPECT_FALSE(Named<QLineEdit>(loader, "edtLoaderVersion").text().isEmpty());

    TfmIBMPrinter ibm;
    Click(ibm, "btnGetIBMStatus");
    const QStringList lines = memoLines(ibm, "Memo");
    EXPECT_TRUE(lines.contains(QStringLiteral("7.3 [x] Cash drawer status"))) << "the drawer was just opened";
    Click(ibm, "btnClear");
    EXPECT_TRUE(Named<QPlainTextEdit>(ibm, "Memo").toPlainText().isEmpty());
}

// The typed hex goes out exactly as typed. A command too short for the register fails with
// InvalidParameters and leaves the received field with whatever the driver holds.
TEST_F(DevicePagesOnTheRegister, RawCommandGoesAsTypedAndTheAnswerComesBack)
{
    TfmCommand page;
    Named<QLineEdit>(page, "edtTxData").setText(QStringLiteral("10 1E 00 00 00"));
    Click(page, "btnSend");
    EXPECT_EQ(Named<QLineEdit>(page, "edtRxData").text(), QStringLiteral("10 00 04 00")) << "the short status: mode 4, the shift closed";

    Named<QLineEdit>(page, "edtTxData").setText(QStringLiteral("10 1E 0"));
    Click(page, "btnSend");
    EXPECT_EQ(device->properties().get<ZelfaProperty::ResultCode>(), ResultCodes::InvalidParameters);
    EXPECT_EQ(Named<QLineEdit>(page, "edtRxData").text(), QStringLiteral("10 1E 0")) << "whatever the driver holds";
}

// The page opens with a preset command that the register answers with success. Sending the same
// command with an all-zero password yields WrongPassword.
TEST_F(DevicePagesOnTheRegister, PresetBeepAnswersAndAWrongPasswordIsRefused)
{
    TfmCommand page;
    Click(page, "btnSend");
    EXPECT_EQ(device->properties().get<ZelfaProperty::ResultCode>(), ResultCodes::Ok);
    EXPECT_EQ(Named<QLineEdit>(page, "edtRxData").text(), QStringLiteral("13 00"));
    Named<QLineEdit>(page, "edtTxData").setText(QStringLiteral("13 00 00 00 00"));
    Click(page, "btnSend");
    EXPECT_EQ(device->properties().get<ZelfaProperty::ResultCode>(), ResultCodes::WrongPassword);
    EXPECT_EQ(Named<QLineEdit>(page, "edtRxData").text(), QStringLiteral("13 4F"));
}

// The scan lists the codes that are not served, one per line, under a header line. Served codes
// such as 10, 13, FE and FF are absent, and 16 is never sent at all.
TEST_F(DevicePagesOnTheRegister, ScanListsOnlyCodesTheRegisterDoesNotServe)
{
    TfmCommand page;
    Click(page, "btnSupportedCommands");
    const QStringList lines = memoLines(page, "memOut");
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("Неподдерживаемые команды"));
    for (const QString &code : {QStringLiteral("10"), QStringLiteral("13"), QStringLiteral("FE"), QStringLiteral("FF")})
        EXPECT_FALSE(lines.contains(code)) << code.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("E9")));
    EXPECT_FALSE(lines.contains(QStringLiteral("16"))) << "never sent";
}

// Clicking with an empty URL fails and leaves the old result in place. After a successful ping,
// both the result and a positive time are written.
TEST_F(DevicePagesOnTheRegister, PingFillsItsFieldsOnlyOnSuccess)
{
    TfmCommand page;
    Named<QLineEdit>(page, "edtPingResult").setText(QStringLiteral("old"));
    Click(page, "TntBitBtn1");
    EXPECT_EQ(Named<QLineEdit>(page, "edtPingResult").text(), QStringLiteral("old")) << "an empty URL fails";
    Named<QLineEdit>(page, "edtURL").setText(QStringLiteral("ofd.example"));
    Click(page, "TntBitBtn1");
    EXPECT_EQ(Named<QLineEdit>(page, "edtPingResult").text(), QStringLiteral("0"));
    EXPECT_GT(Named<QLineEdit>(page, "edtPingTime").text().toInt(), 0);
}

// Uses the default recording control, where every call succeeds unless its result is scripted.
class DevicePagesRecorded : public DriverPageTest
{
};

// Codes 00 to FF make 256, minus 16 which is skipped, so 255 exchanges. All of them succeed, so
// only the header is listed.
TEST_F(DevicePagesRecorded, ScanListsNothingWhenEveryCommandIsAnsweredAndNeverSends16)
{
    TfmCommand page;
    Click(page, "btnSupportedCommands");
    EXPECT_EQ(Named<QPlainTextEdit>(page, "memOut").toPlainText(), QStringLiteral("Неподдерживаемые команды"));
    const QStringList calls = control->putsAndCalls();
    EXPECT_EQ(calls.count(QStringLiteral("call ExchangeBytes")), 255);
    EXPECT_FALSE(calls.contains(QStringLiteral("put TransferBytes=16")));
    EXPECT_TRUE(calls.contains(QStringLiteral("put TransferBytes=FF")));
}

// The results go in call order. Code 00 returns 0 and code 01 returns 55, which lists it. Code 02
// returns 0x33, which does not list it. The fourth call returns -1, which ends the scan with that
// value in 32-bit hex.
TEST_F(DevicePagesRecorded, ScanListsCode55AndStopsAtANegativeResult)
{
    control->scriptResults(QStringLiteral("ExchangeBytes"), {0, 55, 0x33, -1});
    TfmCommand page;
    Click(page, "btnSupportedCommands");
    EXPECT_EQ(memoLines(page, "memOut"), QStringList({"Неподдерживаемые команды", "01", "Error: FFFFFFFF"}));
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call ExchangeBytes")), 4);
}

// A failed IBM status query still clears the memo first. A failed error description leaves the old
// text, while the error code is still sent as typed, negative values included.
TEST_F(DevicePagesRecorded, FailedQueriesLeaveTheFieldsAsTheyWere)
{
    control->scriptResults(QStringLiteral("GetIBMStatus"), {1});
    control->scriptResults(QStringLiteral("ReadErrorDescription"), {1});
    TfmIBMPrinter ibm;
    Named<QPlainTextEdit>(ibm, "Memo").setPlainText(QStringLiteral("old"));
    Click(ibm, "btnGetIBMStatus");
    EXPECT_TRUE(Named<QPlainTextEdit>(ibm, "Memo").toPlainText().isEmpty()) << "cleared, nothing written";

    TfmRavelle ravelle;
    Named<QLineEdit>(ravelle, "edtErrorDescription").setText(QStringLiteral("old"));
    Named<QSpinBox>(ravelle, "edtErrorCode").setValue(-5);
    Click(ravelle, "btnOpenDrawer");
    EXPECT_EQ(Named<QLineEdit>(ravelle, "edtErrorDescription").text(), QStringLiteral("old"));
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put ErrorCode=-5")));
}

// ---------------------------------------------------------------------------------------------------------
// Cash-control listener page

class CashControlPage : public DriverPageTest
{
protected:
    // Listening on port 0 makes the system pick a free port. The probe is closed when the
    // constructor returns, and the page's port field is set to that number.
    CashControlPage()
    {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
        Named<QLineEdit>(page, "edtPort").setText(QString::number(port));
    }
    // Waits up to 5 seconds for the connection and fails the test if it does not open.
    void connectClient()
    {
        client.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(client.waitForConnected(5000));
    }
    QString counter() const { return Named<QLabel>(page, "lblLineCount").text(); }

    TfmCashControl page;
    quint16 port = 0;
    QTcpSocket client;
};

// The bytes arrive split mid-line, yet the memo joins them into whole lines. The counter rises
// with each piece received, to 2 and then to 3.
TEST_F(CashControlPage, ShowsAndCountsWhatArrivesAndSavesIt)
{
    Click(page, "btnOpenPort");
    EXPECT_FALSE(Named<QPushButton>(page, "btnOpenPort").isEnabled());
    EXPECT_TRUE(Named<QPushButton>(page, "btnClosePort").isEnabled());
    connectClient();
    client.write("\x8F\xA5\xE0\xA2\xEB\xA9\r\n\xA2\xE2\xAE\xE0"); // "Первый", "втор" in code page 866
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == QStringLiteral("2"); }, WaitTimeoutMs));
    client.write("\xAE\xA9\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == QStringLiteral("3"); }, WaitTimeoutMs));
    EXPECT_EQ(Named<QPlainTextEdit>(page, "Memo").toPlainText(), QStringLiteral("Первый\nвторой\n"));

    // The file dialog is answered with a path in a temporary folder. The saved file matches the
    // memo, and its trailing newline reads back as an empty last line.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("CashControl.txt"));
    prompts.answerFile(fileName);
    Click(page, "btnSaveData");
    EXPECT_EQ(LoadMemoLines(fileName), QStringList({"Первый", "второй", ""}));

    // With display off, arrivals still raise the counter to 5, but the memo keeps its old text.
    Named<QCheckBox>(page, "chbShowData").setChecked(false);
    client.write("x\r\ny");
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == QStringLiteral("5"); }, WaitTimeoutMs)) << "counted even when not shown";
    EXPECT_EQ(Named<QPlainTextEdit>(page, "Memo").toPlainText(), QStringLiteral("Первый\nвторой\n"));

    Click(page, "btnClear");
    EXPECT_TRUE(Named<QPlainTextEdit>(page, "Memo").toPlainText().isEmpty());
    EXPECT_EQ(counter(), QStringLiteral("5")) << "the counter stays";

    Click(page, "btnClosePort");
    EXPECT_TRUE(Named<QPushButton>(page, "btnOpenPort").isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, WaitTimeoutMs));
}

// Each datagram carries 300 lines, and 10 more datagrams are sent than the cap needs, so at least
// 3000 lines arrive beyond MaxMemoLines. All of them are counted, but the memo keeps no more than
// the cap.
TEST_F(CashControlPage, UdpLinesStayWithinTheLineCap)
{
    Named<QRadioButton>(page, "rbUDP").setChecked(true);
    Click(page, "btnOpenPort");
    QUdpSocket sender;
    const QByteArray lines = QByteArray("line\r\n").repeated(300);
    const int datagrams = CashControl::MaxMemoLines / 300 + 10;
    for (int i = 0; i < datagrams; ++i)
        sender.writeDatagram(lines, QHostAddress::LocalHost, port);
    const QString expected = QString::number(300 * datagrams);
    // Well within the host's receive buffer, so no datagram is dropped before the page reads it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == expected; }, WaitTimeoutMs)) << counter().toStdString();
    EXPECT_LE(Named<QPlainTextEdit>(page, "Memo").document()->blockCount(), CashControl::MaxMemoLines);

}

// A stream with no line breaks exceeds the character cap by 300000. The memo stays within
// MaxMemoCharacters, and each ChunkSize piece counts as one line.
TEST_F(CashControlPage, StreamWithoutBreaksStaysWithinTheCharacterCap)
{
    Click(page, "btnOpenPort");
    qint64 arrived = 0;
    QObject::connect(&page.listener(), &TCashControlListener::chunkReceived,
                     [&](const QString &text) { arrived += text.size(); });
    connectClient();
    const QByteArray flood(CashControl::MaxMemoCharacters + 300000, 'z');
    client.write(flood);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived == flood.size(); }, WaitTimeoutMs)) << arrived;
    EXPECT_LE(Named<QPlainTextEdit>(page, "Memo").document()->characterCount(), CashControl::MaxMemoCharacters);
    EXPECT_GE(counter().toULongLong(), uint64_t(flood.size() / CashControl::ChunkSize)) << "every chunk is one line";
}

TEST_F(CashControlPage, APortInUseOrNotANumberIsReportedAndTheButtonsStay)
{
    // The first open fails because another server holds the port. The second fails because "4000x"
    // is not a number. Each failure shows one error, and the buttons stay as they were before.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::Any, port));
    Click(page, "btnOpenPort");
    Named<QLineEdit>(page, "edtPort").setText(QStringLiteral("4000x"));
    Click(page, "btnOpenPort");
    EXPECT_EQ(prompts.errors().size(), 2);
    EXPECT_TRUE(Named<QPushButton>(page, "btnOpenPort").isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnClosePort").isEnabled());
}

} // namespace
