/*
 * Makes throwaway TLS material and serves scripted HTTPS replies for the client tests.
 * TestCertificates runs the openssl command line three times in a temporary folder to make a
 * certificate authority, a server key and a server certificate signed by it. It loads the results
 * and records any failure in `error` instead of throwing. TestHttpsServer puts that certificate
 * and key on a QSslServer bound to a free local port. For each connection it collects bytes until
 * a complete request is present, records that request, and writes the current `reply` unless that
 * reply is silent.
 */
#include "TestHttpsServer.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>

TestCertificates::TestCertificates()
{
    const QString dir = FFolder.path() + QLatin1Char('/');
    QFile extensions(dir + QStringLiteral("server.ext"));
    // The extension marks the server certificate as not being an authority and names the IP
    // address 127.0.0.1. The tests connect by that address, so the certificate must cover it.
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n") < 0) {
        error = QStringLiteral("cannot write the extension file");
        return;
    }
    extensions.close();
    // P-256 EC keys, with -nodes so the key files are unencrypted and can be loaded without a
    // passphrase.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order is fixed: a self-signed authority, then a server key and signing request, then the
    // authority signs that request. `||` stops at the first failed step, and run() has already
    // stored its reason in `error`.
    if (!run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
             + QStringList{QStringLiteral("-keyout"), dir + QStringLiteral("ca.key"), QStringLiteral("-out"),
                           dir + QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=Test payment CA")})
        || !run(QStringList{QStringLiteral("req")} + ec
                + QStringList{QStringLiteral("-keyout"), dir + QStringLiteral("server.key"), QStringLiteral("-out"),
                              dir + QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")})
        || !run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), dir + QStringLiteral("server.csr"),
                 QStringLiteral("-CA"), dir + QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), dir + QStringLiteral("ca.key"),
                 QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), dir + QStringLiteral("server.pem"),
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), dir + QStringLiteral("server.ext")}))
        return;
    // An unreadable file yields empty bytes, which the null checks below turn into an error.
    const auto read = [&](const char *name) {
        QFile file(dir + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    caPem = read("ca.pem");
    server = QSslCertificate(read("server.pem"), QSsl::Pem);
    serverKey = QSslKey(read("server.key"), QSsl::Ec, QSsl::Pem);
    if (caPem.isEmpty() || server.isNull() || serverKey.isNull())
        error = QStringLiteral("openssl made no usable certificate");
}

bool TestCertificates::run(const QStringList &arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    // This fails if openssl cannot start, runs longer than 30 s, crashes or exits with a nonzero
    // code. The message names the subcommand and includes openssl's standard error output.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        error = QStringLiteral("openssl %1 failed: %2 %3")
                    .arg(arguments.first(), openssl.errorString(), QString::fromLocal8Bit(openssl.readAllStandardError()));
        return false;
    }
    return true;
}

TestHttpsServer::TestHttpsServer(const TestCertificates &certificates)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificates.server);
    tls.setPrivateKey(certificates.serverKey);
    // The server does not ask the client for a certificate; only the client checks the server's.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    FServer.setSslConfiguration(tls);
    connect(&FServer, &QSslServer::pendingConnectionAvailable, this, [this] {
        // Takes every waiting connection on each signal, so that no connection is left waiting
        // until the next signal.
        while (QTcpSocket *socket = FServer.nextPendingConnection())
            serve(static_cast<QSslSocket *>(socket));
    });
    // Port 0 lets the system pick a free port; baseUrl() reads back the port that was actually
    // bound.
    FServer.listen(QHostAddress::LocalHost, 0);
}

QString TestHttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(FServer.serverPort());
}

void TestHttpsServer::serve(QSslSocket *socket)
{
    // Parenting the socket to the server deletes it together with the server.
    socket->setParent(this);
    // Each connection has its own `buffer`, held in the mutable lambda, because a request can
    // arrive across several readyRead signals.
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer = QByteArray()]() mutable {
        buffer += socket->readAll();
        // Waits until the blank line that ends the headers has arrived.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray headers = buffer.left(headerEnd);
        qsizetype length = 0;
        for (const QByteArray &line : headers.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // The 4 skips the CRLFCRLF separator. Recording waits until the whole declared body has
        // arrived.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        // The request line "POST /path HTTP/1.1" is split on spaces. value() yields empty bytes if
        // a part is missing.
        const QList<QByteArray> requestLine = headers.left(headers.indexOf("\r\n")).split(' ');
        requests.append({requestLine.value(0), requestLine.value(1), headers, buffer.mid(headerEnd + 4, length)});
        buffer.clear();
        // A silent reply still records the request, but the client waits until its own timeout.
        if (reply.silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n"
                      + "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(reply.body.size())
                      + "\r\n\r\n" + reply.body);
    });
}
