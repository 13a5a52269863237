#include "KeptCopy.h"

#include "driver/Exceptions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString WalSuffix = QStringLiteral("-wal");

Exception notKept(const QString &keptName, const QString &reason)
{
    const QFileInfo kept(keptName);
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Копия повреждённой базы данных эмулятора ККТ не сохранена в папке "
                                                 "«%1» (%2): %3. Файл базы данных не изменён, эмулятор работает с ним, "
                                                 "как до сброса.")
                         .arg(kept.absolutePath(), kept.fileName(), reason));
}

QString unreadable()
{
    return QCoreApplication::translate("EmulatorStore", "файл не читается");
}

// The tests of a reset killed part way stop the process here: ZELFA_TEST_KILL_RESET_AT names the point.
void killPointForTests(const char *point)
{
    static const QByteArray chosen = qgetenv("ZELFA_TEST_KILL_RESET_AT");
    if (!chosen.isEmpty() && chosen == point)
        std::raise(SIGKILL);
}

// A part of the copy being written: a file without a name in the copy's folder, private from its first byte, named
// once it is whole. Where the file system makes no file without a name, a hidden one stands in, made without following
// any link, and is removed unless it was named.
class PartOfCopy final
{
public:
    explicit PartOfCopy(const QString &keptName)
        : FKeptName(keptName)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(keptName).absolutePath());
        FDescriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (FDescriptor >= 0)
            return;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw notKept(keptName, qt_error_string(errno));
        const QFileInfo kept(keptName);
        FHiddenName = kept.absolutePath() + QStringLiteral("/.") + kept.fileName() + QStringLiteral(".partial");
        FDescriptor = ::open(QFile::encodeName(FHiddenName).constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (FDescriptor < 0) {
            const int error = errno;
            FHiddenName.clear();
            throw notKept(keptName, qt_error_string(error));
        }
    }
    ~PartOfCopy()
    {
        ::close(FDescriptor);
        if (!FHiddenName.isEmpty())
            ::unlink(QFile::encodeName(FHiddenName).constData());
    }
    PartOfCopy(const PartOfCopy &) = delete;
    PartOfCopy &operator=(const PartOfCopy &) = delete;

    void write(const char *bytes, qint64 size)
    {
        while (size > 0) {
            const ssize_t written = ::write(FDescriptor, bytes, size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw notKept(FKeptName, qt_error_string(written < 0 ? errno : ENOSPC));
            bytes += written;
            size -= written;
        }
    }

    // Gives it its name, once its bytes are on the disk; a name already taken is left as it is.
    void name(const QString &name)
    {
        if (::fsync(FDescriptor) != 0)
            throw notKept(FKeptName, qt_error_string(errno));
        const QByteArray target = QFile::encodeName(name);
        int result = 0;
        if (FHiddenName.isEmpty()) {
            result = ::linkat(FDescriptor, "", AT_FDCWD, target.constData(), AT_EMPTY_PATH);
            if (result != 0 && errno != EEXIST) {
                const QByteArray self = "/proc/self/fd/" + QByteArray::number(FDescriptor);
                result = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW);
            }
        } else {
            result = ::link(QFile::encodeName(FHiddenName).constData(), target.constData());
        }
        if (result != 0)
            throw notKept(FKeptName, qt_error_string(errno));
    }

private:
    QString FKeptName;
    int FDescriptor = -1;
    QString FHiddenName; // empty for a file without a name
};

using ReadPiece = std::function<bool(char *buffer, int amount, qint64 offset)>;

// Reads `size` bytes in pieces into the part.
void copyInto(PartOfCopy &part, qint64 size, const ReadPiece &read, const QString &keptName)
{
    constexpr qint64 Piece = 1 << 20;
    QByteArray buffer(int(std::min(Piece, std::max<qint64>(size, 1))), Qt::Uninitialized);
    for (qint64 offset = 0; offset < size; offset += Piece) {
        const int amount = int(std::min(Piece, size - offset));
        if (!read(buffer.data(), amount, offset))
            throw notKept(keptName, unreadable());
        part.write(buffer.constData(), amount);
    }
}

// Copies a file SQLite has open through its own handle: no descriptor of it is opened or closed here.
void copyThroughSqlite(sqlite3_file *file, PartOfCopy &part, const QString &keptName)
{
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw notKept(keptName, unreadable());
    copyInto(part, size, [file](char *buffer, int amount, qint64 offset) {
        return file->pMethods->xRead(file, buffer, amount, offset) == SQLITE_OK;
    }, keptName);
}

// The -wal read by its name, where SQLite has not opened it: SQLite locks no byte of it, so its descriptor may close.
// A link in its place is not followed and a FIFO is not waited on: only a regular file is copied.
void copyByName(const QString &file, PartOfCopy &part, const QString &keptName)
{
    const int descriptor =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        throw notKept(keptName, qt_error_string(errno));
    struct stat status{};
    const bool sized = ::fstat(descriptor, &status) == 0;
    try {
        if (!sized)
            throw notKept(keptName, qt_error_string(errno));
        if (!S_ISREG(status.st_mode))
            throw notKept(keptName, QCoreApplication::translate("EmulatorStore", "«%1» не обычный файл").arg(file));
        copyInto(part, status.st_size, [descriptor](char *buffer, int amount, qint64 offset) {
            return ::pread(descriptor, buffer, size_t(amount), off_t(offset)) == amount;
        }, keptName);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    ::close(descriptor);
}

// Copies the -wal that goes with the database SQLite has open into a part; none when it holds nothing.
std::unique_ptr<PartOfCopy> copyOfJournal(sqlite3 *connection, sqlite3_file *database, const QString &file,
                                        const QString &keptName)
{
    // Bytes 18 and 19 of the header say WAL mode: then the journal SQLite has open is the -wal.
    char header[20] = {};
    const bool walMode = database->pMethods->xRead(database, header, sizeof header, 0) == SQLITE_OK && header[18] == 2
                         && header[19] == 2;
    sqlite3_file *wal = nullptr;
    if (walMode && sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK && wal
        && wal->pMethods) {
        sqlite3_int64 walSize = 0;
        if (wal->pMethods->xFileSize(wal, &walSize) == SQLITE_OK && walSize == 0)
            return nullptr;
        auto part = std::make_unique<PartOfCopy>(keptName);
        copyThroughSqlite(wal, *part, keptName);
        return part;
    }
    if (QFileInfo(file + WalSuffix).size() <= 0)
        return nullptr;
    auto part = std::make_unique<PartOfCopy>(keptName);
    copyByName(file + WalSuffix, *part, keptName);
    return part;
}

} // namespace

namespace KeptCopy {

QString keep(sqlite3 *connection, const QString &file, const QString &name)
{
    sqlite3_file *database = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &database) != SQLITE_OK || !database
        || !database->pMethods)
        throw notKept(name, QCoreApplication::translate("EmulatorStore", "файл не открыт"));
    PartOfCopy copy(name);
    copyThroughSqlite(database, copy, name);
    const std::unique_ptr<PartOfCopy> journal = copyOfJournal(connection, database, file, name);
    killPointForTests("copied");
    if (journal)
        journal->name(name + WalSuffix);
    killPointForTests("journal-named");
    try {
        copy.name(name);
    } catch (...) {
        QFile::remove(name + WalSuffix);
        throw;
    }
    return name;
}

void remove(const QString &keptName)
{
    // The file first: a -wal without it is no copy.
    QFile::remove(keptName);
    QFile::remove(keptName + WalSuffix);
}

} // namespace KeptCopy
