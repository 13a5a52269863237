#include "tests/support/WizardFixture.h"

#include "driver/ZelfaFactory.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

WizardPageTest::WizardPageTest()
{
    qputenv("XDG_DATA_HOME", FDataHome.path().toUtf8());
    wizard::FreeDriver();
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
