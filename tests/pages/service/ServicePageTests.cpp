/*
 * Checks the date and time, authorisation key and registration number service pages. Two tests
 * drive a TDriver directly on an emulated register made by EmulatorFixture. They cover the
 * set-then-confirm order of a date change and the write, rewrite and reset rules of the key, and a
 * second register made from the same fixture shows that the clock state is kept. The ServicePages
 * fixture runs pages on a recording control and compares its log of property writes and calls,
 * which fixes the exact order in which each page talks to the driver.
 */
#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "pages/service/fmuAuthKey.h"
#include "pages/service/fmuDateTime.h"
#include "pages/service/fmuRNM.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "toolkit/ControlParams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The register's date and time as its status reports them.
QDateTime registerClock(TDriver &driver)
{
    // The status query runs first because ECRDate and ECRTime are read from it.
    TDriver::Check(driver.GetECRStatus());
    // The date is taken from one property and the time from the other.
    return QDateTime(driver.get_ECRDate().date(), driver.get_ECRTime().time());
}

TEST(DateTimeStory, SetDateConfirmDateThenSetTimeMoveTheRegistersClock)
{
    EmulatorFixture fixture;
    TDriver driver(fixture.createRegister());
    // Differs from the fixture clock's date, so the check after SetDate can tell whether the
    // change took effect.
    const QDate newDate(2027, 3, 15);

    driver.put_Date(TDateTime::fromDate(newDate));
    ASSERT_EQ(driver.SetDate(), 0);
    EXPECT_EQ(registerClock(driver).date(), fixture.clock.date()) << "a date takes effect only when confirmed";
    // The following day is not the pending date, so confirming it fails and the pending date
    // stays.
    driver.put_Date(TDateTime::fromDate(newDate.addDays(1)));
    EXPECT_NE(driver.ConfirmDate(), 0) << "another date than the one set is not confirmed";
    driver.put_Date(TDateTime::fromDate(newDate));
    ASSERT_EQ(driver.ConfirmDate(), 0);
    EXPECT_EQ(registerClock(driver).date(), newDate);
    EXPECT_NE(driver.ConfirmDate(), 0) << "nothing is waiting for confirmation any more";

    // The time is given on the date 1899-12-30, and the check expects the confirmed date, so
    // SetTime changes only the time.
    driver.put_Time(TDateTime::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(18, 30, 5))));
    ASSERT_EQ(driver.SetTime(), 0);
    EXPECT_EQ(registerClock(driver), QDateTime(newDate, QTime(18, 30, 5)));

    // The clock is the register's: a restart keeps it.
    TDriver restarted(fixture.createRegister());
    EXPECT_EQ(registerClock(restarted), QDateTime(newDate, QTime(18, 30, 5)));
}

TEST(ServiceOperations, AuthorizationKeyIsWrittenOnceThenRewrittenOrReset)
{
    EmulatorFixture fixture;
    TDriver driver(fixture.createRegister());
    // 32 hex digits, 16 bytes; the four-digit key tried first is refused for its length.
    const QString key = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    driver.put_AuthKey(QStringLiteral("0011"));
    EXPECT_NE(driver.WriteAuthKey(), 0) << "not 16 bytes";
    EXPECT_NE(driver.RewriteAuthKey(), 0) << "no key to rewrite yet";
    driver.put_AuthKey(key);
    EXPECT_EQ(driver.WriteAuthKey(), 0);
    EXPECT_NE(driver.WriteAuthKey(), 0) << "a written key is only rewritten";
    EXPECT_EQ(driver.RewriteAuthKey(), 0);
    // After a reset the key can be written again with WriteAuthKey.
    EXPECT_EQ(driver.ResetAuthKey(), 0);
    EXPECT_EQ(driver.WriteAuthKey(), 0);
    EXPECT_EQ(driver.RebootKKT(), 0);
}

// Pages on a recording control: the driver sees the property writes and calls in the page's order.
class ServicePages : public DriverPageTest
{
protected:
    // The calls and the names of the properties written, values left out (dates and times vary).
    QStringList steps() const
    {
        QStringList result;
        // Cutting at the first '=' turns "put Date=..." into "put Date", and call lines, which
        // have no '=', stay whole.
        for (const QString &line : control->putsAndCalls())
            result.append(line.section(QLatin1Char('='), 0, 0));
        return result;
    }
};

