#include "tests/support/PageFixture.h"

#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "core/SettingsStore.h"

DriverPageTest::DriverPageTest(TestRegister kind)
{
    FreeDriver();
    SettingsStore::setFileName(settingsFileName());
    if (kind == TestRegister::Recording) {
        ZelfaFactory::setBuiltInControlMaker([this] { return control; });
    } else {
        device = emulator.createRegister();
        ZelfaFactory::setBuiltInControlMaker([this] { return device; });
    }
}

DriverPageTest::~DriverPageTest()
{
    FreeDriver();
    ZelfaFactory::setBuiltInControlMaker({});
    SettingsStore::setFileName({});
}

QString DriverPageTest::settingsFileName() const
{
    return FSettingsFolder.filePath(QStringLiteral("settings.ini"));
}

QStringList DriverPageTest::tape() const
{
    QStringList lines;
    for (const TapeEntry &entry : emulator.createRegister()->tapeEntries())
        lines.append(entry.display());
    return lines;
}
