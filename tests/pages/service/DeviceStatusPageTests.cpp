/*
 * Drives the device status page against an emulated register and checks the memo text each button
 * leaves behind, that the buttons stay enabled and that no error prompt appears. The fixture gives
 * the factory a control maker that applies the chosen model profile to the emulated device each
 * time a control is made. A test that assigns profile before its first click therefore runs on
 * that model. click() returns the memo split into lines, so tests compare fixed line positions and
 * whole lines, spacing included.
 */
#include "pages/service/fmuDeviceStatus.h"

#include "core/service/DeviceStatusReport.h"

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/untDriver.h"
#include "driver/ZelfaFactory.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The page on an emulated register; the profile is chosen before the first click.
class DeviceStatusPage : public DriverPageTest
{
protected:
    DeviceStatusPage()
        : DriverPageTest(TestRegister::Emulated)
    {
        // The lambda reads profile only when the factory calls it, which is why tests reassign
        // profile before their first click.
        ZelfaFactory::setBuiltInControlMaker([this] {
            device->setProfile(*profile);
            return device;
        });
    }
    // Splitting always gives at least one element, so an empty memo comes back as a list holding
    // one empty string.
    QStringList click(const char *button)
    {
        Click(page, button);
        return memo().toPlainText().split(QLatin1Char('\n'));
    }
    QPlainTextEdit &memo() { return Named<QPlainTextEdit>(page, "Memo"); }

    // Defaults to the current model; a test swaps the pointer, for example to
    // ModelProfile::legacy().
    const ModelProfile *profile = &ModelProfile::current();
    TfmDeviceStatus page;
};

TEST_F(DeviceStatusPage, LongStatusOfTheFiscalStorageRegister)
{
    const QStringList lines = click("btnEcrStatus");
    EXPECT_EQ(lines[2], QStringLiteral(" Запрос состояния:"));
    EXPECT_EQ(lines[5], QStringLiteral("  4, Закрытая смена"));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Версия ПО                 : C.4")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Интерфейс подключения     : 0, RS-232")));
    // The current profile prints no fiscal memory flags block; the legacy test below expects that
    // line.
    EXPECT_FALSE(memo().toPlainText().contains(QStringLiteral("Флаги ФП")));
    // After filling the memo the page puts the cursor back at the start.
    EXPECT_EQ(memo().textCursor().position(), 0);
    EXPECT_TRUE(Named(page, "btnEcrStatus").isEnabled());
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(DeviceStatusPage, LongStatusOfTheLegacyRegisterReachesEveryBlock)
{
    profile = &ModelProfile::legacy();
    const QString text = click("btnEcrStatus").join(QLatin1Char('\n'));
    // Each expected line is searched for in the whole joined text, and a failure prints the line
    // and the full memo.
    for (const char *line : {" Версия ПО ФП              : C.1", " Осталось фискализаций     : 16", " Флаги ФП                  : 11h, 17",
                             " ЭКЛЗ есть                        : [да]", " Режим АСПД                       : [нет]",
                             " Тип последней записи ФП   : Фиск./активиз. ЭКЛЗ", "Статус СКНО: 0846h", "СКНО исправно: [да]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST_F(DeviceStatusPage, ListsEndWithTheRegistersAnswers)
{
    QStringList lines = click("btnErrorList");
    // Four heading lines, then one line per error code from 00 to FF, which is 256 lines; index 3
    // + 1 is the first code line.
    ASSERT_EQ(lines.size(), 4 + 256);
    EXPECT_EQ(lines[3 + 1], QStringLiteral(" 00: Ошибок нет"));
    EXPECT_TRUE(lines.constLast().startsWith(QStringLiteral(" FF: ")));

    lines = click("btnGetModelParams");
    // The same four heading lines, then one line per parameter of the current profile.
    EXPECT_EQ(lines.size(), 4 + ModelProfile::current().parameters.size());
    EXPECT_TRUE(lines.contains(ModelParamLine(71, QStringLiteral("Фискальный накопитель"), true)));

    lines = click("btnDeviceMetrics");
    EXPECT_TRUE(lines.contains(QStringLiteral(" Модель устройства   : 45")));
}

TEST_F(DeviceStatusPage, FailedQueriesLeaveTheMemoEmptyExceptTheSerialLine)
{
    profile = &ModelProfile::legacy();
    // The legacy model has no error table: only the heading shows.
    EXPECT_EQ(click("btnErrorList").size(), 4);

    Driver().put_Password(77); // no operator has this password
    // With the password refused, the status query writes nothing, and the empty memo splits into
    // one empty string.
    EXPECT_EQ(click("btnEcrStatus"), QStringList{QString()});
    // The serial query still writes its single line after the refused password.
    EXPECT_EQ(click("btnSerial"), QStringList{QStringLiteral(" Заводской номер           : не введен")});
    EXPECT_TRUE(Named(page, "btnSerial").isEnabled());
}

TEST_F(DeviceStatusPage, TablesButtonOpensTheRegistersTableDialog)
{
    int shown = 0;
    // The hook replaces the dialog so the test only counts how often it is shown; it is cleared at
    // once so later code gets the default.
    EmulatedRegister::setTablesDialog([&](EmulatedRegister &, int32_t) { ++shown; });
    Click(page, "btnTables");
    EmulatedRegister::setTablesDialog({});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Driver().get_ResultCode(), 0);
}

TEST_F(DeviceStatusPage, DriverVersionAndReset)
{
    const QStringList lines = click("btnDriverVersion");
    EXPECT_EQ(lines.constLast(), QStringLiteral(" Полная версия : 4.15.0.700"));
    Click(page, "btnResetPrinter");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
}

} // namespace
