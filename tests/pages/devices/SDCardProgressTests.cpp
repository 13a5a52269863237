// The SD card page's progress: 100% only once the last block the file takes, its closing block included, is taken.
#include "core/devices/SDCardTransfer.h"
#include "driver/emulator/ResultCodes.h"
#include "pages/devices/fmuSDCard.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A loader one byte over its minimum: 224 full blocks, a block of one byte, then the closing block.
constexpr qint64 LoaderSize = SDCard::LoaderMinSize + 1;
constexpr int DataBlocks = static_cast<int>(SDCard::LoaderMinSize / SDCard::BlockSize) + 1;

class SDCardProgressEnd : public DriverPageTest, public ::testing::WithParamInterface<int>
{
protected:
    SDCardProgressEnd()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    QTemporaryDir folder;
};

} // namespace

// The block refused (the 0-based call of LoadBlockOnSDCard) was the last step: the page stops short of 100%.
TEST_P(SDCardProgressEnd, IsNotFullWhenTheLastBlockIsRefused)
{
    const QString name = folder.filePath(QStringLiteral("loader.bin"));
    QFile loader(name);
    ASSERT_TRUE(loader.open(QIODevice::WriteOnly));
    ASSERT_EQ(loader.write(QByteArray(LoaderSize, '\x3C')), LoaderSize);
    loader.close();

    QList<int32_t> results(GetParam(), 0);
    results.append(ResultCodes::InvalidParameters);
    device->scriptResults(ZelfaOperation::LoadBlockOnSDCard, results);
    TfmSDCard page;
    prompts.answerFile(name);
    Click(page, "btnWriteLoader");
    EXPECT_EQ(Named<QLabel>(page, "lblSuccess").text(), QStringLiteral("Ошибка: Некорректные параметры в команде"));
    EXPECT_EQ(Named<QLabel>(page, "lblLoading").text(), QStringLiteral("Загрузка: 99%"));
    EXPECT_EQ(Named<QProgressBar>(page, "Progress").value(), 99);
}

INSTANTIATE_TEST_SUITE_P(SDCardProgress, SDCardProgressEnd,
                         ::testing::Values(DataBlocks - 1, // the block of one byte
                                           DataBlocks),    // the closing block
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == DataBlocks ? std::string("ClosingBlock") : std::string("LastDataBlock");
                         });
