/*
 * Checks the SD card page and the firmware update page against an emulated register. Each test
 * queues its answers to file dialogs and questions in `prompts` before clicking a named button,
 * then reads the page's labels, its progress bar and the emulator's properties. `closeFile` talks
 * to the register through a separate driver, so it reports whether the page left a file open on
 * the card. `FirmwareUpdatePage` builds its page with a valid file name already filled in and
 * reads back, in order, every warning the page asked.
 */
#include "core/devices/FirmwareWarnings.h"
#include "core/devices/SDCardTransfer.h"
#include "driver/DeviceLimits.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "pages/devices/fmuFirmwareUpdate.h"
#include "pages/devices/fmuSDCard.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FirmwarePages : public DriverPageTest
{
protected:
    FirmwarePages()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    QString file(qint64 size)
    {
        // The size is part of the name, so files of different sizes in one test sit side by side,
        // while asking for the same size again reopens that file write-only and overwrites it.
        const QString name = folder.filePath(QStringLiteral("file%1.bin").arg(size));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Every byte is the same; these tests look at the file's size and how many blocks it
        // takes, not at its content.
        f.write(QByteArray(size, '\x3C'));
        return name;
    }
    // The register's answer to the closing block of a file type: refused once the card holds no open file.
    int32_t closeFile(int32_t fileType)
    {
        // A fresh driver on the same emulated device, so the probe does not go through the page
        // and its state.
        TZelfa driver(device);
        driver.put_FileType(fileType);
        // An empty block of this file type is the closing block; the register answers 0 if a file
        // was open and `WrongOperation` if none was.
        driver.put_BlockData(QString());
        return driver.LoadBlockOnSDCard();
    }

    // Removed with its files when the fixture is destroyed, so no test sees another test's files.
    QTemporaryDir folder;
};

TEST_F(FirmwarePages, LoaderGoesOntoTheCardWithProgressAndTheClosingBlock)
{
    TfmSDCard page;
    // One byte over the minimum, so the size check passes and the loader goes to the card in full.
    prompts.answerFile(file(SDCard::LoaderMinSize + 1));
    Click(page, "btnWriteLoader");
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Named<QLabel>(page, "lblLoading").text(), QStringLiteral("Загрузка: 100%"));
    EXPECT_EQ(Named<QProgressBar>(page, "Progress").value(), 100);
    EXPECT_FALSE(Named<QLabel>(page, "lblSuccess").isHidden());
    EXPECT_EQ(Named<QLabel>(page, "lblSuccess").text(), QStringLiteral("Запись прошла успешно"));
    // After the page finishes, Stop is disabled again because no transfer is left to stop.
    EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
    // The card now holds no open file, which shows the page sent the closing block itself as its
    // last step.
    EXPECT_EQ(closeFile(SDCard::Loader), ResultCodes::WrongOperation) << "the page closed the file already";

    Click(page, "btnFormatSDCard");
    // Formatting right after a full write still succeeds, so the write left the card in a state
    // the register accepts.
    EXPECT_EQ(device->properties().get<ZelfaProperty::ResultCode>(), 0);
}

TEST_F(FirmwarePages, ShortFirmwareIsRefusedAndCancelledDialogDoesNothing)
{
    TfmSDCard page;
    // An empty answer stands for a cancelled dialog; the first click must add no error and send
    // nothing.
    prompts.answerFile(QString());
    Click(page, "btnWriteFirmware");
    prompts.answerFile(file(SDCard::FirmwareMinSize - 1));
    Click(page, "btnWriteFirmware");
    // Exactly one error: it comes from the short file, and the cancelled dialog before it added
    // none.
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Invalid file size")});
    EXPECT_TRUE(Named<QLabel>(page, "lblSuccess").isHidden());
    EXPECT_EQ(closeFile(SDCard::Firmware), ResultCodes::WrongOperation) << "no block reached the card";
}

