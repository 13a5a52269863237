#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The one place that opens the program's settings: an INI file readable by its owner only, in the user's
// config folder. Tests point it at a temporary file.
namespace SettingsStore {

// The group that holds the main window's values and every page control's value.
inline constexpr const char *ParamGroup = "SOFTWARE/ZV/Tests/Tavrix/A4/Param";

QString defaultFileName();
// Empty: back to the default file.
void setFileName(const QString &fileName);
QString fileName();

std::unique_ptr<QSettings> open();
// Writes the settings out and keeps the file's mode at 0600; true when the file was written.
bool save(QSettings &settings);

} // namespace SettingsStore
