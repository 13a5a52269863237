/*
 * Runs BuildRegistrationReport and BuildReregistrationReport through a TDriver on a
 * RecordingControl and compares the logged puts and calls with the exact expected sequence.
 * Model-parameter queries are filtered out of that sequence, because answerModel scripts their
 * answers in the order they are asked and also fixes the FFD version and the Timeout. The report
 * lines go through a TMemoReport into lines, so a test can check the header and result lines as
 * well. Each test changes only the inputs its case depends on.
 */
#include "core/fiscal_storage/FNRegistration.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A driver on the recording control, with the model answered by the scripted model parameters.
class RegistrationSequence : public ::testing::Test
{
protected:
    RegistrationSequence()
        : control(std::make_shared<RecordingControl>()), driver(control)
    {
        input.INN = QStringLiteral("123456789012");
        // The spaces around the number are trimmed before it is put, as the expected put lines
        // show.
        input.KKTRegistrationNumber = QStringLiteral(" 0000000001012345 ");
        input.TaxType = QStringLiteral("3");
        input.WorkMode = QStringLiteral("4");
        input.AutomaticMode = true;
        input.AutomatNumber = QStringLiteral("A-7");
        input.WorkModeEx = 5;
        // The unsigned maximum as text is written to a signed integer field, where it appears as
        // ValueOfFieldInteger=-1.
        input.ReasonCodeEx = QStringLiteral("4294967295");
        input.TimeZone = 1;
        input.ReasonCode = 2;
    }
    // Model parameters in the order they are asked: automat table 75, FN table 72, model id 32.
    void answerModel(int modelId, int fnTable = 14)
    {
        // The automat-table answer 24 shows up later as "put TableNumber=24" when AutomatNumber is
        // written.
        control->scriptValues(QStringLiteral("ModelParamValue"), {24, fnTable, modelId});
        control->setValue(QStringLiteral("ValueOfFieldInteger"), 4); // FFD version 1.2
        control->setValue(QStringLiteral("Timeout"), 5000);
    }
    QStringList puts() const
    {
        QStringList result;
        for (const QString &line : control->putsAndCalls())
            if (!line.startsWith(QStringLiteral("put ModelParamNumber")) && line != QStringLiteral("call ReadModelParamValue"))
                result << line;
        return result;
    }

    std::shared_ptr<RecordingControl> control;
    TDriver driver;
    TRegistrationInput input;
    QStringList lines;
    TMemoReport report{FNMemoWidths, AppendTo(lines)};
};

} // namespace

TEST_F(RegistrationSequence, RegistrationOnAModelWithTableFields)
{
    answerModel(6);
    BuildRegistrationReport(driver, input, report);
    // Model 6 gets table writes: table 17 first, then WorkModeEx and ReasonCodeEx into FN table 14
    // fields 21 and 22, with table 17 field 17 read between them; the build runs with Timeout
    // raised to 10000 and then set back to 5000.
    const QStringList expected = {
        "put TableNumber=17", "put RowNumber=1", "put FieldNumber=66", "put ValueOfFieldInteger=2", "call WriteTable",
        "put INN=123456789012", "put KKTRegistrationNumber=0000000001012345", "put TaxType=3", "put WorkMode=4",
        "put TableNumber=24", "put RowNumber=1", "put FieldNumber=1", "put ValueOfFieldString=A-7", "call WriteTable",
        "put TableNumber=14", "put RowNumber=1", "put FieldNumber=21", "put ValueOfFieldInteger=5", "call WriteTable",
        "put RowNumber=1", "put TableNumber=17", "put FieldNumber=17", "call ReadTable",
        "put TableNumber=14", "put RowNumber=1", "put FieldNumber=22", "put ValueOfFieldInteger=-1", "call WriteTable",
        "put Timeout=10000", "call FNBuildRegistrationReport", "put Timeout=5000",
    };
    EXPECT_EQ(puts(), expected);
    // Two header lines plus two result lines; the failing build below leaves only the two header
    // lines.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral(" Сформировать отчет о регистрации ККТ"));
}

