#pragma once

#include <QSettings>
#include <QString>

#include <functional>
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

// While a batch lives, every caller gets the batch's one settings object, back at its top group.
std::shared_ptr<QSettings> open();
// Writes the settings out and keeps the file's mode at 0600; true when the file was written. Inside a
// batch it writes nothing: the batch writes once, when it ends. A failed write is logged and handed to the
// write-failure handler.
bool save(QSettings &settings);

// Told the file's name when the settings could not be written; the program tells the user.
using WriteFailureHandler = std::function<void(const QString &fileName)>;
void setWriteFailureHandler(WriteFailureHandler handler);

// Collects what is saved while it lives and writes the file once when it ends: the windows that each save
// their part as they are destroyed write one file, not one each.
class TSaveBatch final
{
public:
    TSaveBatch();
    ~TSaveBatch();
    TSaveBatch(const TSaveBatch &) = delete;
    TSaveBatch &operator=(const TSaveBatch &) = delete;
};

} // namespace SettingsStore
