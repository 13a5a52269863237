#pragma once

#include "driver/DeviceLimits.h"

#include <QString>

#include <cstdint>
#include <functional>

class TDriver;

// Copying a loader or firmware file onto the register's SD card, block by block.
namespace SDCard {

enum FileType : int32_t { Loader = 0, Firmware = 1 };

inline constexpr qint64 BlockSize = 128;
inline constexpr qint64 LoaderMinSize = 0x7000;
inline constexpr qint64 FirmwareMinSize = DeviceLimits::FirmwareMinBytes;
// Checked before the file is read, so a wrong choice never loads a huge file into memory.
inline constexpr qint64 MaxFileSize = DeviceLimits::FirmwareMaxBytes;

// False below the type's minimum (an unknown type has none) or above the upper bound.
bool FileSizeAccepted(int32_t fileType, qint64 size);
// The empty block that ends a loader or firmware longer than its minimum; a "D.3" register takes no such
// block after a loader.
bool NeedsClosingBlock(int32_t fileType, qint64 size, bool softVersionD3);
// The bar's position once the bytes before the 0-based `sentBytes` are sent: whole percent, 100 only once all are.
int ProgressPercent(qint64 sentBytes, qint64 size);

} // namespace SDCard

// What the transfer asks of its page between blocks.
struct TSDCardEvents
{
    // Called with 0 before the first block and after every block with the new percentage; 100 only once the last
    // block, the closing one where the file takes one, is taken.
    std::function<void(int percent)> setProgress;
    // Lets the window handle pending input, so that "Прервать" can be pressed.
    std::function<void()> processEvents;
    std::function<bool()> stopRequested;
    // Called once the file is checked and the blocks are about to go (the stop button is enabled then).
    std::function<void()> started;
};

// The whole transfer on the driver: status, file checks, the blocks and the closing block. A non-zero
// driver result ends it through TDriver::Check; a bad size raises "Invalid file size" and a stop
// "Операция отменена" (Exception) before the next block.
void WriteSDCardFile(TDriver &driver, const QString &fileName, int32_t fileType, const TSDCardEvents &events);
