#pragma once

#include <QString>

#include <cstdint>
#include <exception>

// The program's own error family. Its message is shown to the user at the edge of a handler.
class Exception : public std::exception
{
public:
    explicit Exception(QString message);

    const QString &message() const noexcept { return FMessage; }
    void setMessage(QString message);
    const char *what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

// Ends the running handler without a message (a non-zero driver result passed to Check).
class EAbort final : public Exception
{
public:
    EAbort();
};

// A text that does not convert to the number a field needs.
class EConvertError final : public Exception
{
public:
    using Exception::Exception;
};

// The control refused a property get or put, or an operation failed at the dispatch level.
class EDispatchError final : public Exception
{
public:
    EDispatchError(int32_t hresult, QString message);
    int32_t hresult() const noexcept { return FHResult; }

private:
    int32_t FHResult;
};

// Dispatch failure codes of the control interface.
namespace DispatchResult {
inline constexpr int32_t MemberNotFound = static_cast<int32_t>(0x80020003u);
inline constexpr int32_t TypeMismatch = static_cast<int32_t>(0x80020005u);
inline constexpr int32_t UnknownName = static_cast<int32_t>(0x80020006u);
inline constexpr int32_t SetNotSupported = static_cast<int32_t>(0x800A017Fu);
inline constexpr int32_t Fail = static_cast<int32_t>(0x80004005u);
}