TEST_F(ServicePages, CurrentDateAndTimeAreSetConfirmedAndTheTimeComesLast)
{
    TfmDateTime page;
    Click(page, "btnSetCurrentDateTime");
    EXPECT_EQ(steps(), QStringList({"put Date", "call SetDate", "put Date", "call ConfirmDate", "put Time", "call SetTime"}));
    const QStringList lines = control->putsAndCalls();
    // Both Date writes carry the same value, so a date read twice across midnight could not make
    // SetDate and ConfirmDate disagree.
    EXPECT_EQ(lines.at(0), lines.at(2)) << "the date is taken once";

    // The log is cleared so the second click's steps are compared on their own.
    control->clearLog();
    // SetDate answers 0x16 on the next call.
    control->scriptResults(QStringLiteral("SetDate"), {0x16});
    Click(page, "btnSetCurrentDateTime");
    EXPECT_EQ(steps(), QStringList({"put Date", "call SetDate"})) << "a refused date sends nothing more";
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(ServicePages, DatePageControlsKeepTheirSettingsKeysAndDriverHints)
{
    TfmDateTime page;
    QSettings settings(settingsFileName(), QSettings::IniFormat);
    // One key is written per saved control under the page's object name; only the two pickers
    // produce keys.
    SaveControlParams(page.objectName(), &page, settings);
    QStringList keys = settings.allKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"fmDateTime.dtpDate", "fmDateTime.dtpTime"})) << "the group boxes add no segment";
    // Controls tied to one driver method carry its name as their tooltip, and the buttons that
    // combine steps have an empty tooltip.
    const struct {
        const char *name;
        const char *hint;
    } hints[] = {{"dtpDate", "Date"},       {"dtpTime", "Time"},           {"btnConfirmDate", "ConfirmDate"},
                 {"btnSetDate", "SetDate"}, {"btnSetTime", "SetTime"},     {"btnCurrentDate", ""},
                 {"btnCurrentTime", ""},    {"btnSetCurrentDateTime", ""}};
    for (const auto &expected : hints)
        EXPECT_EQ(Named(page, expected.name).toolTip(), QLatin1String(expected.hint)) << expected.name;
}

TEST_F(ServicePages, SingleDateAndTimeButtonsWriteTheirPickerFirst)
{
    TfmDateTime page;
    // Clicked in this order, the three buttons give the same six steps as the combined button.
    for (const char *name : {"btnSetDate", "btnConfirmDate", "btnSetTime"})
        Click(page, name);
    EXPECT_EQ(steps(), QStringList({"put Date", "call SetDate", "put Date", "call ConfirmDate", "put Time", "call SetTime"}));
}

TEST_F(ServicePages, AnAcceptedKeyLeavesTheFieldAndARefusedOneStays)
{
    TfmAuthKey page;
    auto *edit = &Named<QLineEdit>(page, "edtAuthKey");
    edit->setText(QStringLiteral("00FF"));
    // WriteAuthKey is scripted to fail with 0x33, so the first click keeps the text;
    // RewriteAuthKey then succeeds and clears the field.
    control->scriptResults(QStringLiteral("WriteAuthKey"), {0x33});
    Click(page, "btnWriteAuthKey");
    EXPECT_EQ(edit->text(), QStringLiteral("00FF"));
    Click(page, "btnRewriteAuthKey");
    EXPECT_TRUE(edit->text().isEmpty());
    // The refused write still puts AuthKey before its call.
    EXPECT_EQ(control->putsAndCalls(),
              QStringList({"put AuthKey=00FF", "call WriteAuthKey", "put AuthKey=00FF", "call RewriteAuthKey"}));
}

TEST_F(ServicePages, RegistrationNumberPageFiltersKeysAndReadsTheSerial)
{
    TfmRNM page;
    auto *inn = &Named<QLineEdit>(page, "edtINN");
    auto *number = &Named<QLineEdit>(page, "edtNumber");
    auto *serial = &Named<QLineEdit>(page, "edtSerial");
    auto *rnm = &Named<QLineEdit>(page, "edtRNM");
    // Sent as key events one character at a time so the field's input filter applies: 'a' is
    // dropped, and the digits and the dot pass.
    for (const QChar key : QStringLiteral("77a00.0")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(inn, &press);
    }
    EXPECT_EQ(inn->text(), QStringLiteral("7700.0"));

    inn->setText(QStringLiteral("7700000000"));
    number->setText(QStringLiteral("1"));
    serial->setText(QStringLiteral("123"));
    // Clicking btnOpenDrawer here fills edtRNM from the INN, number and serial fields without any
    // driver traffic.
    Click(page, "btnOpenDrawer");
    EXPECT_EQ(rnm->text(), QStringLiteral("0000000001019288"));
    EXPECT_TRUE(control->putsAndCalls().isEmpty()) << "the calculator sends nothing";

    control->setValue(QStringLiteral("SerialNumber"), QStringLiteral("0000000000012345"));
    Click(page, "btnGetSerial");
    EXPECT_EQ(serial->text(), QStringLiteral("0000000000012345"));
    // ReadSerialNumber fails with 1, so the field keeps the serial read before even though
    // SerialNumber now holds 999.
    control->scriptResults(QStringLiteral("ReadSerialNumber"), {1});
    control->setValue(QStringLiteral("SerialNumber"), QStringLiteral("999"));
    Click(page, "btnGetSerial");
    EXPECT_EQ(serial->text(), QStringLiteral("0000000000012345"));
}

} // namespace
