// The "Архив ФН" export's progress: the save is its last step, so neither the bar nor its percent is full before the
// save has answered 0, however many documents there are.
#include "pages/fiscal_storage/fmuFNArchive.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class ArchiveProgressOnRecording : public DriverPageTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(ArchiveProgressOnRecording, IsFullOnlyOnceTheSaveAnswered)
{
    const int documents = GetParam();
    control->setValue(QStringLiteral("SerialNumber"), QStringLiteral("9999078900012345"));
    TfmFNArchive archive;
    archive.show();
    Named<QSpinBox>(archive, "seLastDocumentNumber").setValue(documents);
    const auto &bar = Named<QProgressBar>(archive, "Progress");
    const auto percent = [&archive] { return Named<QLabel>(archive, "lblPercent").text(); };
    const QString file = QFileInfo(settingsFileName()).dir().filePath(QStringLiteral("archive"));

    control->scriptResults(QStringLiteral("FNSaveArchive"), {1});
    prompts.answerFile(file);
    Click(archive, "btnReadFNArchive");
    ASSERT_EQ(control->putsAndCalls().count(QStringLiteral("call FNReadArchiveItem")), documents);
    EXPECT_EQ(bar.value(), documents);
    EXPECT_EQ(percent(), QStringLiteral("99%")) << documents << " documents read, the save refused";

    prompts.answerFile(file);
    Click(archive, "btnReadFNArchive");
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(percent(), QStringLiteral("100%"));
}

// Below 199 documents the last read was shown as 99% already; from 199 on, rounding showed 100%.
INSTANTIATE_TEST_SUITE_P(FNArchiveProgress, ArchiveProgressOnRecording, ::testing::Values(198, 199, 200, 1000));