TEST_F(FirmwarePages, StopEndsAfterTheCurrentBlockAndAFailedBlockShowsTheError)
{
    TfmSDCard page;
    // The page clicks Stop from inside its own progress update; the page must finish the block
    // under way and then end.
    QObject::connect(&Named<QProgressBar>(page, "Progress"), &QProgressBar::valueChanged, [&](int value) {
        if (value >= 10)
            Click(page, "btnStop");
    });
    prompts.answerFile(file(SDCard::LoaderMinSize));
    Click(page, "btnWriteLoader");
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Операция отменена")});
    EXPECT_TRUE(Named<QLabel>(page, "lblSuccess").isHidden());
    // Stopping at 10% must end below 20%, so at most the block already under way was sent after
    // the click.
    EXPECT_LT(Named<QProgressBar>(page, "Progress").value(), 20);
    // The register accepts a close, so the earlier blocks opened a file that the stopped page left
    // open.
    EXPECT_EQ(closeFile(SDCard::Loader), 0) << "the blocks before the stop are on the card";

    TfmSDCard second;
    // The first block is accepted and the second refused, so the failure happens in the middle of
    // the file.
    device->scriptResults(ZelfaOperation::LoadBlockOnSDCard, {0, ResultCodes::InvalidParameters});
    prompts.answerFile(file(SDCard::LoaderMinSize));
    Click(second, "btnWriteLoader");
    // `prompts` keeps every message from this test; the one entry is still the cancel from the
    // first page, so the refused block added no dialog and showed its text on the label.
    EXPECT_EQ(prompts.errors().size(), 1) << "a failed block ends silently";
    EXPECT_EQ(Named<QLabel>(second, "lblSuccess").text(), QStringLiteral("Ошибка: Некорректные параметры в команде"));
    EXPECT_FALSE(Named<QLabel>(second, "lblSuccess").isHidden());
}

TEST_F(FirmwarePages, ClosingTheWindowEndsTheTransferAfterTheBlockAndThenCloses)
{
    TfmSDCard page;
    page.show();
    // The page is the connection's context, so the slot is dropped along with the page.
    QObject::connect(&Named<QProgressBar>(page, "Progress"), &QProgressBar::valueChanged, &page, [&](int value) {
        if (value >= 10)
            page.close();
    });
    prompts.answerFile(file(SDCard::FirmwareMinSize));
    Click(page, "btnWriteFirmware");
    EXPECT_LT(Named<QProgressBar>(page, "Progress").value(), 20) << "no further block after the close";
    EXPECT_TRUE(prompts.errors().isEmpty()) << "no message holds the closing window open";
    // Closing is deferred while a block is under way, so the test waits for the window to hide
    // once the transfer has stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.isVisible(); }, WaitTimeoutMs)) << "the window closes once the transfer has stopped";
    // The close stopped the page before its closing block, so the file is still open and this
    // close is accepted.
    EXPECT_EQ(closeFile(SDCard::Firmware), 0) << "the blocks before the close are on the card";
}

// ---------------------------------------------------------------------------------------------------------
// Firmware update

class FirmwareUpdatePage : public FirmwarePages
{
protected:
    // The base fixture's folder exists before this body runs, so the file can be made here; `page`
    // is already built, and this fills its name field with a file of exactly the smallest accepted
    // size.
    FirmwareUpdatePage()
    {
        Named<QLineEdit>(page, "edtFileName").setText(file(DeviceLimits::FirmwareMinBytes));
    }
    // Each shown prompt must be an OK/Cancel warning titled "Внимание!" whose default button is
    // the negative one; the texts come back in the order they were asked.
    QStringList warnings() const
    {
        QStringList result;
        for (const TPrompt &prompt : prompts.shown()) {
            EXPECT_EQ(prompt.title, QStringLiteral("Внимание!"));
            EXPECT_TRUE(prompt.okCancel && prompt.warning && prompt.negativeIsDefault);
            result << prompt.text;
        }
        return result;
    }
    static QString text(TFirmwareWarning warning) { return FirmwareUpdate::WarningText(warning); }
    // Read from the emulator's properties rather than from the page, so it shows what the register
    // was really told.
    int32_t updateStatus() const { return device->properties().get<ZelfaProperty::UpdateFirmwareStatus>(); }

