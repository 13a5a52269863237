#pragma once

#include <QString>

#include <sys/types.h>

struct sqlite3;

// The file a process has open, by its device and inode as read from a descriptor of it: the name may since lead to
// another file.
struct StoreFileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const StoreFileIdentity &) const = default;
};

// Whose the file at the register's path is, read before anything is written to it or beside it: another program's
// file handed to the register (a mistyped path is enough) must come out as it went in, and so must its journals.
//
// A file is the register's by its owner stamp (SQLite's application_id, written into every file the register claims),
// by holding nothing (an empty file, or a database without a row, with no journal beside it that holds data), or by the
// state tables every earlier release wrote, in their shapes. Everything else is another program's.
namespace StoreFileOwner {

// The owner stamp of every file this program claims: "ZELR" as SQLite's application_id.
constexpr int Stamp = 0x5A454C52;

// Throws Exception, naming the path, when what is there is no single regular file: a loop of symbolic links, a folder
// or a device, or a file known under two names (the rules of a shared file are in StoreFileLocks.h).
void checkPlace(const QString &path);

// Throws Exception, naming the file and why, when this process may not write the existing file at the path: its mode
// bits say it is read-only (they decide for root too, whom they do not stop), or the system refuses this process's
// effective ids the writing (another user's file, a read-only mount). Looked at before SQLite opens the file, which
// would otherwise leave a -wal and -shm beside a file it then cannot write.
void checkWritable(const QString &path);

// Throws Exception, naming the journal and why, when a name SQLite opens beside the database (its -wal, -shm or
// -journal) holds anything but a regular file this process may read and write: SQLite would wait for ever on a FIFO,
// write through a symbolic link to wherever it leads, and fail on a folder or a device with words that name nothing.
// Looked at before SQLite opens the database, at every connection.
void checkCompanionsBeside(const QString &databaseFile);

// Sets a connection to the register's file to treat the file as data: SQLite's defensive mode on and its trust of the
// schema off, so that what a file carries in its schema cannot rewrite it or run the program's own functions. The
// objects themselves are refused by recognise(). Every connection to a register file takes it before its first
// statement. False when SQLite refuses either setting.
bool treatAsData(sqlite3 *db);

// A file written beside the register's under a private name of its own (made with O_EXCL and O_NOFOLLOW, mode 0600)
// and renamed over its name once whole: whatever is in its place, a symbolic link planted there included, is replaced,
// never followed or opened. Nothing is left under either name when it is not committed.
class PrivateFileBeside final
{
public:
    explicit PrivateFileBeside(QString fileName);
    ~PrivateFileBeside();
    PrivateFileBeside(const PrivateFileBeside &) = delete;
    PrivateFileBeside &operator=(const PrivateFileBeside &) = delete;

    bool open();
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Puts the file under its name; false, with the file gone, when it cannot.
    bool commit();
    // Why the last step failed.
    const QString &errorString() const { return FError; }

private:
    bool fail(int error);
    void discard();

    const QString FFileName;
    QByteArray FTemporary;
    int FDescriptor = -1;
    QString FError;
};

// The journals SQLite keeps beside a database, named after its full name with every link resolved; a size of -1 for
// one that is not there.
struct Companions
{
    qint64 wal = -1;
    qint64 journal = -1;
    bool sharedMemory = false;

    bool walHoldsData() const { return wal > 0; }
    bool journalHoldsData() const { return journal > 0; }
};
Companions companionsOf(const QString &databaseFile);

// What the first 100 bytes of a database file say, read as they are on disk.
struct Header
{
    qint64 size = 0;      // of the whole file
    bool sqlite = false;  // begins with SQLite's 16-byte header text
    bool walMode = false; // SQLite's read and write versions are both 2
    qint64 stamp = 0;     // application_id
    qint64 layout = 0;    // user_version
};
// Reads the header through a connection that has run no statement yet, on SQLite's own descriptor of the file: one of
// ours, closed again, would drop the locks every connection of this process holds on it.
Header readHeader(sqlite3 *db);

// Throws Exception, naming the file and why, when its header and the journals beside it already say that the file is
// not the register's, or that SQLite's first read would change it or them: no database, a journal with data beside a
// file that holds none, another program's stamp, the unfinished transaction of a file without the stamp.
void checkBeforeReading(const QString &path, const Header &header, const Companions &companions);
// The same for a path with no file at all, before the register makes one there.
void checkBeforeMaking(const QString &path, const Companions &companions);

// Whether the open file is the register's, as above: by its stamp, by holding nothing, or by the tables every release
// wrote. Throws Exception, naming the file and why, for any other database and for an unstamped one SQLite cannot
// read; EStoredFileError when SQLite cannot read a stamped one (by its header on disk). Reads only.
enum class Ownership { Stamped, Unstamped, Empty };
Ownership recognise(sqlite3 *db, const QString &path, const Header &header);

// Throws Exception when the file a connection opened does not carry the stamp: another file took the name since the
// register first opened it.
void checkStamped(sqlite3 *db, const QString &path);

// The file at the path now, for telling whether another took its name; a device and inode of 0 when there is none.
StoreFileIdentity identityOf(const QString &path);
// The file itself, every symbolic link on the way followed, also when the last one points to no file: SQLite keeps
// the -wal beside it, and the register keeps a copy of a damaged file and its damage note there too.
QString realFile(const QString &path);

} // namespace StoreFileOwner
