#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TDriver;

// The warnings shown before a firmware update starts, and the rules that raise them.
enum class TFirmwareWarning { NoDfuOnPort, NoDfuUseUsbOrCard, NoDfuUseCardMenu, FNVersion, ShiftOpen };

namespace FirmwareUpdate {

inline constexpr int32_t PortRS232 = 0;
inline constexpr int32_t PortMainBoard = 3;
inline constexpr int32_t ModeShiftClosed = 4;
// UpdateFirmwareStatus while the update runs.
inline constexpr int32_t StatusRunning = 1;

// The warning of the register's port: only the main-board port asks its table (row 1, field 1 of table 14),
// whose answer (result and value) is passed here.
std::optional<TFirmwareWarning> PortWarning(int32_t portNumber, int32_t tableResult, int64_t tableValue);
bool FNVersionNeedsWarning(const QString &fnSoftVersion);
bool ShiftNeedsWarning(int32_t ecrMode);
// The message, lines ended with CR LF.
QString WarningText(TFirmwareWarning warning);

// The checks before an update: each warning is asked through `confirm`. False when a query failed (the
// handler ends silently) or the user declined a warning.
bool ConfirmFirmwareUpdate(TDriver &driver, const std::function<bool(const QString &message)> &confirm);

} // namespace FirmwareUpdate
