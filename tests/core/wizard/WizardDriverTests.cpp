/*
 * Checks DriverAccess and DriverCheck against a RecordingControl. They cover error text from a
 * result code, mapping of logical table numbers through model parameters, and optional reads that
 * treat 93 as absent. They also cover field-type-driven writes, layout-dependent FFD tables, and
 * retries while results 80 or 75 come back. The fixture's pause callback checks each pause length
 * and counts pauses, so retries run without waiting. ResponsivePause and the global cancel flag
 * are checked on their own.
 */
#include "core/wizard/untDriver.h"

#include "driver/Exceptions.h"
#include "tests/support/ErrorText.h"
#include "tests/support/RecordingControl.h"

#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace wizard;
using ::testing::ElementsAre;

namespace {

// A wizard driver access on a recording control, with a pause that only counts.
class WizardDriverAccess : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so control exists before driver is built on
    // it. access comes last, after pauses, which its pause callback increments.
    WizardDriverAccess()
        : control(std::make_shared<RecordingControl>()), driver(control),
          access(driver, BusyRetry{std::chrono::milliseconds(50), BusyRetry{}.maxAttempts, [this](std::chrono::milliseconds pause) {
                     EXPECT_EQ(pause, std::chrono::milliseconds(50));
                     ++pauses;
                     return true;
                 }})
    {
        control->setValue(QStringLiteral("ResultCodeDescription"), QStringLiteral("Описание ошибки"));
    }

    std::shared_ptr<RecordingControl> control;
    TZelfa driver;
    int pauses = 0;
    DriverAccess access;
};

} // namespace

TEST_F(WizardDriverAccess, DriverCheckRaisesCodeAndDescription)
{
    EXPECT_NO_THROW(DriverCheck(driver, 0));
    // Result 0 asks the driver nothing.
    EXPECT_TRUE(control->log().isEmpty()) << "result 0 asks the driver nothing";
    EXPECT_EQ(errorOf([this] { DriverCheck(driver, 1); }), QStringLiteral("Ошибка 1, Описание ошибки"));
    EXPECT_EQ(errorOf([this] { DriverCheck(driver, -3); }), QStringLiteral("Ошибка -3, Описание ошибки"));
}

TEST_F(WizardDriverAccess, CorrectTableNumberMapsLogicalTables)
{
    const struct {
        int32_t table;
        const char *modelParam;  // nullptr: the driver is not asked
        int32_t expected;
    } cases[] = {{18, "72", 14}, {19, "73", 14}, {24, "75", 14}, {10, nullptr, 10}, {17, nullptr, 17}};
    for (const auto &c : cases) {
        control->clearLog();
        control->setValue(QStringLiteral("ModelParamValue"), 14);
        EXPECT_EQ(access.CorrectTableNumber(c.table), c.expected) << c.table;
        if (c.modelParam)
            EXPECT_THAT(control->putsAndCalls(), ElementsAre(QStringLiteral("put ModelParamNumber=") + QLatin1String(c.modelParam),
                                                             QStringLiteral("call ReadModelParamValue")));
        else
            EXPECT_TRUE(control->log().isEmpty()) << c.table;
    }
    // A failed model-parameter read raises the driver error instead of returning a table number.
    control->scriptResults(QStringLiteral("ReadModelParamValue"), {51});
    EXPECT_EQ(errorOf([this] { access.CorrectTableNumber(18); }), QStringLiteral("Ошибка 51, Описание ошибки"));
}

TEST_F(WizardDriverAccess, OptionalReadsTreatResult93AsAbsent)
{
    control->setValue(QStringLiteral("ValueOfFieldString"), QStringLiteral("текст"));
    control->setValue(QStringLiteral("ValueOfFieldInteger"), 42);
    control->setValue(QStringLiteral("ModelParamValue"), 15);

    // Table 19 is first mapped to 15 through parameter 73, then read at row 1 and field 2.
    EXPECT_EQ(access.ReadTableStrOpt(19, 1, 2), QStringLiteral("текст"));
    EXPECT_THAT(control->putsAndCalls(),
                ElementsAre(QStringLiteral("put ModelParamNumber=73"), QStringLiteral("call ReadModelParamValue"),
                            QStringLiteral("put TableNumber=15"), QStringLiteral("put RowNumber=1"),
                            QStringLiteral("put FieldNumber=2"), QStringLiteral("call ReadTable")));

    // Two scripted 93 answers make the first two optional reads return an empty string and 0. The
    // script is then used up, so the third read succeeds with the stored 42.
    control->scriptResults(QStringLiteral("ReadTable"), {93, 93});
    EXPECT_EQ(access.ReadTableStrOpt(10, 1, 2), QString());
    EXPECT_EQ(access.ReadTableIntOpt(10, 1, 2), 0);
    EXPECT_EQ(access.ReadTableIntOpt(10, 1, 2), 42);

    control->scriptResults(QStringLiteral("ReadTable"), {1});
    EXPECT_EQ(errorOf([this] { access.ReadTableStrOpt(10, 1, 2); }), QStringLiteral("Ошибка 1, Описание ошибки"));
    control->scriptResults(QStringLiteral("ReadTable"), {93});
    // A required read raises on 93 as it does on any other non-zero result.
    EXPECT_EQ(errorOf([this] { access.ReadTableStr(10, 1, 2); }), QStringLiteral("Ошибка 93, Описание ошибки"))
        << "only the optional reads forgive a missing field";
}

