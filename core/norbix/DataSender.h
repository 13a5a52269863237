#pragma once

#include "core/untLogger.h"
#include "driver/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;
class TSbpRequestJson;

// The request did not get an HTTP reply: refused address, connection or TLS failure, timeout, oversized body.
class ESbpTransportError final : public Exception
{
public:
    using Exception::Exception;
};

struct TSbpResponse
{
    int statusCode = 0;
    QString statusText;
    QByteArray body;
};

struct TDataSenderOptions
{
    int timeoutMs = 30000;
    qint64 maxBodyBytes = 4 * 1024 * 1024;
    // PEM certificates of authorities trusted besides the system's own (a service with a private authority).
    QByteArray caCertificatesPem;
};

// Sends one HTTPS request at a time and waits for its reply. TLS errors are never ignored; only https
// addresses with a host are sent to.
class TDataSender final
{
public:
    explicit TDataSender(TDataSenderOptions options = {});
    ~TDataSender();
    TDataSender(const TDataSender &) = delete;
    TDataSender &operator=(const TDataSender &) = delete;

    static constexpr const char *UserAgent = "VELMAR-M CLIENT/1.0";

    TSbpResponse Get(const QString &url);
    TSbpResponse Post(const QString &url, const TSbpRequestJson &json);

private:
    QNetworkRequest request(const QString &url) const;
    TSbpResponse execute(const QString &url, QNetworkReply *reply);

    TLogger FLogger;
    TDataSenderOptions FOptions;
    std::unique_ptr<QNetworkAccessManager> FClient;
};
