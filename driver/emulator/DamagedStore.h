#pragma once

#include <QString>

// A store that cannot be read is not reset in place: the damaged file is kept, with its -wal and -shm, beside a
// new one under a name that says so, so that nothing in it is lost and it can still be looked into.
namespace DamagedStore {

// The name the damaged file at path is kept under when it is set aside now: "<path>.damaged-<yyyyMMdd-HHmmss>",
// with a number added while that name, its -wal or its -shm is taken.
QString keptName(const QString &path);

// Moves the file at path, with its -wal and -shm, to keptName, then starts a new file at path that holds the
// driver settings the damaged one still gives (none when its settings cannot be read whole). Throws Exception,
// with every file back where it was, when they cannot be moved.
void setAside(const QString &path, const QString &keptName);

} // namespace DamagedStore
