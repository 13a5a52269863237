/*
 * Sends HTTPS GET and POST requests to the processing service and blocks until each one ends.
 * request validates the address and builds a peer-verified TLS request; Get and Post log and
 * dispatch through one QNetworkAccessManager; execute waits in a local event loop until the reply
 * finishes, times out or exceeds the body cap. A missing HTTP reply throws ESbpTransportError,
 * while any HTTP status, error statuses included, comes back as a TSbpResponse. Logged request and
 * reply bodies have secret fields masked.
 */
#include "DataSender.h"

#include "core/norbix/SbpTypes.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// The reply as the log shows it: a token the service hands out is not written there.
QByteArray maskedReply(const QByteArray &body)
{
    // A body that is not JSON, or is a JSON array, is logged unchanged. Only top-level keys are
    // looked at.
    QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return body;
    QJsonObject json = document.object();
    bool masked = false;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key().compare(QLatin1String("token"), Qt::CaseInsensitive) == 0
            || it.key().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) {
            it.value() = QStringLiteral("***");
            masked = true;
        }
    }
    // The body is re-serialized only when something was masked, so an unmasked reply is logged
    // byte for byte.
    return masked ? QJsonDocument(json).toJson(QJsonDocument::Compact) : body;
}

} // namespace

TDataSender::TDataSender(TDataSenderOptions options)
    : FLogger(QStringLiteral("TDataSender")), FOptions(std::move(options)),
      FClient(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are followed, except one from https to http.
    FClient->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TDataSender::~TDataSender() = default;

QNetworkRequest TDataSender::request(const QString &url) const
{
    const QUrl address(url);
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || address.host().isEmpty())
        throw ESbpTransportError(QStringLiteral("The processing service address must be https with a host: %1").arg(url));
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QLatin1String(UserAgent));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Extra authorities are added to the system's defaults, not put in their place.
    if (!FOptions.caCertificatesPem.isEmpty())
        tls.addCaCertificates(QSslCertificate::fromData(FOptions.caCertificatesPem, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    return request;
}

TSbpResponse TDataSender::Get(const QString &url)
{
    FLogger.Debug(QStringLiteral("GET: ") + url);
    const QNetworkRequest req = request(url);
    return execute(url, FClient->get(req));
}

TSbpResponse TDataSender::Post(const QString &url, const TSbpRequestJson &json)
{
    FLogger.Debug(QStringLiteral("POST: ") + url);
    FLogger.Debug(QStringLiteral("POST: ") + QString::fromUtf8(json.toMaskedJson()));
    QNetworkRequest req = request(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return execute(url, FClient->post(req, json.toJson()));
}

TSbpResponse TDataSender::execute(const QString &url, QNetworkReply *reply)
{
    // Taking ownership deletes the reply on every exit from this method, the throws included.
    const std::unique_ptr<QNetworkReply> owned(reply);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    // Called both with the advertised Content-Length when headers arrive and with the received
    // byte count during download. A missing Content-Length converts to 0 and passes, so the
    // download count is the check that applies then.
    const auto overCap = [&](qint64 size) {
        if (size <= FOptions.maxBodyBytes)
            return;
        tooLarge = true;
        reply->abort();
    };
    // The loop is the context object of each connection, so these lambdas, which capture locals by
    // reference, are disconnected when the loop is destroyed at return.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop,
                     [&] { overCap(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) { overCap(received); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(FOptions.timeoutMs);
    // A reply that has already finished would never emit finished to the new connection, and exec
    // would wait until the timer fired and wrongly report a timeout.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Timeout and size are checked before the status, because abort ends the reply with an error
    // and may leave it with no HTTP status.
    if (timedOut)
        throw ESbpTransportError(QStringLiteral("No reply from %1 within %2 ms").arg(url).arg(FOptions.timeoutMs));
    if (tooLarge)
        throw ESbpTransportError(QStringLiteral("The reply from %1 is larger than %2 bytes").arg(url).arg(FOptions.maxBodyBytes));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP reply arrived, for example a refused connection or a failed TLS
    // handshake. The reply's error text is reported instead.
    if (!status.isValid())
        throw ESbpTransportError(QStringLiteral("%1: %2").arg(url, reply->errorString()));

    TSbpResponse response;
    response.statusCode = status.toInt();
    response.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // The body is read whatever the status; judging non-2xx replies is left to the caller.
    response.body = reply->readAll();
    FLogger.Debug(QStringLiteral("Resp status code: %1").arg(response.statusCode));
    FLogger.Debug(QStringLiteral("Resp status text: ") + response.statusText);
    FLogger.Debug(QStringLiteral("Resp JSON: ") + QString::fromUtf8(maskedReply(response.body)));
    return response;
}
