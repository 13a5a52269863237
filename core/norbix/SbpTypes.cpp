/*
 * Builds the JSON request bodies of the processing service and parses its replies into the reply
 * records. Requests go through TSbpRequestJson, which keeps each key with its already encoded JSON
 * text in the order added and joins them into one object; it can also mask the password and token
 * values for the log. Replies go through parseObject, which accepts only a body that is a single
 * JSON object. A TReplyReader then fills one TOptional per key: a missing key or null leaves the
 * field empty, and a value of the wrong type throws ESbpReplyError, which stops FromJson at that
 * field. The file also holds the translated texts of setting types and payment statuses, and the
 * extraction of a cash link's code.
 */
#include "SbpTypes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <limits>

EOptionalEmpty::EOptionalEmpty()
    : Exception(QStringLiteral("Optional value is Empty"))
{
}

namespace {

// Only supplies tr() with the translation context "SbpTypes"; it is never instantiated.
class SbpTexts final
{
    Q_DECLARE_TR_FUNCTIONS(SbpTypes)
};

// Encodes keys, request values, and numbers or Booleans met in string fields. For example, the
// string a"b becomes ["a\"b"] as an array, and stripping the first and last byte leaves "a\"b"
// with its quotes and escapes; the double 5 leaves 5.
QByteArray jsonText(const QJsonValue &value)
{
    // A lone value has no document of its own: write it as the only element of an array and unwrap it.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Marked noreturn, so callers need no return after it; the message names the key and the kind of
// value expected.
[[noreturn]] void wrongType(const QString &key, const char *expected)
{
    throw ESbpReplyError(QStringLiteral("Reply field \"%1\" is not %2").arg(key, QLatin1String(expected)));
}

// The parse error is checked first, because a failed parse gives a null document; a valid array or
// scalar at top level is then rejected as not an object.
QJsonObject parseObject(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw ESbpReplyError(QStringLiteral("Reply is not JSON: %1").arg(error.errorString()));
    if (!document.isObject())
        throw ESbpReplyError(QStringLiteral("Reply is not a JSON object"));
    return document.object();
}

// Reads the fields of one reply object; a missing key or null leaves the field empty.
class TReplyReader final
{
public:
    // Holds one reply object; each nested element gets a reader of its own.
    explicit TReplyReader(QJsonObject json)
        : FJson(std::move(json))
    {
    }

    // The field is emptied first so that a record read twice keeps no old value. Numbers and
    // Booleans are accepted as their JSON text: 12 gives "12" and true gives "true". Arrays and
    // objects throw.
    void read(const char *key, TOptional<QString> &field) const
    {
        field.SetEmpty();
        const QJsonValue value = present(key);
        if (value.isString())
            field.SetValue(value.toString());
        else if (value.isDouble() || value.isBool())
            field.SetValue(QString::fromUtf8(jsonText(value)));
        else if (!value.isUndefined())
            wrongType(QLatin1String(key), "a string");
    }

    void read(const char *key, TOptional<int> &field) const
    {
        field.SetEmpty();
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return;
        // A double must be whole and inside the int range: 3.0 gives 3, while 3.5 or 3e10 fall
        // through to the error.
        if (value.isDouble()) {
            const double number = value.toDouble();
            if (number == std::trunc(number) && number >= std::numeric_limits<int>::min()
                && number <= std::numeric_limits<int>::max()) {
                field.SetValue(static_cast<int>(number));
                return;
            }
        } else if (value.isString()) {
            // Strings are trimmed before parsing, so " 42 " gives 42, but "4x" or "" fails.
            bool ok = false;
            const int number = value.toString().trimmed().toInt(&ok);
            if (ok) {
                field.SetValue(number);
                return;
            }
        }
        // Reached by any present value that was not converted, including Booleans, arrays, objects
        // and rejected numbers or strings.
        wrongType(QLatin1String(key), "an integer");
    }

    // Accepts a JSON Boolean or the string true or false in any case ("TRUE" works); "1" or a
    // number throws.
    void read(const char *key, TOptional<bool> &field) const
    {
        field.SetEmpty();
        const QJsonValue value = present(key);
        if (value.isBool())
            field.SetValue(value.toBool());
        else if (value.isString() && value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            field.SetValue(true);
        else if (value.isString() && value.toString().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            field.SetValue(false);
        else if (!value.isUndefined())
            wrongType(QLatin1String(key), "a Boolean");
    }

    // Each element must be an object; its name and value are read as strings.
    void read(const char *key, TOptional<TPairArray> &field) const
    {
        field.SetEmpty();
        TPairArray pairs;
        for (const QJsonValue &element : array(key, field)) {
            const TReplyReader item(object(key, element));
            TOptional<QString> name;
            TOptional<QString> value;
            item.read("name", name);
            item.read("value", value);
            // An element without a name or value gives an empty text there.
            pairs.append({name.Value, value.Value});
        }
        // HasValue here only tells whether the key held an array, because array() set it. An empty
        // [] gives a present, empty list; a missing key leaves the field empty.
        if (field.HasValue)
            field.SetValue(pairs);
    }

    // Unlike a single string field, a number inside the array is not converted and throws.
    void read(const char *key, TOptional<TStringArray> &field) const
    {
        field.SetEmpty();
        TStringArray strings;
        for (const QJsonValue &element : array(key, field)) {
            if (!element.isString())
                wrongType(QLatin1String(key), "an array of strings");
            strings.append(element.toString());
        }
        if (field.HasValue)
            field.SetValue(strings);
    }

    // readRecord fills one default-constructed record from its element's own reader, as
    // readSetting and readProcessingInfo do; presence follows the same rule as the other arrays.
    template <class TRecord>
    void readRecords(const char *key, TOptional<QList<TRecord>> &field, void (*readRecord)(const TReplyReader &, TRecord &)) const
    {
        field.SetEmpty();
        QList<TRecord> records;
        for (const QJsonValue &element : array(key, field)) {
            TRecord record;
            readRecord(TReplyReader(object(key, element)), record);
            records.append(record);
        }
        if (field.HasValue)
            field.SetValue(records);
    }

private:
    // QJsonObject::value gives Undefined for a missing key; turning null into Undefined as well
    // lets every reader treat both alike.
    QJsonValue present(const char *key) const
    {
        const QJsonValue value = FJson.value(QLatin1String(key));
        return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
    }

    // The elements of an array field; marks the field as present (it is set after its elements are read).
    template <class TField>
    QJsonArray array(const char *key, TOptional<TField> &field) const
    {
        // A missing or null key returns an empty array without marking the field, so the caller's
        // loop runs zero times and the field stays empty.
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return {};
        if (!value.isArray())
            wrongType(QLatin1String(key), "an array");
        field.HasValue = true;
        return value.toArray();
    }

    // The error names the key of the whole array, not the element's position.
    static QJsonObject object(const char *key, const QJsonValue &element)
    {
        if (!element.isObject())
            wrongType(QLatin1String(key), "an array of objects");
        return element.toObject();
    }

    QJsonObject FJson;
};

void readSetting(const TReplyReader &r, TSbpProcessingSetting &s)
{
    r.read("name", s.name);
    r.read("description", s.description);
    r.read("settingTypeEnum", s.settingTypeEnum);
    r.read("isRequired", s.isRequired);
    r.read("options", s.options);
}

// The nested "settings" array is read element by element with readSetting.
void readProcessingInfo(const TReplyReader &r, TSbpProcessingInfo &p)
{
    r.read("processingId", p.processingId);
    r.read("name", p.name);
    r.read("description", p.description);
    r.read("useCreatePayData", p.useCreatePayData);
    r.read("usePay", p.usePay);
    r.read("useGetPayStatus", p.useGetPayStatus);
    r.read("useCancel", p.useCancel);
    r.read("useRefund", p.useRefund);
    r.read("useCreateCashRegisterCode", p.useCreateCashRegisterCode);
    r.read("refundTimeoutSec", p.refundTimeoutSec);
    r.read("registrationInfo", p.registrationInfo);
    r.read("isSBP", p.isSBP);
    r.readRecords("settings", p.settings, readSetting);
}

} // namespace

// The keys password and token are compared ignoring case, so "Password" from TSbpAuthorize is
// masked too. Duplicate keys are kept as added.
void TSbpRequestJson::addString(const char *key, const QString &value)
{
    const QString name = QLatin1String(key);
    const bool secret = name.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0
                        || name.compare(QLatin1String("token"), Qt::CaseInsensitive) == 0;
    FMembers.append({name, jsonText(value), secret});
}

void TSbpRequestJson::addNumber(const char *key, uint64_t value)
{
    // Written as digits: a double would lose amounts above 2^53.
    FMembers.append({QLatin1String(key), QByteArray::number(static_cast<qulonglong>(value)), false});
}

// Written as the bare literals true or false and never marked secret.
void TSbpRequestJson::addBoolean(const char *key, bool value)
{
    FMembers.append({QLatin1String(key), value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"), false});
}

QByteArray TSbpRequestJson::toJson() const
{
    return build(false);
}

QByteArray TSbpRequestJson::toMaskedJson() const
{
    return build(true);
}

// Keys are encoded with jsonText too, so they come out quoted. For example, processingName
// followed by Password gives {"processingName":"NSPK_SBP_Login","Password":"***"} when masked.
// With no members, the result is {}.
QByteArray TSbpRequestJson::build(bool masked) const
{
    QByteArray text = "{";
    for (const TMember &member : FMembers) {
        // The size passes 1 once anything follows the brace, so a comma goes before every member
        // but the first.
        if (text.size() > 1)
            text += ',';
        text += jsonText(member.key) + ':' + (masked && member.secret ? QByteArrayLiteral("\"***\"") : member.json);
    }
    return text + '}';
}

TSbpRequestJson TSbpAuthorize::ToJson() const
{
    TSbpRequestJson json;
    // The processing name is always the login constant; the record has no field for it.
    json.addString("processingName", QLatin1String(SbpLoginProcessingName));
    json.addString("Login", Login);
    json.addString("Password", Password);
    json.addString("INN", INN);
    return json;
}

TSbpRequestJson TSbpCreatePayData::ToJson() const
{
    TSbpRequestJson json;
    json.addString("processingName", processingName);
    json.addString("requestId", requestId);
    json.addString("token", token);
    json.addString("clientPaymentId", clientPaymentId);
    json.addNumber("amount", amount);
    // A non-empty qrcId adds both qrcId and useStaticCode; an empty one omits both keys.
    if (!qrcId.isEmpty()) {
        json.addString("qrcId", qrcId);
        json.addBoolean("useStaticCode", true);
    }
    if (!paymentPurpose.isEmpty())
        json.addString("paymentPurpose", paymentPurpose);
    return json;
}

TSbpRequestJson TSbpGetPayStatus::ToJson() const
{
    TSbpRequestJson json;
    json.addString("processingName", processingName);
    json.addString("requestId", requestId);
    json.addString("token", token);
    json.addString("clientPaymentId", clientPaymentId);
    return json;
}

TSbpRequestJson TSbpCancel::ToJson() const
{
    TSbpRequestJson json;
    json.addString("processingName", processingName);
    json.addString("requestId", requestId);
    json.addString("token", token);
    json.addString("clientPaymentId", clientPaymentId);
    json.addString("cancelClientPaymentId", cancelClientPaymentId);
    return json;
}

TSbpRequestJson TSbpRefund::ToJson() const
{
    TSbpRequestJson json;
    json.addString("processingName", processingName);
    json.addString("requestId", requestId);
    json.addString("token", token);
    json.addString("serverPaymentId", serverPaymentId);
    json.addString("refundPaymentClientId", refundPaymentClientId);
    json.addNumber("amountToRefund", amountToRefund);
    return json;
}

TSbpRequestJson TSbpCreateCashRegisterCode::ToJson() const
{
    TSbpRequestJson json;
    json.addString("processingName", processingName);
    json.addString("requestId", requestId);
    json.addString("token", token);
    return json;
}

void TSbpAuthorizeResp::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("token", token);
    r.read("tokenExpirationDate", tokenExpirationDate);
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingResponse", processingResponse);
}

void TSbpCreatePayDataResp::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("responseId", responseId);
    r.read("requestId", requestId);
    r.read("payData", payData);
    r.read("processingPaymentId", processingPaymentId);
    r.read("serverPaymentId", serverPaymentId);
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingResponse", processingResponse);
}

void TSbpCreateCashRegisterCodeResp::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("responseId", responseId);
    r.read("requestId", requestId);
    r.read("payData", payData);
    r.read("processingPaymentId", processingPaymentId);
    r.read("additionalProcessingPaymentId", additionalProcessingPaymentId);
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingResponse", processingResponse);
}

void TSbpGetPayStatusResp::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingPaymentId", processingPaymentId);
    r.read("serverPaymentId", serverPaymentId);
    r.read("status", status);
    r.read("isStatusFinal", isStatusFinal);
    r.read("processingResponse", processingResponse);
    r.read("payerId", payerId);
    r.read("paymentType", paymentType);
    r.read("amount", amount);
    r.read("additionalProcessingInfo", additionalProcessingInfo);
    // The whole body is kept as UTF-8 text; this line is reached only if every field above was
    // read without an error.
    rawData = QString::fromUtf8(body);
}

QString TSbpGetPayStatusResp::StatusDesc() const
{
    // The status text is used only when the reply held a status.
    return status.HasValue ? SbpPayStatusText(status.Value) : QString();
}

void TSbpCancelResp::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingResponse", processingResponse);
    r.read("processingCancelPaymentId", processingCancelPaymentId);
    r.read("status", status);
}

