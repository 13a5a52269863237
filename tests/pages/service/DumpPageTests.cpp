/*
 * Tests the dump page, which asks a register how many blocks a memory area has, reads blocks one
 * at a time or downloads them all on a worker thread, and then shows or saves the bytes. One
 * fixture runs on the emulated register. The other installs GatedControl, which wraps a recording
 * control, reports ten 32-byte blocks, fills each block with one letter and holds the worker
 * inside its fifth GetData until the test calls release(). Tests wait with qWaitFor until
 * Downloading() turns false, then check Dump(), the enabled state of the buttons, the prompts and
 * the recorded call log.
 */
#include "driver/ZelfaFactory.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/untDriver.h"
#include "pages/service/fmuReadDump.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

void selectDevice(TfmReadDump &page, int code)
{
    auto &combo = Named<QComboBox>(page, "cbDeviceCode");
    // findData returns -1 for a code that is not in the combo, and index -1 clears the selection.
    combo.setCurrentIndex(combo.findData(code));
}

class DumpPageOnEmulator : public DriverPageTest
{
protected:
    DumpPageOnEmulator()
        : DriverPageTest(TestRegister::Emulated)
    {
        // Runs in the constructor body, after the base has set up the driver, so every test starts
        // on an initialised page.
        page.Initialize();
    }
    TfmReadDump page;
};

// The clock area (64 bytes, two blocks) read block by block and downloaded whole give the same bytes,
// the memo shows each block as 16-byte hex lines, and a complete download ends the register's data stream.
TEST_F(DumpPageOnEmulator, DownloadGivesTheBlocksTheSingleReadsShow)
{
    selectDevice(page, 0x03);
    Click(page, "btnDampRequest");
    EXPECT_EQ(Named<QLineEdit>(page, "edtBlockCount").text(), QStringLiteral("2"));
    // Only one block is read, and the memo shows it as two 16-byte hex lines, so a block here is
    // 32 bytes.
    Click(page, "btnGetData");
    EXPECT_EQ(Named<QLineEdit>(page, "edtBlockNumber").text(), QStringLiteral("1"));
    const QStringList lines = Named<QPlainTextEdit>(page, "Memo").toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    // 1 December 2026 10:00:00 (a Tuesday) in BCD: seconds, minutes, hours, weekday, day, month, year.
    EXPECT_EQ(lines[0], QStringLiteral("00 00 10 02 01 12 26 00 00 00 00 00 00 00 00 00 "));
    // Ends the stream the single read opened before the full download starts its own; the call is
    // expected to return 0.
    Click(page, "btnInterruptDataStream");
    EXPECT_EQ(Driver().get_ResultCode(), 0);

    Click(page, "btnStart");
    // While the download runs, Start is disabled and Stop enabled; the checks after the wait
    // expect both to flip back.
    EXPECT_FALSE(Named<QPushButton>(page, "btnStart").isEnabled());
    EXPECT_TRUE(Named<QPushButton>(page, "btnStop").isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Downloading(); }, WaitTimeoutMs));
    const QByteArray dump = page.Dump();
    // 64 bytes is 2 blocks of 32; the first seven bytes are the BCD clock bytes from the memo's
    // first line.
    ASSERT_EQ(dump.size(), 64);
    EXPECT_EQ(dump.left(7), QByteArray::fromHex("00001002011226"));
    EXPECT_TRUE(prompts.errors().isEmpty());
    EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
    EXPECT_FALSE(Named<QProgressBar>(page, "ProgressBar").isVisibleTo(&page));
    // The worker ended the stream: the register has nothing more to hand out.
    EXPECT_EQ(Driver().GetData(), ResultCodes::NotInMode);
}

TEST_F(DumpPageOnEmulator, AMemoryTheModelLacksIsRefusedAndEmptiesTheCount)
{
    // The count is filled in first so the test can see the refusal clear it.
    Named<QLineEdit>(page, "edtBlockCount").setText(QStringLiteral("7"));
    selectDevice(page, 0x01); // fiscal memory: only the legacy register has one
    Click(page, "btnDampRequest");
    EXPECT_TRUE(Named<QLineEdit>(page, "edtBlockCount").text().isEmpty());
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::NotSupported);
    // With no block count, Start begins no download and stays enabled.
    Click(page, "btnStart");
    EXPECT_FALSE(page.Downloading());
    EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
}

