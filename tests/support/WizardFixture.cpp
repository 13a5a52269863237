/*
 * Sets up and undoes the wizard's shared state around each page test: the data folder, the driver,
 * the factory hook and the controller.
 */
#include "tests/support/WizardFixture.h"

#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/ZelfaFactory.h"

WizardPageTest::WizardPageTest()
{
    qputenv("XDG_DATA_HOME", FDataHome.path().toUtf8());
    wizard::FreeDriver();
    // The hook captures this, so the destructor clears it before device is destroyed.
    ZelfaFactory::setBuiltInControlMaker([this] { return device; });
    wizard::Controller() = wizard::TController();
}

WizardPageTest::~WizardPageTest()
{
    wizard::FreeDriver();
    ZelfaFactory::setBuiltInControlMaker({});
    wizard::Controller() = wizard::TController();
    qunsetenv("XDG_DATA_HOME");
}