TEST_F(RegistrationSequence, ReregistrationOnAModelOfType2WritesNoTableFields)
{
    answerModel(45, 18);
    // With TimeZone -1 and model 45 there are no table 17 or FN-table writes, and the only table
    // write is the automat number.
    input.TimeZone = -1;
    BuildReregistrationReport(driver, input, report);
    const QStringList expected = {
        "put RegistrationReasonCode=3", "put INN=123456789012", "put KKTRegistrationNumber=0000000001012345",
        "put TaxType=3", "put WorkMode=4",
        "put TableNumber=24", "put RowNumber=1", "put FieldNumber=1", "put ValueOfFieldString=A-7", "call WriteTable",
        "put Timeout=10000", "call FNBuildReregistrationReport", "put Timeout=5000",
    };
    EXPECT_EQ(puts(), expected);
    EXPECT_EQ(lines[0], QStringLiteral(" Сформировать отчет о перерегистрации"));
}

TEST_F(RegistrationSequence, ReregistrationWritesTheModelsOwnFNTable)
{
    answerModel(6, 14);
    input.AutomaticMode = false;
    // With AutomaticMode off the automat table is not asked, so only two answers are scripted: FN
    // table 14 and model 6.
    control->scriptValues(QStringLiteral("ModelParamValue"), {14, 6});
    BuildReregistrationReport(driver, input, report);
    EXPECT_TRUE(puts().contains(QStringLiteral("put TableNumber=14")));
    EXPECT_FALSE(puts().contains(QStringLiteral("put TableNumber=18")));
}

TEST_F(RegistrationSequence, TimeoutIsPutBackWhenTheBuildFailsAndKeptWhenHighEnough)
{
    answerModel(45, 18);
    input.AutomaticMode = false;
    // Result 0x33 makes the build fail with EAbort, yet Timeout is still set back to 5000 after
    // the call.
    control->scriptResults(QStringLiteral("FNBuildRegistrationReport"), {0x33});
    EXPECT_THROW(BuildRegistrationReport(driver, input, report), EAbort);
    EXPECT_EQ(puts().mid(puts().size() - 3),
              QStringList({"put Timeout=10000", "call FNBuildRegistrationReport", "put Timeout=5000"}));
    EXPECT_EQ(lines.size(), 2); // the header stays, no result lines

    control->clearLog();
    control->setValue(QStringLiteral("Timeout"), 30000);
    // The first run used up the scripted answers, so they are given again; Timeout is already
    // 30000, above 10000, so it is not raised.
    control->scriptValues(QStringLiteral("ModelParamValue"), {18, 45});
    BuildRegistrationReport(driver, input, report);
    EXPECT_FALSE(puts().contains(QStringLiteral("put Timeout=10000")));
}

TEST_F(RegistrationSequence, WrongINNLengthSendsNothing)
{
    // An organisation INN must have 10 characters and the fixture's has 12, so the check fails
    // before anything is put and the log stays empty.
    input.INNType = TINNType::Organisation;
    try {
        BuildRegistrationReport(driver, input, report);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Длина ИНН должна быть 10 символов"));
    }
    EXPECT_TRUE(control->log().isEmpty());
}

TEST(RegistrationTexts, OSUQuestionsAndTimeZones)
{
    // 0, 0 asks nothing; 55 with 255 and 51 with 0 ask about the current firmware; 0 with 255
    // reports that the FN has no OSU.
    EXPECT_TRUE(OSUQuestionText(0, 0).isEmpty());
    EXPECT_TRUE(OSUQuestionText(55, 255).startsWith(QStringLiteral("Текущая прошивка ККТ \r\n")));
    EXPECT_TRUE(OSUQuestionText(51, 0).startsWith(QStringLiteral("Текущая прошивка ККТ \r\n")));
    EXPECT_TRUE(OSUQuestionText(0, 255).startsWith(QStringLiteral("ФН не поддерживает ОСУ.\r\n")));
    EXPECT_EQ(TimeZoneCaptions().size(), 11);
    EXPECT_EQ(TimeZoneHint(-1), QStringLiteral("Выберите часовой пояс, если необходимо"));
    EXPECT_EQ(TimeZoneHint(0), QStringLiteral("1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):\r\n"
                                              "Калининградская область"));
    EXPECT_EQ(TimeZoneHint(1).count(QStringLiteral("\r\n")), 14);
}
