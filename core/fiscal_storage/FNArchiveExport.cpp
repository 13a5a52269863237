/*
 * Exports the FN's document archive and its notifications. TFNArchiveReader reads documents first
 * to last and then saves them with FNSaveArchive, counting last - first + 2 progress steps, the
 * extra one being the save. TNotificationExport reads the archive header from device tables and
 * reads each notification block by block through TNotificationBlockReader. It keeps the
 * notifications that TNotificationSelection accepts in a TFNNotificationArchive. Once that file is
 * saved, it confirms each one on the FN, and its progress counts one step per kept notification
 * and one per confirmation.
 */
#include "core/fiscal_storage/FNArchiveExport.h"

#include "core/fiscal_storage/FNArchiveFileName.h"
#include "core/fiscal_storage/FNNotificationReader.h"
#include "core/fiscal_storage/FNNotificationSelection.h"
#include "core/VersionInfo.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// This driver result ends notification reading and is treated as the end of data, not as an error.
constexpr int32_t ResultNoMoreData = 8;

class ArchiveExportTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TfmFNArchive)
};

// An empty std::function is skipped instead of being called.
void call(const std::function<void()> &event)
{
    if (event)
        event();
}

} // namespace

QString PercentText(int64_t part, int64_t whole)
{
    // Rounded down: 100% only once every step is done, however many steps there are.
    const int64_t percent = whole > 0 ? std::clamp<int64_t>(part, 0, whole) * 100 / whole : 0;
    return QStringLiteral("%1%").arg(percent);
}

// ---------------------------------------------------------------------------------------------------------

TFNArchiveReader::TFNArchiveReader(TDriver &driver, TProgressEvents events)
    : FDriver(driver), FEvents(std::move(events))
{
}

QString TFNArchiveReader::ProposedFileName(int32_t first, int32_t last)
{
    // The serial number is read only after FNGetStatus succeeds, and Check raises on failure.
    TDriver::Check(FDriver.FNGetStatus());
    return FNArchiveFileName(FDriver.get_SerialNumber(), first, last);
}

bool TFNArchiveReader::Read(int32_t first, int32_t last, const std::function<void()> &started)
{
    // The result is false only when a stop is requested between documents. Driver failures raise
    // through Check instead.
    if (last < first)
        throw Exception(ArchiveExportTexts::tr("Номер последнего документа не может быть меньше номера первого документа"));
    // The count is taken in 64 bits so that last - first + 1 cannot overflow. For example, first 1
    // and last 10 give total 10 and FSteps 11.
    const int64_t total = int64_t(last) - first + 1;
    FSteps = total + 1;
    if (FEvents.setPosition)
        FEvents.setPosition(0, PercentText(0, 1));
    if (FEvents.setMaximum)
        FEvents.setMaximum(static_cast<int>(FSteps));
    // The register is reset and the archive read begun before started is called, so started runs
    // only once reading can proceed.
    TDriver::Check(FDriver.ResetECR());
    TDriver::Check(FDriver.FNBeginReadArchive());
    call(started);
    // A 64-bit counter lets the loop end even when last is INT32_MAX.
    for (int64_t number = first; number <= last; ++number) {
        if (FEvents.stopRequested && FEvents.stopRequested())
            return false;
        FDriver.put_DocumentNumber(static_cast<int32_t>(number));
        TDriver::Check(FDriver.FNReadArchiveItem());
        const int64_t done = number - first + 1;
        if (FEvents.setPosition)
            FEvents.setPosition(static_cast<int>(done), PercentText(done, FSteps));
        call(FEvents.processEvents);
    }
    return true;
}

void TFNArchiveReader::Save(const QString &chosenName, int filterIndex, bool markingOnly)
{
    // Name, archive type and marking flag are all set before FNSaveArchive, which uses them. The
    // bar is filled only after the save succeeds.
    FDriver.put_FileName(FNArchiveFileNameForFilter(chosenName, filterIndex));
    FDriver.put_FNArchiveType(FNArchiveTypeForFilter(filterIndex));
    FDriver.put_MarkingOnly(markingOnly);
    TDriver::Check(FDriver.FNSaveArchive());
    if (FEvents.setPosition)
        FEvents.setPosition(static_cast<int>(FSteps), PercentText(FSteps, FSteps));
}

// ---------------------------------------------------------------------------------------------------------

TNotificationArchiveHeader ReadNotificationArchiveHeader(TDriver &driver)
{
    constexpr int32_t ModelWithOwnFFDField = 19;
    constexpr int32_t ModelType2WithoutFFDCode = 37;
    TNotificationArchiveHeader header;
    header.FNSerial = driver.ReadTableStr(DeviceTable::FiscalStorage, 1, 4);
    const int32_t model = driver.GetModelID();
    int32_t ffd = 0;
    // The model decides where the FFD code is stored. Model 19 reads Parameters field 4, other
    // type-2 models except 37 read Parameters field 29, and every other model reads Regional field
    // 17.
    if (model == ModelWithOwnFFDField)
        ffd = driver.ReadTableInt(DeviceTable::Parameters, 1, 4);
    else if (driver.IsModelType2() && model != ModelType2WithoutFFDCode)
        ffd = driver.ReadTableInt(DeviceTable::Parameters, 1, 29);
    else
        ffd = driver.ReadTableInt(DeviceTable::Regional, 1, 17);
    // Only the low byte of the table value is kept as the FFD version.
    header.FFDVersion = static_cast<uint32_t>(ffd) & 0xFF;
    header.RNM = driver.ReadTableStr(DeviceTable::FiscalStorage, 1, 3);
    header.ProgName = QStringLiteral("ZV-DADEVIZ: Tavrix ") + GetFileVersionInfoStr();
    return header;
}

