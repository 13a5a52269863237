#pragma once

#include <QString>

#include <optional>

// A store that cannot be read is not reset in place: the damaged file is kept, with its -wal and -shm, beside a
// new one under a name that says so, so that nothing in it is lost and it can still be looked into.
namespace DamagedStore {

// The name the damaged file at path is kept under when it is set aside now: "<path>.damaged-<yyyyMMdd-HHmmss>",
// with a number added while that name, its -wal or its -shm is taken.
QString keptName(const QString &path);

// Moves the file at path, with its -wal and -shm, to keptName, then starts a new file at path that holds the
// driver settings the damaged one still gives (none when its settings cannot be read whole), with no damage
// marked. Throws Exception, with every file back where it was, when they cannot be moved.
void setAside(const QString &path, const QString &keptName);

// Damage met by a call, remembered beside the file ("<path>.damage-met") so that the next start asks about it
// without reading the whole file: the mark is a file of its own, never the damaged one, and it names the file
// it was written for by its device and inode, so a file put in its place since is not taken for the damaged one.
void markDamage(const QString &path, const QString &message);
// The message of the damage marked for the file now at path; none when none is, or the mark is of another file.
std::optional<QString> markedDamage(const QString &path);

} // namespace DamagedStore