void TSbpRefundResp::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingResponse", processingResponse);
    r.read("processingRefundPaymentId", processingRefundPaymentId);
    r.read("status", status);
    r.read("isStatusFinal", isStatusFinal);
    r.read("additionalProcessingInfo", additionalProcessingInfo);
    r.read("processingRefundStatusResponse", processingRefundStatusResponse);
}

void TSbpGetProcessingInfos::FromJson(const QByteArray &body)
{
    const TReplyReader r(parseObject(body));
    r.read("errorCode", errorCode);
    r.read("errorMessage", errorMessage);
    r.read("processingResponse", processingResponse);
    r.readRecords("processingInfos", processingInfos, readProcessingInfo);
}

QString TSbpProcessingSetting::SettingTypeAsString() const
{
    // GetValue throws EOptionalEmpty when the reply had no settingTypeEnum; type 6 gets an
    // untranslated text.
    switch (settingTypeEnum.GetValue()) {
    case 1: return SbpTexts::tr("строка");
    case 2: return SbpTexts::tr("целое число");
    case 3: return SbpTexts::tr("дробное число");
    case 4: return SbpTexts::tr("выбор");
    case 5: return SbpTexts::tr("булево");
    case 6: return QStringLiteral("Base64");
    default: return SbpTexts::tr("Неизвестный тип");
    }
}

QString SbpPayStatusText(int status)
{
    // Only 1 to 9 have texts; 0, negative or larger values give the unknown text.
    switch (status) {
    case 1: return SbpTexts::tr("новый");
    case 2: return SbpTexts::tr("создан в процессинге");
    case 3: return SbpTexts::tr("в процессе выполнения в процессинге");
    case 4: return SbpTexts::tr("успешно выполнен");
    case 5: return SbpTexts::tr("ошибка");
    case 6: return SbpTexts::tr("отменен");
    case 7: return SbpTexts::tr("частично возвращен");
    case 8: return SbpTexts::tr("возвращен полностью");
    case 9: return SbpTexts::tr("в процессе возврата");
    default: return SbpTexts::tr("Неизвестный");
    }
}

// For example, "pay/ABC?x=1" keeps "pay/ABC" before the query and returns "ABC". A link with no
// slash throws ECashLinkError; a link ending in a slash returns an empty code.
QString ExtractCashLinkCode(const QString &link)
{
    const QString path = link.section(QLatin1Char('?'), 0, 0);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        throw ECashLinkError(SbpTexts::tr("Некорректный формат кассовой ссылки"));
    return path.mid(slash + 1);
}
