/*
 * Calls the processing service's JSON API for authorization, QR pay data, payment status,
 * cancellation, refund and cash register codes. Each call builds a request from FProcessingName, a
 * request ID and the token kept from the last AuthorizeSbp; post sends it through the data sender,
 * throws ENorbixError on a status other than 200 or a nonzero errorCode, and returns the parsed
 * reply. Until an authorization succeeds, requests carry an empty token.
 */
#include "NorbixClient.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUrl>
#include <QUuid>

TNorbixClient::TNorbixClient(TDataSenderOptions options)
    : FLogger(QStringLiteral("TNorbixClient")), FSender(std::move(options))
{
}

QString TNorbixClient::GetBaseUrl() const
{
    return FBaseUrl.endsWith(QLatin1Char('/')) ? FBaseUrl : FBaseUrl + QLatin1Char('/');
}

QString TNorbixClient::Token() const
{
    // With no authorization result, or one without a token, requests send an empty token.
    return FAuthorizeResult.token.HasValue ? FAuthorizeResult.token.Value : QString();
}

QString TNorbixClient::url(const char *path) const
{
    const QString base = GetBaseUrl();
    // The default address is the scheme alone: the path must not become the host.
    if (QUrl(base).host().isEmpty())
        throw ESbpTransportError(QStringLiteral("The processing service address has no host: %1").arg(base));
    // The host check runs on every call, so an unset address fails before any request is made.
    return base + QLatin1String(path);
}

template <class TReply>
TReply TNorbixClient::post(const char *path, const TSbpRequestJson &json, const QString &statusName, bool crlf)
{
    const TSbpResponse response = FSender.Post(url(path), json);
    // Only 200 counts as success; any other status, 201 and 204 included, throws with the status,
    // reason phrase and raw body.
    if (response.statusCode != 200)
        throw ENorbixError(QStringLiteral("%1 error:%2, %3; %4")
                               .arg(statusName)
                               .arg(response.statusCode)
                               .arg(response.statusText, QString::fromUtf8(response.body)));
    TReply reply;
    reply.FromJson(response.body);
    // An absent errorCode, or an errorCode of 0, is success.
    if (reply.errorCode.HasValue && reply.errorCode.Value != 0)
        throw ENorbixError(QStringLiteral("%1 error: %2, %3%4")
                               .arg(statusName)
                               .arg(reply.errorCode.Value)
                               .arg(reply.errorMessage.GetValue(), crlf ? QStringLiteral("\r\n") : QString()));
    return reply;
}

void TNorbixClient::Authorize(const QString &, const QString &, const QString &login, const QString &password,
                              const QString &inn)
{
    // The first two arguments are ignored; only login, password and INN go into the request.
    AuthorizeSbp({login, password, inn});
}

void TNorbixClient::AuthorizeSbp(const TSbpAuthorize &request)
{
    FLogger.Debug(QStringLiteral("AuthorizeSbp"));
    // A failed authorization must leave no token of an earlier one.
    FAuthorizeResult = {};
    // The result is replaced only by a reply that passed both checks in post.
    FAuthorizeResult = post<TSbpAuthorizeResp>("api/v1/AuthorizeByLogin", request.ToJson(), QStringLiteral("Authorize"));
}

TSbpCreatePayDataResp TNorbixClient::CreatePayData(const QString &requestId, const QString &clientPaymentId,
                                                   uint64_t amount, const QString &cashLink)
{
    TSbpCreatePayData request{FProcessingName, requestId, Token(), clientPaymentId, amount, {}, {}};
    if (!cashLink.isEmpty())
        request.qrcId = ExtractCashLinkCode(cashLink);
    return post<TSbpCreatePayDataResp>("api/v1/CreatePayData", request.ToJson(), QStringLiteral("CreatePayData"));
}

TSbpGetPayStatusResp TNorbixClient::GetPayStatus(const QString &requestId, const QString &clientPaymentId)
{
    const TSbpGetPayStatus request{FProcessingName, requestId, Token(), clientPaymentId};
    return post<TSbpGetPayStatusResp>("api/v1/GetPayStatus", request.ToJson(), QStringLiteral("GetPayStatus"));
}

TSbpCancelResp TNorbixClient::Cancel(const QString &requestId, const QString &clientPaymentId,
                                     const QString &cancelClientPaymentId)
{
    FLogger.Debug(QStringLiteral("Cancel(requestId: %1; clientPaymentId: %2; cancelClientPaymentId: %3)")
                      .arg(requestId, clientPaymentId, cancelClientPaymentId));
    const TSbpCancel request{FProcessingName, requestId, Token(), clientPaymentId, cancelClientPaymentId};
    return post<TSbpCancelResp>("api/v1/Cancel", request.ToJson(), QStringLiteral("Cancel"), true);
}

TSbpRefundResp TNorbixClient::Refund(const QString &requestId, const QString &serverPaymentId,
                                     const QString &refundPaymentClientId, uint64_t amountToRefund)
{
    FLogger.Debug(QStringLiteral("Refund(requestId: %1; serverPaymentId: %2; refundPaymentClientId: %3; AmountToRefund: %4)")
                      .arg(requestId, serverPaymentId, refundPaymentClientId)
                      .arg(static_cast<qulonglong>(amountToRefund)));
    const TSbpRefund request{FProcessingName, requestId, Token(), serverPaymentId, refundPaymentClientId, amountToRefund};
    return post<TSbpRefundResp>("api/v1/Refund", request.ToJson(), QStringLiteral("Refund"), true);
}

TSbpCreateCashRegisterCodeResp TNorbixClient::CreateCashRegisterCode(const QString &requestId)
{
    FLogger.Debug(QStringLiteral("CreateCashRegisterCode(requestId: %1)").arg(requestId));
    const TSbpCreateCashRegisterCode request{FProcessingName, requestId, Token()};
    return post<TSbpCreateCashRegisterCodeResp>("api/v1/CreateCashRegisterCode", request.ToJson(),
                                                QStringLiteral("CreateCashRegisterCode"));
}

TSbpGetProcessingInfos TNorbixClient::GetProcessingInfos()
{
    TSbpGetProcessingInfos reply;
    // Does not go through post, so neither the HTTP status nor an errorCode is checked: whatever
    // body arrives is parsed as is.
    reply.FromJson(FSender.Get(url("api/v1/GetProcessingInfos")).body);
    return reply;
}

void TNorbixClient::TestRun(const QString &processingPaymentId)
{
    // The payment ID is percent-encoded into the query. The reply is discarded; only a transport
    // failure reaches the caller, as an exception.
    FSender.Get(url("nspk/test/run") + QStringLiteral("/?testNum=10001&userQR=")
                + QString::fromLatin1(QUrl::toPercentEncoding(processingPaymentId)));
}

QString TNorbixClient::CreateUniqueID()
{
    // Milliseconds are counted from local midnight of 2000-01-01.
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    const qint64 elapsed = epoch.msecsTo(QDateTime::currentDateTime());
    // A zero-padded three-digit random number from 000 to 998 (bounded excludes 999), then the
    // elapsed milliseconds padded to 13 digits. For example, 7 and 789004800000 give
    // "0070789004800000". IDs from the same millisecond differ only in the random prefix.
    return QStringLiteral("%1%2")
        .arg(QRandomGenerator::system()->bounded(999), 3, 10, QLatin1Char('0'))
        .arg(elapsed, 13, 10, QLatin1Char('0'));
}

QString TNorbixClient::CreateGUID()
{
    // Id128 gives 32 hex digits with no braces or hyphens, upper-cased here.
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}
