#pragma once

#include "core/norbix/Optional.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

// A reply of the processing service that does not hold what its record needs.
class ESbpReplyError final : public Exception
{
public:
    using Exception::Exception;
};

// A cash link that has no code in it.
class ECashLinkError final : public Exception
{
public:
    using Exception::Exception;
};

struct TValueRec
{
    QString name;
    QString value;
};
using TPairArray = QList<TValueRec>;
using TStringArray = QStringList;

// A request body: its keys in the order the service documents them, each with its JSON text.
class TSbpRequestJson final
{
public:
    void addString(const char *key, const QString &value);
    void addNumber(const char *key, uint64_t value);
    void addBoolean(const char *key, bool value);
    QByteArray toJson() const;
    // The same text with the values of secret keys (password, token) replaced, for the log.
    QByteArray toMaskedJson() const;

private:
    struct TMember
    {
        QString key;
        QByteArray json;
        bool secret = false;
    };
    QByteArray build(bool masked) const;
    QList<TMember> FMembers;
};

inline constexpr const char *SbpLoginProcessingName = "NSPK_SBP_Login";

struct TSbpAuthorize
{
    QString Login;
    QString Password;
    QString INN;
    TSbpRequestJson ToJson() const;
};

struct TSbpCreatePayData
{
    QString processingName;
    QString requestId;
    QString token;
    QString clientPaymentId;
    uint64_t amount = 0;
    QString paymentPurpose;
    QString qrcId;
    TSbpRequestJson ToJson() const;
};

struct TSbpGetPayStatus
{
    QString processingName;
    QString requestId;
    QString token;
    QString clientPaymentId;
    TSbpRequestJson ToJson() const;
};

struct TSbpCancel
{
    QString processingName;
    QString requestId;
    QString token;
    QString clientPaymentId;
    QString cancelClientPaymentId;
    TSbpRequestJson ToJson() const;
};

struct TSbpRefund
{
    QString processingName;
    QString requestId;
    QString token;
    QString serverPaymentId;
    QString refundPaymentClientId;
    uint64_t amountToRefund = 0;
    TSbpRequestJson ToJson() const;
};

struct TSbpCreateCashRegisterCode
{
    QString processingName;
    QString requestId;
    QString token;
    TSbpRequestJson ToJson() const;
};

// Each reply record reads its fields from the keys of the same name; a missing key or null leaves a field
// empty, a value of another type raises ESbpReplyError. FromJson raises it too for a body that is not
// one JSON object.
struct TSbpAuthorizeResp
{
    TOptional<QString> token;
    TOptional<QString> tokenExpirationDate;
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingResponse;
    bool IsTokenExpired() const { return false; }
    void FromJson(const QByteArray &body);
};

struct TSbpCreatePayDataResp
{
    TOptional<QString> responseId;
    TOptional<QString> requestId;
    TOptional<QString> payData;
    TOptional<QString> processingPaymentId;
    TOptional<QString> serverPaymentId;
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingResponse;
    void FromJson(const QByteArray &body);
};

struct TSbpCreateCashRegisterCodeResp
{
    TOptional<QString> responseId;
    TOptional<QString> requestId;
    TOptional<QString> payData;
    TOptional<QString> processingPaymentId;
    TOptional<QString> additionalProcessingPaymentId;
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingResponse;
    void FromJson(const QByteArray &body);
};

struct TSbpGetPayStatusResp
{
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingPaymentId;
    TOptional<QString> serverPaymentId;
    TOptional<int> status;
    TOptional<bool> isStatusFinal;
    TOptional<QString> processingResponse;
    TOptional<QString> payerId;
    TOptional<int> paymentType;
    TOptional<QString> amount;
    TOptional<TPairArray> additionalProcessingInfo;
    QString rawData;
    // Empty when the reply had no status.
    QString StatusDesc() const;
    void FromJson(const QByteArray &body);
};

struct TSbpCancelResp
{
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingResponse;
    TOptional<QString> processingCancelPaymentId;
    TOptional<int> status;
    void FromJson(const QByteArray &body);
};

struct TSbpRefundResp
{
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingResponse;
    TOptional<QString> processingRefundPaymentId;
    TOptional<int> status;
    TOptional<bool> isStatusFinal;
    TOptional<QString> additionalProcessingInfo;
    TOptional<QString> processingRefundStatusResponse;
    void FromJson(const QByteArray &body);
};

struct TSbpProcessingSetting
{
    TOptional<QString> name;
    TOptional<QString> description;
    TOptional<int> settingTypeEnum;
    TOptional<bool> isRequired;
    TOptional<TStringArray> options;
    QString SettingTypeAsString() const;
};
using TSbpProcessingSettingArray = QList<TSbpProcessingSetting>;

struct TSbpProcessingInfo
{
    TOptional<QString> processingId;
    TOptional<QString> name;
    TOptional<QString> description;
    TOptional<bool> useCreatePayData;
    TOptional<bool> usePay;
    TOptional<bool> useGetPayStatus;
    TOptional<bool> useCancel;
    TOptional<bool> useRefund;
    TOptional<bool> useCreateCashRegisterCode;
    TOptional<int> refundTimeoutSec;
    TOptional<QString> registrationInfo;
    TOptional<bool> isSBP;
    TOptional<TSbpProcessingSettingArray> settings;
};
using TSbpProcessingInfoArray = QList<TSbpProcessingInfo>;

struct TSbpGetProcessingInfos
{
    TOptional<int> errorCode;
    TOptional<QString> errorMessage;
    TOptional<QString> processingResponse;
    TOptional<TSbpProcessingInfoArray> processingInfos;
    void FromJson(const QByteArray &body);
};

// The text of a payment status: 1 "новый" ... 9 "в процессе возврата", any other "Неизвестный".
QString SbpPayStatusText(int status);
// The code of a cash link: the last path segment before any query.
QString ExtractCashLinkCode(const QString &link);
