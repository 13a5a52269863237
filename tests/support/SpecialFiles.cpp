#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file stays after its socket is closed: opening it fails, but it is still a socket.
void bindSocketFile(const QString &path)
{
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path) << name.constData();
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

} // namespace

SpecialFiles::SpecialFiles()
    : FPipe(FFolder.filePath(QStringLiteral("pipe"))),
      FSocket(FFolder.filePath(QStringLiteral("socket")))
{
    EXPECT_EQ(::mkfifo(FPipe.toLocal8Bit().constData(), 0600), 0) << std::strerror(errno);
    bindSocketFile(FSocket);
}

std::vector<SpecialFiles::Path> SpecialFiles::all() const
{
    return {{"named pipe", FPipe}, {"device", QStringLiteral("/dev/null")}, {"socket", FSocket}};
}

PipeReaderRelease::PipeReaderRelease(const QString &pipe)
{
    FThread = std::thread([this, name = pipe.toLocal8Bit()] {
        std::unique_lock lock(FMutex);
        while (!FStop.wait_for(lock, std::chrono::milliseconds(20), [this] { return FStopping; })) {
            // Without a reader waiting this fails at once (ENXIO), so a loader that refuses the pipe is never freed.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                FFreed = true;
                ::close(fd);
            }
        }
    });
}

PipeReaderRelease::~PipeReaderRelease()
{
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FStop.notify_all();
    FThread.join();
}
