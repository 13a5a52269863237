#pragma once

#include "driver/TavrixLib_TLB.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

namespace wizard {

// The folder of the program file, ending in a path delimiter.
QString GetModuleDir();
// The retail-chain mode is on when a file "X5.ini" lies in the folder (links followed); it is never read.
bool IsX5Mode(const QString &moduleDir);
// "Мастер фискализации <version> (64-bit)", with " [X5]" in the retail-chain mode.
QString MainCaption(bool x5Mode);

// The wizard speaks Russian only: its dates and times take Russian formats whatever the system's locale.
QLocale WizardLocale();

// The oldest driver the wizard works with.
inline constexpr std::array<uint32_t, 4> MinDriverVersion = {4, 13, 0, 594};
QString MinDriverVersionText();

// The red texts of the connect page.
QString DriverMissingMessage();
// An installed driver whose control could not be created, with what went wrong.
QString DriverNotCreatedMessage(const QString &cause);
QString DriverTooOldMessage();
// True when the control's driver version is at least MinDriverVersion.
bool IsDriverVersionSupported(TZelfa &driver);

} // namespace wizard
