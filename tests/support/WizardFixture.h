#pragma once

#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A test of wizard pages: the wizard's driver on an emulated register with a temporary database, a
// fresh controller, a temporary data folder, and every message, question and file dialog of the wizard
// answered by `prompts`. The destructor undoes all of it, after the derived fixture's window is gone.
class WizardPageTest : public ::testing::Test
{
protected:
    WizardPageTest();
    ~WizardPageTest() override;

    EmulatorFixture emulator;
    // The register the wizard's driver uses; tests may change its state directly.
    std::shared_ptr<EmulatedRegister> device = emulator.createRegister();
    ScriptedPrompts prompts;

private:
    QTemporaryDir FDataHome;
};
