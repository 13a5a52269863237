#pragma once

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

// Resets the damaged register file at path in place: a factory register, with the driver settings the damaged file
// still gives whole (none when they cannot all be read), stamped with a revision that no program has cached, replaces
// it through SQLite's backup, while SQLite's write lock is held from before the copy of the file and its -wal is taken
// (under keptName, or the next free name) to after the factory pages are in. Drops the file's damage note and what this
// process knew of the damage. resetId is the reset id of the damaged state that was met: when the file carries
// another one, another program has reset it since, and nothing is written. Returns the name of the kept copy, none
// when nothing was written. Throws Exception, with the file as it was, when the copy cannot be kept (naming the folder
// and why) or the file cannot be written.
std::optional<QString> resetInPlace(const QString &path, const QString &keptName,
                                    const std::optional<QString> &resetId, QRandomGenerator &random);

} // namespace DamagedStore