    TfmFirmwareUpdate page;
};

TEST_F(FirmwareUpdatePage, CancelOnTheFirstWarningStartsNothing)
{
    // A single queued "no" refuses the first warning, and the page must ask nothing more and start
    // nothing.
    prompts.answerQuestion(false);
    Click(page, "btnUpdateFirmware");
    EXPECT_EQ(warnings(), QStringList{text(TFirmwareWarning::NoDfuOnPort)}) << "the register sits on RS-232";
    EXPECT_EQ(updateStatus(), 0);
    EXPECT_TRUE(Named<QPushButton>(page, "btnUpdateFirmware").isEnabled());
}

TEST_F(FirmwareUpdatePage, WholeUpdateOverXmodemIsFollowedToItsEnd)
{
    prompts.answerAllQuestions(true);
    // Index 1 picks the update method named in the test; the default method would give other
    // warnings.
    Named<QComboBox>(page, "cbUpdateMethod").setCurrentIndex(1);
    Click(page, "btnUpdateFirmware");
    EXPECT_EQ(warnings(), QStringList({text(TFirmwareWarning::NoDfuOnPort), text(TFirmwareWarning::FNVersion)}));
    auto &status = Named<QLineEdit>(page, "edtFWUpdateStatus");
    // Status goes first to 1 while writing and then to 2 once done, and the page's polling shows
    // each value with its text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.text().startsWith(QStringLiteral("1, Запись прошивки")); }, WaitTimeoutMs)) << status.text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.text() == QStringLiteral("2, Прошивка обновлена"); }, WaitTimeoutMs)) << status.text().toStdString();
    const QString last = status.text();
    // About 700 ms of events without a change shows the page stopped polling once the status
    // reached 2.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 700);
    EXPECT_EQ(status.text(), last) << "the timer stopped";
}

TEST_F(FirmwareUpdatePage, RunningUpdateCanBeCancelledFromThePage)
{
    prompts.answerAllQuestions(true);
    Named<QComboBox>(page, "cbUpdateMethod").setCurrentIndex(1);
    Click(page, "btnUpdateFirmware");
    // Status 1 is already set when the click returns, so the update starts before the page's first
    // poll.
    ASSERT_EQ(updateStatus(), 1);
    Click(page, "btnCancelFirmwareUpdate");
    auto &status = Named<QLineEdit>(page, "edtFWUpdateStatus");
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.text() == QStringLiteral("3, Обновление прервано"); }, WaitTimeoutMs)) << status.text().toStdString();
}

TEST_F(FirmwareUpdatePage, MainBoardPortAndOpenShiftRaiseTheirWarnings)
{
    // Points the link to the main board, which brings a different no-DFU warning than the RS-232
    // default.
    device->model().peripherals.linkPortOverride = FirmwareUpdate::PortMainBoard;
    TZelfa driver(device);
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    // A registered storage with an open shift makes the page add its third, ShiftOpen, warning.
    ASSERT_EQ(driver.OpenSession(), 0);
    // Any question not answered below gets "no"; the queued answers accept the first two warnings
    // and refuse the third, so all three are shown and nothing starts.
    prompts.answerAllQuestions(false);
    prompts.answerQuestion(true);
    prompts.answerQuestion(true);
    prompts.answerQuestion(false);
    Click(page, "btnUpdateFirmware");
    const QStringList shown = warnings();
    ASSERT_EQ(shown.size(), 3);
    // Either main-board text counts as the first warning; the test does not fix which one the page
    // picks.
    EXPECT_TRUE(shown[0] == text(TFirmwareWarning::NoDfuUseUsbOrCard) || shown[0] == text(TFirmwareWarning::NoDfuUseCardMenu));
    EXPECT_EQ(shown[1], text(TFirmwareWarning::FNVersion));
    EXPECT_EQ(shown[2], text(TFirmwareWarning::ShiftOpen));
    EXPECT_EQ(updateStatus(), 0);
}

} // namespace
