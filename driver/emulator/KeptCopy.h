#pragma once

#include <QString>

struct sqlite3;

// The byte copy of a damaged register file and its -wal that a reset keeps beside it (DamagedStore). Each part is
// written into a file without a name, private from its first byte, and named only once it is whole: the -wal first,
// the file last. So a process killed at any moment leaves a whole copy under the file's name or none at all.
namespace KeptCopy {

// Keeps a copy of the file the connection has open (its real name is file) and of its -wal under keptName, a name
// that is free with its -wal and -shm; the -shm is left out: it is SQLite's index of the -wal, rebuilt from it.
// Returns the name. Throws Exception naming the folder and why; nothing is left under the copy's names then.
QString keep(sqlite3 *connection, const QString &file, const QString &keptName);

// Removes a copy kept by keep().
void remove(const QString &keptName);

} // namespace KeptCopy
