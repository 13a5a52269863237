#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Paths that name no regular file, as a user may choose them: a named pipe without a writer, a device and
// a socket. The pipe and the socket live in a temporary folder of their own.
class SpecialFiles
{
public:
    struct Path
    {
        const char *kind;
        QString path;
    };

    SpecialFiles();
    QString namedPipe() const { return FPipe; }
    // The pipe, the device and the socket, for a table of cases.
    std::vector<Path> all() const;

private:
    QTemporaryDir FFolder;
    QString FPipe;
    QString FSocket;
};

// Frees a reader that opens a named pipe without a writer: it opens the pipe for writing and closes it, so
// the reader sees the end instead of waiting for ever. A test that would hang on a regression fails
// instead, by asking whether it had to.
class PipeReaderRelease
{
public:
    explicit PipeReaderRelease(const QString &pipe);
    ~PipeReaderRelease();
    PipeReaderRelease(const PipeReaderRelease &) = delete;
    PipeReaderRelease &operator=(const PipeReaderRelease &) = delete;

    bool freedAReader() const { return FFreed; }

private:
    std::mutex FMutex;
    std::condition_variable FStop;
    bool FStopping = false;
    std::atomic<bool> FFreed{false};
    std::thread FThread;
};
