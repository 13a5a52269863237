#pragma once

#include <QFile>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <exception>
#include <mutex>

// Thread-safe writer of log lines to one file with size-based roll-over. Off until both a file name is
// set and Enabled is true; then the file is created with mode 0600 and passwords and tokens are masked.
// Line: "[dd.mm.yyyy hh:mm:ss.zzz] [thread] [LEVEL] text" CR LF, UTF-8.
class TLogFile final
{
public:
    TLogFile();
    ~TLogFile();
    TLogFile(const TLogFile &) = delete;
    TLogFile &operator=(const TLogFile &) = delete;

    bool Enabled() const;
    // A change closes the file.
    void SetEnabled(bool value);
    QString FileName() const;
    // A different name closes the file; the same name keeps it open.
    void SetFileName(const QString &value);
    // Size limit in MiB; 0 or less: no limit.
    int32_t MaxFileSize() const;
    void SetMaxFileSize(int32_t value);
    // Rolled-over files kept as F.1.log (newest) to F.N.log; 0 or less: the file just grows.
    int32_t MaxFileCount() const;
    void SetMaxFileCount(int32_t value);

    void Trace(const QString &text);
    void Info(const QString &text);
    void Error(const QString &text);
    void Debug(const QString &text);
    // The text, a blank and the exception's message.
    void Error(const QString &text, const std::exception &e);

    // The text followed by the values as "(v1, v2)"; texts quoted, null as NULL.
    void Trace(const QString &text, const QVariantList &values);
    void Info(const QString &text, const QVariantList &values);
    void Error(const QString &text, const QVariantList &values);
    void Debug(const QString &text, const QVariantList &values);
    void Debug(const QString &text, const QVariantList &values, const QVariant &result);
    void Debug(const QString &text, const QVariant &result);

private:
    void write(const char *levelTag, const QString &text);
    bool openFile();
    void closeFile();
    void rollOver();

    mutable std::recursive_mutex FLock;
    QFile FFile;
    QString FFileName;
    bool FEnabled = false;
    int32_t FMaxFileSize = 0;
    int32_t FMaxFileCount = 0;
};

// The program's one log, created on first use; off unless something enables it.
TLogFile &GlobalLogger();

// The message of an exception: the program's own text, or what() of any other.
QString ExceptionText(const std::exception &e);
// One value as the parameter overloads render it.
QString LogValueText(const QVariant &value);
// The line with the values of password, token, secret and authorization keys replaced by "***".
QString MaskSecrets(const QString &line);
