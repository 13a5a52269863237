/*
 * Keeps a small note beside the register's database file saying that damage was met in it. write
 * stores a first line naming the file by device and inode, then the message. read returns the
 * message only when that line matches the caller's identity, and drop removes the note only in
 * that case. Reading goes through readSmallFile, which checks the name with lstat, opens it
 * without following links or blocking, and checks the open descriptor again before reading.
 */
#include "DamageNote.h"

#include "driver/LogCategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A note holds one line and one message: anything larger is not one of ours.
constexpr qint64 NoteLimit = 64 * 1024;

QByteArray identityLine(StoreFileIdentity file)
{
    // Decimal device and inode joined by a colon: device 2049, inode 131 gives "2049:131".
    return QByteArray::number(quint64(file.device)) + ':' + QByteArray::number(quint64(file.inode));
}

bool smallRegularFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_size <= NoteLimit;
}

// The note's bytes, read only from a small regular file: a FIFO or a device in its place would hang or flood the start.
std::optional<QByteArray> readSmallFile(const QString &name)
{
    const QByteArray path = QFile::encodeName(name);
    struct stat named{};
    if (::lstat(path.constData(), &named) != 0 || !smallRegularFile(named))
        return std::nullopt;
    // O_NONBLOCK keeps a FIFO put in place after lstat from blocking the open; O_NOFOLLOW refuses
    // a link put there.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> contents;
    struct stat opened{};
    // Checked again on the descriptor, since the name may point elsewhere since lstat.
    if (::fstat(descriptor, &opened) == 0 && smallRegularFile(opened)) {
        // One byte past the limit: a file that grew after fstat fills it, and is then refused
        // below.
        QByteArray bytes(NoteLimit + 1, Qt::Uninitialized);
        qsizetype size = 0;
        while (size < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + size, size_t(bytes.size() - size));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            size += got;
        }
        bytes.truncate(size);
        if (size <= NoteLimit)
            contents = bytes;
    }
    ::close(descriptor);
    return contents;
}

} // namespace

namespace DamageNote {

QString fileName(const QString &databaseFile)
{
    return StoreFileOwner::realFile(databaseFile) + QStringLiteral(".damage-met");
}

bool write(const QString &databaseFile, StoreFileIdentity file, const QString &message)
{
    // Another user of a shared folder may have put a link in the note's place: it is replaced, never written through.
    StoreFileOwner::PrivateFileBeside note(fileName(databaseFile));
    // The message is cut so the identity line, at most 41 bytes, and its newline still fit under
    // NoteLimit.
    const QByteArray contents = identityLine(file) + '\n' + message.toUtf8().left(NoteLimit - 64);
    if (note.open() && note.write(contents) && note.commit())
        return true;
    qCWarning(lcStore, "Damage met in %s is not noted for the other programs and the next start: %s",
              qUtf8Printable(databaseFile), qUtf8Printable(note.errorString()));
    return false;
}

std::optional<Note> read(const QString &databaseFile, StoreFileIdentity file)
{
    const QString name = fileName(databaseFile);
    const std::optional<QByteArray> contents = readSmallFile(name);
    if (!contents)
        return std::nullopt;
    const qsizetype lineEnd = contents->indexOf('\n');
    // A note naming another file counts as no note at all.
    if (lineEnd < 0 || contents->left(lineEnd) != identityLine(file))
        return std::nullopt;
    return Note{QString::fromUtf8(contents->mid(lineEnd + 1)), name};
}

void drop(const QString &databaseFile, StoreFileIdentity file)
{
    if (const std::optional<Note> note = read(databaseFile, file))
        QFile::remove(note->fileName);
}

QString describe(const QString &noteFile)
{
    return QCoreApplication::translate("EmulatorStore",
                                       "Повреждение записано в файл «%1»: пока он есть, эмулятор проверяет базу данных "
                                       "при каждом запуске.")
        .arg(noteFile);
}

} // namespace DamageNote
