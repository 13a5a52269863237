#pragma once

#include "driver/emulator/StoreFileOwner.h"

#include <QString>

#include <optional>

class DeviceModel;
class EmulatorDatabase;
class QRandomGenerator;

// The reset of a register file found damaged. It is never renamed (StoreFileLocks.h): a byte copy of the file and its
// -wal is kept beside it, and a factory register is written over the file itself, so that every program that uses the
// path goes on in the same register.
namespace DamagedStore {

// The name a copy of the damaged file at path is kept under when it is reset now: "<file>.damaged-<yyyyMMdd-HHmmss>"
// beside the real file, with a number added while that name, its -wal or its -shm is taken.
QString keptName(const QString &path);

// What a program knew of the damage it met: the file it met it in (by the identity of the descriptor the process
// holds, zero when none was open) and the reset id of the state it met it in (none when it could not be read).
struct MetDamage
{
    StoreFileIdentity file;
    std::optional<QString> resetId;
};

// What a reset did to the file.
enum class ResetOutcome {
    Reset,        // the factory register is in the file; the copy of the damaged file is kept
    AlreadyReset, // the file no longer holds the damage that was met (another program reset it): nothing was written
};
struct ResetResult
{
    ResetOutcome outcome = ResetOutcome::AlreadyReset;
    QString keptCopy; // for ResetOutcome::Reset
};

// Reads what every call reads beyond the state the model loaded, inside the caller's transaction: the first document
// waiting for the OFD, and SQLite's quick check of the file. Throws EStoredRecordError with the damage found.
void readWhatCallsNeed(EmulatorDatabase &database, const DeviceModel &model);

// What a start checks of a register file noted damaged, on the file at path (which must be there) as it is now: the
// state loads as the device model loads it, the first document waiting for the OFD reads and SQLite's quick check
// passes. The message of the damage found; none when the file reads whole. Reads only.
std::optional<QString> damageIn(const QString &path);

// Resets the damaged register file at path in place: a factory register, with the driver settings the damaged file
// still gives whole (none when they cannot all be read), stamped with a revision that no program has cached, replaces
// it through SQLite's backup. SQLite's write lock is held from before anything is looked at or copied to after the
// factory pages are in; under it the file is written only when it is the one the damage was met in (met.file, when
// known), has one name, and still holds damage (damageIn) with no other reset's id than met.resetId. Otherwise it
// returns AlreadyReset when the file reads whole or another program has reset it, and throws Exception naming the file
// when another file took its name or it has more names; nothing is written either way. The copy of the file and its
// -wal is kept first (KeptCopy, under keptName or the next free name); the factory pages are then folded back into the
// file itself, so that every program opens it, and the file's damage note is dropped. What this process knew of the
// damage is forgotten in either outcome.
// Throws Exception, with the file's data as it was and no copy left, when the copy cannot be kept (naming the folder
// and why) or the factory pages cannot be written; and, once the file is reset, when a reader of another program keeps
// the pages from the file while its own header cannot be read (saying so and where the copy is).
ResetResult resetInPlace(const QString &path, const QString &keptName, const MetDamage &met, QRandomGenerator &random);

} // namespace DamagedStore