TEST_F(WizardDriverAccess, WriteTableFieldFollowsTheFieldType)
{
    // A true FieldType makes WriteTableField send the value as a string after GetFieldStruct.
    control->setValue(QStringLiteral("FieldType"), true);
    access.WriteTableField(10, 1, 5, 7);
    EXPECT_THAT(control->putsAndCalls(),
                ElementsAre(QStringLiteral("put TableNumber=10"), QStringLiteral("put RowNumber=1"), QStringLiteral("put FieldNumber=5"),
                            QStringLiteral("call GetFieldStruct"), QStringLiteral("put ValueOfFieldString=7"),
                            QStringLiteral("call WriteTable")));
    control->clearLog();
    control->setValue(QStringLiteral("FieldType"), false);
    // WriteTableInt skips GetFieldStruct and always writes row 1 as an integer.
    access.WriteTableInt(10, 5, 7);
    access.WriteTableField(10, 1, 5, 7);
    EXPECT_THAT(control->putsAndCalls(),
                ElementsAre(QStringLiteral("put TableNumber=10"), QStringLiteral("put RowNumber=1"), QStringLiteral("put FieldNumber=5"),
                            QStringLiteral("put ValueOfFieldInteger=7"), QStringLiteral("call WriteTable"),
                            QStringLiteral("put TableNumber=10"), QStringLiteral("put RowNumber=1"), QStringLiteral("put FieldNumber=5"),
                            QStringLiteral("call GetFieldStruct"), QStringLiteral("put ValueOfFieldInteger=7"),
                            QStringLiteral("call WriteTable")));
    // A failed field-type query raises before anything is written.
    control->scriptResults(QStringLiteral("GetFieldStruct"), {2});
    EXPECT_EQ(errorOf([this] { access.WriteTableField(10, 1, 5, 7); }), QStringLiteral("Ошибка 2, Описание ошибки"));
}

TEST_F(WizardDriverAccess, FFDLivesInTheTablesOfTheLayout)
{
    const auto writes = [this] {
        QStringList found;
        for (const QString &line : control->putsAndCalls()) {
            if (line.startsWith(QStringLiteral("put TableNumber")) || line.startsWith(QStringLiteral("put FieldNumber"))
                || line.startsWith(QStringLiteral("put ValueOfField")))
                found << line;
        }
        return found;
    };
    const struct {
        bool newLayout;
        int32_t ffd;
        QStringList expected;
    } cases[] = {
        {true, 1, {"put TableNumber=10", "put FieldNumber=29", "put ValueOfFieldInteger=0"}},
        {true, 4, {"put TableNumber=10", "put FieldNumber=29", "put ValueOfFieldInteger=4"}},
        {false, 1, {"put TableNumber=17", "put FieldNumber=17", "put ValueOfFieldInteger=1",
                    "put TableNumber=17", "put FieldNumber=3", "put ValueOfFieldInteger=2"}},
        {false, 0, {"put TableNumber=17", "put FieldNumber=17", "put ValueOfFieldInteger=0"}},
    };
    for (const auto &c : cases) {
        control->clearLog();
        control->setValue(QStringLiteral("ModelParamValue"), c.newLayout);
        access.WriteFFD(c.ffd);
        EXPECT_EQ(writes(), c.expected) << c.newLayout << " " << c.ffd;
        // Each write starts with GetDeviceMetrics and a read of model parameter 28, so the layout
        // is never cached between calls.
        EXPECT_EQ(control->putsAndCalls().mid(0, 3),
                  QStringList({"call GetDeviceMetrics", "put ModelParamNumber=28", "call ReadModelParamValue"}))
            << "each write asks the layout anew";
    }

    control->setValue(QStringLiteral("ValueOfFieldInteger"), 2);
    for (const bool newLayout : {true, false}) {
        control->clearLog();
        control->setValue(QStringLiteral("ModelParamValue"), newLayout);
        EXPECT_EQ(access.ReadFFD(), 2);
        // Reads come from T10.4 on the new layout and from T17.17 on the old one.
        EXPECT_EQ(writes(), newLayout ? QStringList({"put TableNumber=10", "put FieldNumber=4"})
                                      : QStringList({"put TableNumber=17", "put FieldNumber=17"}));
    }
}

