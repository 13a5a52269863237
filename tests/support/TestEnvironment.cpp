#include "TestEnvironment.h"

EmulatorFixture::EmulatorFixture() = default;

QString EmulatorFixture::databasePath() const
{
    return FFolder.filePath(QStringLiteral("register.sqlite"));
}

EmulatorOptions EmulatorFixture::options() const
{
    EmulatorOptions options;
    options.databasePath = databasePath();
    options.clock = [this] { return clock; };
    options.seed = 20261201;
    return options;
}

std::shared_ptr<EmulatedRegister> EmulatorFixture::createRegister() const
{
    return std::make_shared<EmulatedRegister>(options());
}