TNotificationExport::TNotificationExport(TDriver &driver, TProgressEvents events)
    : FDriver(driver), FEvents(std::move(events))
{
}

void TNotificationExport::Step()
{
    // The percent text stays empty while FMaximum is 0, so no division happens.
    ++FPosition;
    if (FEvents.setPosition)
        FEvents.setPosition(FPosition, FMaximum > 0 ? PercentText(FPosition, FMaximum) : QString());
}

void TNotificationExport::CheckStop() const
{
    if (FEvents.stopRequested && FEvents.stopRequested())
        throw Exception(ArchiveExportTexts::tr("Прервано пользователем"));
}

bool ReadWholeNotification(TDriver &driver, int32_t &number, QByteArray &data)
{
    TNotificationBlockReader reader;
    // Every accepted block adds a byte at least, so a notification the archive can hold ends within this.
    for (qsizetype blocks = 0; blocks <= MaxNotificationSize; ++blocks) {
        const int32_t result = driver.FNReadNotificationBlock();
        // The end-of-data result is tested before Check, so it ends the read quietly instead of
        // raising.
        if (result == ResultNoMoreData)
            return false;
        TDriver::Check(result);
        // toLatin1 turns the block's one-character-per-byte text back into its bytes.
        const auto state = reader.AddBlock(driver.get_DataOffset(), driver.get_NotificationSize(),
                                           driver.get_NotificationNumber(), driver.get_DataBlock().toLatin1());
        if (state == TNotificationBlockReader::TState::Failed)
            return false;
        if (state == TNotificationBlockReader::TState::Complete) {
            number = reader.Number();
            data = reader.Data();
            return true;
        }
    }
    return false;
}

bool TNotificationExport::ReadOne(int32_t &number, QByteArray &data)
{
    return ReadWholeNotification(FDriver, number, data);
}

qsizetype TNotificationExport::Read(TFNNotificationArchive &archive, int32_t first, int32_t count, bool all)
{
    FPosition = 0;
    // The position is reset before FNBeginReadNotifications. The maximum is twice the selection
    // count, capped at INT32_MAX, to cover reads and confirmations.
    if (FEvents.setPosition)
        FEvents.setPosition(0, PercentText(0, 1));
    TDriver::Check(FDriver.FNBeginReadNotifications());
    const int32_t fnFirst = FDriver.get_NotificationNumber();
    TNotificationSelection selection(first, count, all);
    // With all set, the selection starts from the FN's own notification count, otherwise from the
    // requested count.
    selection.Start(fnFirst, all ? FDriver.get_NotificationCount() : count);
    FMaximum = static_cast<int>(std::min<int64_t>(2 * int64_t(selection.Count()), INT32_MAX));
    if (FEvents.setMaximum)
        FEvents.setMaximum(FMaximum);

    // Skipped notifications lie between the FN's first and the first asked for; numbers only grow.
    const int64_t maxReads = int64_t(selection.Count()) + (all ? 0 : std::max<int64_t>(int64_t(first) - fnFirst, 0));
    qsizetype taken = 0;
    int64_t previousNumber = INT64_MIN;
    for (int64_t reads = 0; reads < maxReads && !selection.IsComplete(taken); ++reads) {
        int32_t number = 0;
        QByteArray data;
        // Reading stops at the end of data, at a failed notification, or at a number that does not
        // rise above the previous one.
        if (!ReadOne(number, data) || number <= previousNumber)
            break;
        previousNumber = number;
        if (selection.Accepts(number)) {
            archive.Add(number, std::move(data));
            ++taken;
            Step();
        }
        // A stop here raises, so Read returns its count only when reading ends by itself.
        CheckStop();
        call(FEvents.processEvents);
    }
    return taken;
}

void TNotificationExport::Confirm(const QList<TNotificationConfirmation> &confirmations)
{
    // Each confirmation sends its number and checksum and counts one step. A stop midway raises
    // and leaves the rest unconfirmed.
    for (const TNotificationConfirmation &confirmation : confirmations) {
        FDriver.put_NotificationNumber(confirmation.Number);
        FDriver.put_CheckSum(confirmation.CheckSum);
        TDriver::Check(FDriver.FNConfirmNotificationRead());
        Step();
        CheckStop();
        call(FEvents.processEvents);
    }
}

TNotificationExport::TOutcome TNotificationExport::Run(int32_t first, int32_t count, bool all,
                                                       const TChooseFile &chooseFile)
{
    const TNotificationArchiveHeader header = ReadNotificationArchiveHeader(FDriver);
    TFNNotificationArchive archive(header.ProgName, header.RNM, header.FNSerial, header.FFDVersion);
    Read(archive, first, count, all);
    // Nothing is saved or confirmed when no notification was kept, and the file chooser is not
    // shown.
    if (archive.Notifications().Count() == 0)
        return TOutcome::NothingRead;
    const QString fileName = chooseFile ? chooseFile(archive.DefaultFileName()) : QString();
    // A missing chooser or an empty name counts as cancelled, and nothing on the FN is confirmed
    // then.
    if (fileName.isEmpty())
        return TOutcome::Cancelled;
    // Confirmed notifications leave the FN, so they are confirmed only once the file is committed.
    const TNotificationArchiveResult saved = archive.SaveToFile(fileName);
    Confirm(saved.Confirmations);
    return TOutcome::Saved;
}
