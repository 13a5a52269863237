/*
 * Checks a loader or firmware file and sends it to the register's SD card in BlockSize pieces.
 * WriteSDCardFile reads the status and software version, then checks the size twice, first from
 * the file system and then on the bytes read. It sends blocks numbered from 0 and reports progress
 * through TSDCardEvents after each one. NeedsClosingBlock decides whether an empty block ends the
 * transfer.
 */
#include "core/devices/SDCardTransfer.h"

#include "core/FileUtils.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace SDCard {

bool FileSizeAccepted(int32_t fileType, qint64 size)
{
    if (size > MaxFileSize)
        return false;
    if (fileType == Loader)
        return size >= LoaderMinSize;
    if (fileType == Firmware)
        return size >= FirmwareMinSize;
    return true;
}

bool NeedsClosingBlock(int32_t fileType, qint64 size, bool softVersionD3)
{
    // A file of exactly the minimum size takes no closing block. For example, a loader of 0x7000
    // bytes sends none, and one of 0x7001 bytes sends one unless the register is "D.3".
    return (fileType == Loader && size > LoaderMinSize && !softVersionD3) || (fileType == Firmware && size > FirmwareMinSize);
}

int ProgressPercent(qint64 sentBytes, qint64 size)
{
    // A zero size returns 100 here, before the division. For example, size 1000 with 128 sent
    // gives 100 * 129 / 1000 = 12.
    if (sentBytes >= size)
        return 100;
    // The 1-based position of the first byte not yet sent, as the register's tools count it; 100 only once every
    // byte is sent.
    return static_cast<int>(std::min<qint64>(99, 100 * (sentBytes + 1) / size));
}

} // namespace SDCard

namespace {

[[noreturn]] void invalidFileSize()
{
    throw Exception(QStringLiteral("Invalid file size"));
}

} // namespace

void WriteSDCardFile(TDriver &driver, const QString &fileName, int32_t fileType, const TSDCardEvents &events)
{
    TDriver::Check(driver.GetECRStatus());
    const bool softVersionD3 = driver.get_ECRSoftVersion().left(3) == QLatin1String("D.3");
    if (events.setProgress)
        events.setProgress(0);
    if (events.processEvents)
        events.processEvents();

    driver.put_FileType(fileType);
    // The file-system size is checked before any read. The size that counts is the one of the
    // bytes actually read, checked against the type read back from the driver.
    const qint64 announcedSize = QFileInfo(fileName).size();
    if (announcedSize > SDCard::MaxFileSize)
        invalidFileSize();
    const QByteArray data = ReadFileData(fileName, SDCard::MaxFileSize);
    const qint64 size = data.size();
    if (!SDCard::FileSizeAccepted(driver.get_FileType(), size))
        invalidFileSize();

    if (events.started)
        events.started();
    // A closing block is the transfer's last step: the bar is full only once it is taken.
    const bool closingBlock = SDCard::NeedsClosingBlock(fileType, size, softVersionD3);
    // Block numbers start at 0 and rise by one only after the driver accepts a block.
    driver.put_BlockNumber(0);
    for (qint64 offset = 0; offset < size; offset += SDCard::BlockSize) {
        // fromLatin1 maps each byte to one character, so arbitrary bytes pass through the string
        // property. The last block may be shorter than BlockSize.
        driver.put_BlockData(QString::fromLatin1(data.mid(offset, SDCard::BlockSize)));
        TDriver::Check(driver.LoadBlockOnSDCard());
        driver.put_BlockNumber(driver.get_BlockNumber() + 1);
        const qint64 sent = std::min(offset + SDCard::BlockSize, size);
        if (events.setProgress)
            events.setProgress(closingBlock ? std::min(SDCard::ProgressPercent(sent, size), 99)
                                            : SDCard::ProgressPercent(sent, size));
        // The stop is checked after the block is sent, so that block stays on the card and the
        // exception ends the loop.
        if (events.stopRequested && events.stopRequested())
            throw Exception(QCoreApplication::translate("TfmSDCard", "Операция отменена"));
        if (events.processEvents)
            events.processEvents();
    }
    if (closingBlock) {
        // The closing block is sent with empty data under the block number that follows the last
        // data block.
        driver.put_BlockData(QString());
        TDriver::Check(driver.LoadBlockOnSDCard());
        if (events.setProgress)
            events.setProgress(100);
    }
}
