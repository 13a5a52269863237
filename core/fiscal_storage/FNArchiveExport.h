#pragma once

#include "core/fiscal_storage/FNNotificationArchive.h"

#include <QString>

#include <cstdint>
#include <functional>

class TDriver;

// What a long read asks of its page between driver calls.
struct TProgressEvents
{
    std::function<void(int maximum)> setMaximum;
    // The position and the percent text for the label.
    std::function<void(int position, const QString &percent)> setPosition;
    // Lets the window handle pending input, so that "Прервать" can be pressed.
    std::function<void()> processEvents;
    std::function<bool()> stopRequested;
};

// "N%": the share of part in whole, rounded down, so that "100%" means every step done; "0%" for an empty whole.
QString PercentText(int64_t part, int64_t whole);

// Has the driver read a range of FN documents and write them as an archive file of its own.
class TFNArchiveReader final
{
public:
    TFNArchiveReader(TDriver &driver, TProgressEvents events);

    // FNGetStatus, then the proposed file name of the range.
    QString ProposedFileName(int32_t first, int32_t last);
    // Reads every document of the range; false when "Прервать" ended the reading (nothing is saved then).
    // `started` runs once the FN is ready to hand out documents. The progress counts the save as its last
    // step, so it is full only once the file is written.
    bool Read(int32_t first, int32_t last, const std::function<void()> &started);
    // The driver writes the file; the filter chosen in the dialog gives its suffix and type.
    void Save(const QString &chosenName, int filterIndex, bool markingOnly);

private:
    TDriver &FDriver;
    TProgressEvents FEvents;
    int64_t FSteps = 1;
};

// Reads one whole notification block by block from its start; false on result 8 or blocks that do not fit
// together. Any other error raises through Check.
bool ReadWholeNotification(TDriver &driver, int32_t &number, QByteArray &data);

// The data of the notification archive's header, read from the register's tables.
struct TNotificationArchiveHeader
{
    QString ProgName;
    QString RNM;
    QString FNSerial;
    uint32_t FFDVersion = 0;
};
TNotificationArchiveHeader ReadNotificationArchiveHeader(TDriver &driver);

// Reads sale notifications out of the FN, saves them and only then confirms them to the FN.
class TNotificationExport final
{
public:
    enum class TOutcome { NothingRead, Cancelled, Saved };
    // The file name to write, from the proposed one; empty when the user cancelled.
    using TChooseFile = std::function<QString(const QString &proposedName)>;

    TNotificationExport(TDriver &driver, TProgressEvents events);

    // Reads the notifications into the archive (their checks raise) and returns how many were taken.
    qsizetype Read(TFNNotificationArchive &archive, int32_t first, int32_t count, bool all);
    // Confirms each notification of a committed file; "Прервано пользователем" ends it.
    void Confirm(const QList<TNotificationConfirmation> &confirmations);
    // The whole export: header, reading, file, confirmations.
    TOutcome Run(int32_t first, int32_t count, bool all, const TChooseFile &chooseFile);

private:
    // One notification's blocks; false when the FN has no more or its answers did not fit together.
    bool ReadOne(int32_t &number, QByteArray &data);
    void Step();
    void CheckStop() const;

    TDriver &FDriver;
    TProgressEvents FEvents;
    int FPosition = 0;
    int FMaximum = 0;
};
