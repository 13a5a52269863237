#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

// A certificate authority and a server certificate for 127.0.0.1 that it signed, made with openssl.
class TestCertificates final
{
public:
    TestCertificates();
    // Empty when openssl failed; `error` then says why.
    QByteArray caPem;
    QSslCertificate server;
    QSslKey serverKey;
    QString error;

private:
    bool run(const QStringList &arguments);
    QTemporaryDir FFolder;
};

// An HTTPS server on 127.0.0.1 for one test: it answers every request with the scripted reply and keeps
// what it was sent. It runs on the test's thread, served by the client's own wait for its reply.
class TestHttpsServer final : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        bool silent = false; // read the request, never answer
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray headers;
        QByteArray body;
    };

    explicit TestHttpsServer(const TestCertificates &certificates);
    QString baseUrl() const;

    Reply reply;
    QList<Request> requests;

private:
    void serve(QSslSocket *socket);

    QSslServer FServer;
};
