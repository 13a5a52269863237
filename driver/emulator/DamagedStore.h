#pragma once

#include "driver/emulator/StoreFileOwner.h"

#include <QString>

#include <optional>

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

// Resets the damaged register file at path in place: a factory register, with the driver settings the damaged file
// still gives whole (none when they cannot all be read), stamped with a revision that no program has cached, replaces
// it through SQLite's backup, while SQLite's write lock is held from before the copy of the file and its -wal is taken
// (under keptName, or the next free name) to after the factory pages are in. Drops the file's damage note and what this
// process knew of the damage. met is the damage the user was asked about: when the file carries another reset id,
// another program has reset it since, and nothing is written. Throws Exception, with the file as it was, when the copy
// cannot be kept (naming the folder and why) or the file cannot be written.
ResetResult resetInPlace(const QString &path, const QString &keptName, const MetDamage &met, QRandomGenerator &random);

} // namespace DamagedStore
