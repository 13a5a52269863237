#pragma once

#include "tests/support/RecordingControl.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QWidget;

// "Закрыть" pressed during a page's run: closes the window from the events the run lets through, as soon
// as `reached` holds.
void CloseWindowOnceReached(QWidget &window, std::function<bool()> reached);
// Lets events through until the window is hidden, for five seconds at most; true when it was.
bool WaitUntilClosed(const QWidget &window);

enum class TestRegister { Recording, Emulated };

// A test of workbench pages: the shared driver on a recording control or on an emulated register with a
// temporary database, the settings in a temporary file, every message box and file dialog answered by
// `prompts`. The destructor undoes all of it, after the derived fixture's pages are gone.
class DriverPageTest : public ::testing::Test
{
protected:
    explicit DriverPageTest(TestRegister kind = TestRegister::Recording);
    ~DriverPageTest() override;

    QString settingsFileName() const;
    // What the emulated register's paper tape shows, line by line, as another program would read it.
    QStringList tape() const;

    // The control the driver talks to on a recording fixture.
    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
    // The emulated register of an emulated fixture, on a temporary database; tests may inspect its model.
    // emulator.createRegister() opens another object on the same database, as a restart would.
    EmulatorFixture emulator;
    std::shared_ptr<EmulatedRegister> device;
    ScriptedPrompts prompts;

private:
    QTemporaryDir FSettingsFolder;
};
