#pragma once

#include "driver/emulator/StoreFileOwner.h"

#include <QString>

#include <optional>
#include <sys/types.h>

// The damage note: "<file>.damage-met" beside the register's file, written when a program meets damage that stops
// every call, so that every program learns of it (StoreFileLocks.h says who reads it and when). It names the damaged
// file by its identity, then holds the message of the damage.
namespace DamageNote {

struct Note
{
    QString message;
    QString fileName; // of the note itself, for the messages that name it
};

// Where the note of the register's file goes: beside the file itself, every symbolic link resolved.
QString fileName(const QString &databaseFile);

// Writes the note for the file, replacing whatever is in its place (a link there is replaced, not followed), with the
// register's file mode (0600); false, with a warning logged, when it cannot be written.
bool write(const QString &databaseFile, StoreFileIdentity file, const QString &message);

// The note that names the file; none when there is none, when it names another file, or when what is in its place is
// not a small regular file (a FIFO is never opened).
std::optional<Note> read(const QString &databaseFile, StoreFileIdentity file);

// Removes the note if it names the file.
void drop(const QString &databaseFile, StoreFileIdentity file);

// The words every message about noted damage ends with: where the note is and what it does.
QString describe(const QString &noteFile);

} // namespace DamageNote