// A control that answers like a register with ten blocks of 32 bytes and holds the worker inside its
// fifth GetData until the test lets it go.
class GatedControl final : public IZelfa50
{
public:
    GatedControl()
    {
        // Ten blocks are announced before the page asks, so a full download makes ten GetData
        // calls.
        FInner->setValue(QStringLiteral("DataBlockNumber"), 10);
    }
    DispId GetIDOfName(const QString &name) override { return FInner->GetIDOfName(name); }
    QVariant GetProperty(DispId id) override { return FInner->GetProperty(id); }
    void PutProperty(DispId id, const QVariant &value) override { FInner->PutProperty(id, value); }
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override
    {
        return FInner->InvokeWithArgument(operation, argument);
    }
    int32_t Invoke(DispId operation) override
    {
        // The inner call runs first, so the page sees any scripted result and the call is logged
        // before any wait.
        const int32_t result = FInner->Invoke(operation);
        // GetData is recognised by its id, looked up again on each call; every other operation
        // passes straight through.
        if (operation != FInner->GetIDOfName(QStringLiteral("GetData")))
            return result;
        // FBlocks, FHeld and FReleased are shared with the test thread, so every access goes
        // through FMutex.
        std::unique_lock lock(FMutex);
        ++FBlocks;
        // Block n is 32 copies of the character 0x40 + n, so block 1 is 'A' and block 5 is 0x45,
        // 'E'.
        FInner->setValue(QStringLiteral("DataBlock"), QString(32, QChar(0x40 + FBlocks)));
        // On the fifth call the worker sets held, wakes any waiter and sleeps until released; the
        // predicate returns at once if release() already ran, which the tests that release first
        // depend on.
        if (FBlocks == HeldBlock) {
            FHeld = true;
            FChanged.notify_all();
            FChanged.wait(lock, [this] { return FReleased; });
        }
        return result;
    }
    bool held()
    {
        const std::lock_guard lock(FMutex);
        return FHeld;
    }
    void release()
    {
        const std::lock_guard lock(FMutex);
        // FReleased is never reset, so once released the gate never holds again.
        FReleased = true;
        FChanged.notify_all();
    }
    RecordingControl &inner() { return *FInner; }

    static constexpr int HeldBlock = 5;

private:
    std::shared_ptr<RecordingControl> FInner = std::make_shared<RecordingControl>();
    std::mutex FMutex;
    std::condition_variable FChanged;
    int FBlocks = 0;
    bool FHeld = false;
    bool FReleased = false;
};

class DumpPageOnGatedControl : public DriverPageTest
{
protected:
    DumpPageOnGatedControl()
    {
        // The factory hands out the same gate every time, so this test's gate sees every call the
        // page makes.
        ZelfaFactory::setBuiltInControlMaker([this] { return gate; });
        page.Initialize();
    }
    std::shared_ptr<GatedControl> gate = std::make_shared<GatedControl>();
    TfmReadDump page;
};

TEST_F(DumpPageOnGatedControl, StopAfterFiveOfTenBlocksKeepsFiveAndEndsTheStreamWithoutAMessage)
{
    Click(page, "btnStart");
    // Waits until the worker is stuck inside the fifth GetData, so Stop arrives while a block is
    // still being read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->held(); }, WaitTimeoutMs));
    Click(page, "btnStop");
    // The page is usable at once, but a new download waits for the block still arriving.
    EXPECT_TRUE(Named<QPushButton>(page, "btnViewData").isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnStart").isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
    // Letting the fifth GetData return: the worker keeps that block, then calls
    // InterruptDataStream instead of reading a sixth.
    gate->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Downloading(); }, WaitTimeoutMs));

    const QByteArray dump = page.Dump();
    // 5 blocks of 32 bytes make 160 bytes, the last one all 'E'.
    ASSERT_EQ(dump.size(), 5 * 32);
    EXPECT_EQ(dump.right(32), QByteArray(32, 'E'));
    const QStringList calls = gate->inner().putsAndCalls().filter(QStringLiteral("call "));
    EXPECT_EQ(calls.count(QStringLiteral("call GetData")), 5);
    EXPECT_EQ(calls.last(), QStringLiteral("call InterruptDataStream"));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
}

TEST_F(DumpPageOnGatedControl, AFailedBlockEndsTheDownloadWithTheErrorAndKeepsTheBlocksBefore)
{
    // Released first so the gate never holds this download.
    gate->release();
    // The third GetData returns 0x72, which is 114, so the two blocks before it are kept and the
    // warning quotes 114 with the description set below.
    gate->inner().scriptResults(QStringLiteral("GetData"), {0, 0, 0x72});
    gate->inner().setValue(QStringLiteral("ResultCodeDescription"), QStringLiteral("Команда не поддерживается в данном подрежиме"));
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Downloading(); }, WaitTimeoutMs));

    EXPECT_EQ(page.Dump().size(), 2 * 32);
    EXPECT_EQ(prompts.texts(TPromptKind::Warning),
              QStringList{QStringLiteral("Ошибка 114: Команда не поддерживается в данном подрежиме\n\r")});
    EXPECT_TRUE(prompts.errors().isEmpty()) << "a warning, not an error box";
    EXPECT_FALSE(gate->inner().putsAndCalls().contains(QStringLiteral("call InterruptDataStream")))
        << "a refused stream is not interrupted";
}

TEST_F(DumpPageOnGatedControl, ViewAndSaveUseTheDownloadedBytes)
{
    // Released first, so the download runs through all ten blocks, 320 bytes.
    gate->release();
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Downloading(); }, WaitTimeoutMs));
    QByteArray shown;
    // The viewer hook replaces the viewer window and captures the bytes it is handed.
    page.SetDumpViewer([&](QWidget *, const QByteArray &dump) { shown = dump; });
    Click(page, "btnViewData");
    EXPECT_EQ(shown.size(), 10 * 32);

    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("dump.bin"));
    // The save dialog's answer is queued so the file goes into the temporary folder, which
    // QTemporaryDir removes when it goes out of scope.
    prompts.answerFile(fileName);
    Click(page, "btnSaveDump");
    QFile saved(fileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), shown);
}

} // namespace
