#pragma once

#include "driver/Exceptions.h"
#include "driver/IZelfa50.h"

#include <QString>

#include <functional>
#include <memory>

// No driver to create a control from: none is built in and none is configured, or the configured library
// does not load. Any other failure to create is the driver's own and says what went wrong.
class EDriverNotInstalled final : public Exception
{
public:
    using Exception::Exception;
};

// Creates driver controls: a driver shared library when one is configured, else the built-in control
// (the emulated register, installed by each program at start-up).
namespace ZelfaFactory {

using ControlMaker = std::function<std::shared_ptr<IZelfa50>()>;

// The environment variable that names a driver library; it wins over the setting.
inline constexpr const char *LibraryVariable = "ZELFA_DRIVER_LIBRARY";

void setBuiltInControlMaker(ControlMaker maker);
// The driver library chosen in the program's settings; empty for the built-in control.
void setLibraryPath(const QString &path);
QString configuredLibraryPath();

// Throws EDriverNotInstalled when there is no driver, Exception when the control cannot be created.
std::shared_ptr<IZelfa50> createControl();
std::shared_ptr<IZelfa50> createLibraryControl(const QString &path);

} // namespace ZelfaFactory
