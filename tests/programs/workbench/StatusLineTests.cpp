// The workbench's status line after a page button whose call fails: the failure, beside no frames of the button
// pressed before, on the built-in register and on a driver whose call throws.
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/ZelfaFactory.h"
#include "programs/workbench/TavrixPages.h"
#include "shell/fmuMain.h"
#include "shell/fmuTabbedPage.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// The window on its first group, "Состояние", with that group's first page built.
struct StatusWindow
{
    StatusWindow()
    {
        window.show();
        SettleLayouts();
        window.ListBox()->setCurrentRow(0);
        page = window.Groups().at(0)->PageAt(0);
        page->ensureBuilt();
    }
    void press(const char *button) { Named<QPushButton>(*page, button).click(); }
    QString box(const char *name) const { return Named<QLineEdit>(window, name).text(); }

    TfmMain window{TavrixPageGroups()};
    TPage *page = nullptr;
};

// The shift's record no longer JSON, written as a newer revision: the next call reloads it and meets the damage.
void breakTheShiftRecord(const QString &path)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE device_state SET version = version + 1 WHERE part = 'revision'")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE device_state SET json = '{', version = (SELECT version FROM "
                                              "device_state WHERE part = 'revision') WHERE part = 'shift'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

class StatusLineOnTheBuiltInRegister : public DriverPageTest
{
protected:
    StatusLineOnTheBuiltInRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
};

class StatusLineOnADriverThatThrows : public DriverPageTest
{
};

// A driver library that answers an error it met before any exchange and keeps the frames of its call before.
class StatusLineOnADriverThatKeepsItsFrames : public DriverPageTest
{
};

class StatusLineWithoutADriver : public DriverPageTest
{
};

} // namespace

// Damage met by "Краткий запрос" (0x10) after "Параметры устройства" (0xFC): declined, the call fails before it
// exchanges anything, and neither the status line nor the driver keeps the frames of 0xFC or its result.
TEST_F(StatusLineOnTheBuiltInRegister, AFailedCallShowsNoFramesOfTheButtonBefore)
{
    const InstalledEmulatorDialogs dialogs;
    {
        TZelfa setup(device);
        ASSERT_EQ(registerFiscalStorage(setup), 0);
    }
    StatusWindow status;
    status.press("btnDeviceMetrics");
    ASSERT_EQ(status.box("edtResult"), QStringLiteral("(0) Ошибок нет"));
    ASSERT_FALSE(status.box("edtInput").isEmpty());
    ASSERT_FALSE(status.box("edtOutput").isEmpty());

    ASSERT_NO_FATAL_FAILURE(breakTheShiftRecord(emulator.databasePath()));
    prompts.answerQuestion(false);
    status.press("btnShortEcrStatus");
    ASSERT_EQ(prompts.questions().size(), 1) << "the damage was not met";
    EXPECT_TRUE(status.box("edtResult").startsWith(QStringLiteral("Ошибка: "))) << status.box("edtResult").toStdString();
    EXPECT_EQ(status.box("edtInput"), QString());
    EXPECT_EQ(status.box("edtOutput"), QString());

    TZelfa driver(device);
    EXPECT_EQ(driver.get_ECRInput(), QString());
    EXPECT_EQ(driver.get_ECROutput(), QString());
    EXPECT_NE(driver.get_ResultCode(), 0);
    EXPECT_TRUE(driver.get_ResultCodeDescription().contains(QStringLiteral("«состояние смены»")))
        << driver.get_ResultCodeDescription().toStdString();
}

// A driver whose call throws keeps the frames of the call before, as it may: the status line shows them for the
// button that made that call, and not beside the failure of the next one.
TEST_F(StatusLineOnADriverThatThrows, AFailedCallShowsNoFramesTheDriverKept)
{
    control->setValue(QStringLiteral("ECRInput"), QStringLiteral("02 05 FC"));
    control->setValue(QStringLiteral("ECROutput"), QStringLiteral("02 0A FC 00"));
    StatusWindow status;
    status.press("btnDeviceMetrics");
    ASSERT_EQ(status.box("edtInput"), QStringLiteral("02 05 FC"));
    ASSERT_EQ(status.box("edtOutput"), QStringLiteral("02 0A FC 00"));

    control->scriptFailure(QStringLiteral("GetShortECRStatus"), QStringLiteral("Порт закрыт"));
    status.press("btnShortEcrStatus");
    EXPECT_EQ(status.box("edtResult"), QStringLiteral("Ошибка: Порт закрыт"));
    EXPECT_EQ(status.box("edtInput"), QString());
    EXPECT_EQ(status.box("edtOutput"), QString());
    EXPECT_EQ(prompts.errors().size(), 1);

    // A call that answers an error shows its own frames beside its result: the driver holds the frames of the button
    // before when it starts, and this call's own once it has answered.
    control->scriptValues(QStringLiteral("ECRInput"), {QStringLiteral("02 05 FC"), QStringLiteral("02 05 10")});
    control->scriptResults(QStringLiteral("GetShortECRStatus"), {0x50});
    status.press("btnShortEcrStatus");
    EXPECT_TRUE(status.box("edtResult").startsWith(QStringLiteral("(80)"))) << status.box("edtResult").toStdString();
    EXPECT_EQ(status.box("edtInput"), QStringLiteral("02 05 10"));
}

// "(-1) Нет связи" and "(-2) NAK" answered by the button's only call, which a page's Check ends silently: the
// status line shows the result beside none of the frames the driver kept from the button before.
TEST_F(StatusLineOnADriverThatKeepsItsFrames, AFailedCallShowsItsResultAndNoFramesOfTheButtonBefore)
{
    control->setValue(QStringLiteral("ECRInput"), QStringLiteral("02 05 FC"));
    control->setValue(QStringLiteral("ECROutput"), QStringLiteral("02 0A FC 00"));
    StatusWindow status;
    const struct
    {
        int32_t code;
        const char *description;
        const char *shown;
    } failures[] = {{-1, "Нет связи", "(-1) Нет связи"}, {-2, "NAK", "(-2) NAK"}};
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.shown);
        control->setValue(QStringLiteral("ResultCodeDescription"), QStringLiteral("Ошибок нет"));
        status.press("btnDeviceMetrics");
        ASSERT_EQ(status.box("edtResult"), QStringLiteral("(0) Ошибок нет"));
        ASSERT_EQ(status.box("edtInput"), QStringLiteral("02 05 FC"));
        ASSERT_EQ(status.box("edtOutput"), QStringLiteral("02 0A FC 00"));

        control->setValue(QStringLiteral("ResultCodeDescription"), QString::fromUtf8(failure.description));
        control->scriptResults(QStringLiteral("GetShortECRStatus"), {failure.code});
        status.press("btnShortEcrStatus");
        EXPECT_EQ(status.box("edtResult"), QString::fromUtf8(failure.shown));
        EXPECT_EQ(status.box("edtInput"), QString());
        EXPECT_EQ(status.box("edtOutput"), QString());
    }
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// A driver that cannot be created: the button's failure is shown once as a failure, "Ошибка" said once.
TEST_F(StatusLineWithoutADriver, ADriverThatCannotBeCreatedIsReportedOnce)
{
    ZelfaFactory::setBuiltInControlMaker([]() -> std::shared_ptr<IZelfa50> {
        throw Exception(QStringLiteral("класс не зарегистрирован"));
    });
    StatusWindow status;
    status.press("btnShortEcrStatus");
    const QString shown = status.box("edtResult");
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Ошибка: "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("класс не зарегистрирован"))) << shown.toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("Ошибка"), Qt::CaseInsensitive), 1) << shown.toStdString();
}