TEST_F(WizardDriverAccess, BusyWrapperAsksAgainWhileBusy)
{
    // Busy answers 80 and 75 are both retried: three busy answers, then 0, give four calls and
    // three pauses.
    control->scriptResults(QStringLiteral("FNBuildRegistrationReport"), {80, 75, 80, 0});
    access.FNBuildRegistrationReport();
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call FNBuildRegistrationReport")), 4);
    EXPECT_EQ(pauses, 3);

    // After one busy answer, the non-busy result 3 is raised at once.
    control->scriptResults(QStringLiteral("FNBeginRegistrationReport"), {80, 3});
    EXPECT_EQ(errorOf([this] { access.FNBeginRegistrationReport(); }), QStringLiteral("Ошибка 3, Описание ошибки"));
}

TEST_F(WizardDriverAccess, BusyWrapperGivesUpAtTheBound)
{
    const int bound = BusyRetry{}.maxAttempts;
    // The default bound times the default pause must come to roughly a minute.
    ASSERT_GE(bound * BusyRetry{}.pause.count(), 55000) << "about a minute of pauses";
    ASSERT_LE(bound * BusyRetry{}.pause.count(), 65000);
    control->scriptResults(QStringLiteral("FNBuildReregistrationReport"), QList<int32_t>(bound + 5, 80));
    EXPECT_EQ(errorOf([this] { access.FNBuildReregistrationReport(); }), QStringLiteral("Ошибка 80, Описание ошибки"));
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call FNBuildReregistrationReport")), bound);
    // Calls stop at the bound, with a pause between each pair but none after the last. The final
    // 80 is raised as the error.
    EXPECT_EQ(pauses, bound - 1);
}

TEST_F(WizardDriverAccess, CancelledWaitEndsSilently)
{
    DriverAccess cancelled(driver, BusyRetry{std::chrono::milliseconds(50), 10, [](std::chrono::milliseconds) { return false; }});
    control->scriptResults(QStringLiteral("FNSendTag"), {75, 75});
    // A pause callback that returns false ends the wait with EAbort, and no second call is made.
    EXPECT_THROW(cancelled.FNSendTag(), EAbort);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call FNSendTag")), 1);
}

TEST_F(WizardDriverAccess, TagSendersSetTypeAndRetry)
{
    // The scripted results are shared across both senders in call order. A retry repeats only the
    // FNSendTag call, without putting the tag properties again.
    control->scriptResults(QStringLiteral("FNSendTag"), {80, 0, 75, 0});
    access.SendTagString(1021, QStringLiteral("Иванов"));
    access.SendTagByte(1062, 5);
    EXPECT_THAT(control->putsAndCalls(),
                ElementsAre(QStringLiteral("put TagNumber=1021"), QStringLiteral("put TagValueStr=Иванов"),
                            QStringLiteral("put TagType=7"), QStringLiteral("call FNSendTag"), QStringLiteral("call FNSendTag"),
                            QStringLiteral("put TagNumber=1062"), QStringLiteral("put TagValueInt=5"),
                            QStringLiteral("put TagType=0"), QStringLiteral("call FNSendTag"), QStringLiteral("call FNSendTag")));
}

TEST_F(WizardDriverAccess, ModelQueries)
{
    control->setValue(QStringLiteral("UModel"), 19);
    EXPECT_TRUE(access.IsModel19());
    control->setValue(QStringLiteral("UModel"), 16);
    EXPECT_FALSE(access.IsModel19());

    // The layout query ignores the model parameter's result; a failed device query raises.
    control->scriptResults(QStringLiteral("ReadModelParamValue"), {51});
    control->setValue(QStringLiteral("ModelParamValue"), false);
    // The layout read returns the stored value even though ReadModelParamValue reported 51.
    EXPECT_FALSE(access.ReadLayoutParam());
    control->scriptResults(QStringLiteral("GetDeviceMetrics"), {4});
    // A failed GetDeviceMetrics in IsNewTableLayout raises the driver error.
    EXPECT_EQ(errorOf([this] { access.IsNewTableLayout(); }), QStringLiteral("Ошибка 4, Описание ошибки"));
}

TEST(WizardBusyPause, ResponsivePauseRunsEventsAndHonoursCancel)
{
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    // The zero-delay timer fires during the pause, so pending events are processed while it waits.
    EXPECT_TRUE(ResponsivePause(std::chrono::milliseconds(20)));
    EXPECT_TRUE(delivered) << "the window's events run during the pause";

    // The cancel flag is global, so it is reset afterwards to keep other tests' pauses from
    // returning false.
    SetBusyWaitsCancelled(true);
    EXPECT_FALSE(ResponsivePause(std::chrono::milliseconds(20)));
    SetBusyWaitsCancelled(false);
}
