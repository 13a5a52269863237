#pragma once

#include <QString>

struct sqlite3;

// What makes a file the emulated register's own, read before anything is written to it: another program's
// database handed to the register (a mistyped path is enough) must come out as it went in.
namespace StoreFileMarks {

// SQLite's application_id of every file this program writes: "ZELR".
constexpr int ApplicationId = 0x5A454C52;

// Throws Exception, naming the file, when what is at the path is no single regular file: a folder or a device, or
// a file known under two names, which SQLite would give two journals.
void checkPlace(const QString &path);

// Whether the open file is the register's: it carries the mark, it is empty, or it is a file of an earlier release
// (no mark, the register's own tables in their shapes). Throws Exception, naming the file and why, for any other
// database; EStoredFileError when SQLite cannot read it. Reads only.
enum class Ownership { Marked, Unmarked };
Ownership recognise(sqlite3 *db, const QString &path);

// Throws Exception when the file a connection opened does not carry the mark: another file took the name since the
// register first opened it.
void checkMarked(sqlite3 *db, const QString &path);

} // namespace StoreFileMarks
