#pragma once

#include "core/norbix/DataSender.h"
#include "core/norbix/SbpTypes.h"

#include <QString>

#include <cstdint>

// The processing service answered with an HTTP error or an error code of its own.
class ENorbixError final : public Exception
{
public:
    using Exception::Exception;
};

// One call of the payment-processing service per operation, synchronously on the caller's thread.
class TNorbixClient final
{
public:
    explicit TNorbixClient(TDataSenderOptions options = {});

    // The first two values are not used.
    void Authorize(const QString &unused1, const QString &unused2, const QString &login, const QString &password,
                   const QString &inn);
    void AuthorizeSbp(const TSbpAuthorize &request);
    TSbpCreatePayDataResp CreatePayData(const QString &requestId, const QString &clientPaymentId, uint64_t amount,
                                        const QString &cashLink);
    TSbpGetPayStatusResp GetPayStatus(const QString &requestId, const QString &clientPaymentId);
    TSbpCancelResp Cancel(const QString &requestId, const QString &clientPaymentId, const QString &cancelClientPaymentId);
    TSbpRefundResp Refund(const QString &requestId, const QString &serverPaymentId, const QString &refundPaymentClientId,
                          uint64_t amountToRefund);
    TSbpCreateCashRegisterCodeResp CreateCashRegisterCode(const QString &requestId);
    TSbpGetProcessingInfos GetProcessingInfos();
    void TestRun(const QString &processingPaymentId);

    const TSbpAuthorizeResp &AuthorizeResult() const { return FAuthorizeResult; }
    // The base address with "/" at its end.
    QString GetBaseUrl() const;
    void SetBaseUrl(const QString &url) { FBaseUrl = url; }
    QString Token() const;
    const QString &ProcessingName() const { return FProcessingName; }
    void SetProcessingName(const QString &name) { FProcessingName = name; }

    // 16 digits: three random ones, then the milliseconds since 1 January 2000, local time.
    static QString CreateUniqueID();
    // A new GUID as 32 upper-case hex digits.
    static QString CreateGUID();

private:
    // Posts to the path and parses the reply into TReply; the status name starts the error texts.
    template <class TReply>
    TReply post(const char *path, const TSbpRequestJson &json, const QString &statusName, bool crlf = false);
    QString url(const char *path) const;

    TLogger FLogger;
    TDataSender FSender;
    TSbpAuthorizeResp FAuthorizeResult;
    QString FBaseUrl = QStringLiteral("https://");
    QString FProcessingName = QLatin1String(SbpLoginProcessingName);
};
