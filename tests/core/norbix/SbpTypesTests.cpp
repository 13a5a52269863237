/*
 * Checks the request and reply types on their own, without any network. Request types must write
 * their keys in a fixed order, add optional keys only when set, and mask the password and token in
 * log text. Reply types must treat missing and null keys as empty, convert compatible JSON types,
 * refuse the others with ESbpReplyError, and read nested arrays. Further tests cover the status
 * and setting texts, TOptional's empty state and cash-link code extraction.
 */
#include "core/norbix/SbpTypes.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The key positions must be read from the serialized text, because QJsonObject::keys() returns
// keys sorted by name.
QStringList keysInOrder(const QByteArray &json)
{
    // The object's keys as they stand in the text (QJsonObject would sort them).
    QStringList keys;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    QList<qsizetype> positions;
    // Both loops call keys() on the same object, so position i and key i refer to the same entry.
    for (const QString &key : object.keys())
        positions.append(json.indexOf("\"" + key.toUtf8() + "\":"));
    QList<QPair<qsizetype, QString>> ordered;
    for (qsizetype i = 0; i < positions.size(); ++i)
        ordered.append({positions[i], object.keys()[i]});
    std::sort(ordered.begin(), ordered.end());
    for (const auto &entry : ordered)
        keys.append(entry.second);
    return keys;
}

TEST(SbpRequests, KeysStandInTheServicesOrderAndConditionalKeysOnlyWhenSet)
{
    // With qrcId and paymentPurpose empty, the JSON stops at amount. No empty or false
    // placeholders are written.
    TSbpCreatePayData pay{"P", "R", "T", "C", 1050, {}, {}};
    EXPECT_EQ(keysInOrder(pay.ToJson().toJson()),
              QStringList({"processingName", "requestId", "token", "clientPaymentId", "amount"}));
    pay.qrcId = QStringLiteral("AS1");
    pay.paymentPurpose = QStringLiteral("за кофе");
    const QByteArray full = pay.ToJson().toJson();
    // Setting qrcId brings in useStaticCode right after it, and paymentPurpose comes last.
    EXPECT_EQ(keysInOrder(full), QStringList({"processingName", "requestId", "token", "clientPaymentId", "amount",
                                              "qrcId", "useStaticCode", "paymentPurpose"}));
    // The non-ASCII purpose survives serialization and parsing unchanged.
    EXPECT_EQ(QJsonDocument::fromJson(full).object().value("paymentPurpose").toString(), QStringLiteral("за кофе"));

    EXPECT_EQ(keysInOrder(TSbpRefund{"P", "R", "T", "S", "RC", 7}.ToJson().toJson()),
              QStringList({"processingName", "requestId", "token", "serverPaymentId", "refundPaymentClientId",
                           "amountToRefund"}));
    EXPECT_EQ(keysInOrder(TSbpCancel{"P", "R", "T", "C", "CC"}.ToJson().toJson()),
              QStringList({"processingName", "requestId", "token", "clientPaymentId", "cancelClientPaymentId"}));
    // Empty strings are sent as empty JSON strings.
    EXPECT_EQ(TSbpCreateCashRegisterCode{}.ToJson().toJson(), R"({"processingName":"","requestId":"","token":""})");
}

TEST(SbpRequests, LogTextMasksPasswordAndTokenOnly)
{
    const TSbpAuthorize login{QStringLiteral("user"), QStringLiteral("p\"w"), QStringLiteral("77")};
    // In the plain JSON the quote inside the password is escaped. The masked form replaces the
    // whole value with "***" and leaves the other keys alone.
    EXPECT_EQ(login.ToJson().toJson(), R"({"processingName":"NSPK_SBP_Login","Login":"user","Password":"p\"w","INN":"77"})");
    EXPECT_EQ(login.ToJson().toMaskedJson(),
              R"({"processingName":"NSPK_SBP_Login","Login":"user","Password":"***","INN":"77"})");
    const TSbpGetPayStatus status{"P", "R", "SECRET", "C"};
    // The token is masked in the same way as the password, so it never appears in the masked text.
    EXPECT_FALSE(status.ToJson().toMaskedJson().contains("SECRET"));
}

TEST(SbpReplies, MissingOrNullKeysLeaveFieldsEmptyAndOtherTypesAreConvertedOrRefused)
{
    TSbpRefundResp refund;
    // A null errorCode counts as absent. The text "7" is read as the integer 7 and "true" as a
    // boolean. In the refund reply, additionalProcessingInfo is kept as a plain string.
    refund.FromJson(R"({"errorCode":null,"status":"7","isStatusFinal":"true","additionalProcessingInfo":"plain"})");
    EXPECT_FALSE(refund.errorCode.HasValue);
    EXPECT_FALSE(refund.errorMessage.HasValue);
    EXPECT_EQ(refund.status.GetValue(), 7);
    EXPECT_TRUE(refund.isStatusFinal.GetValue());
    EXPECT_EQ(refund.additionalProcessingInfo.GetValue(), QStringLiteral("plain"));

    // Each body is refused: a non-numeric, fractional or array status, a number where a boolean is
    // expected, and an additionalProcessingInfo that is not an array of objects. Invalid JSON and
    // a top-level array are refused too.
    const QList<QByteArray> refused = {
        R"({"status":"seven"})", R"({"status":1.5})", R"({"status":[]})", R"({"isStatusFinal":2})",
        R"({"additionalProcessingInfo":"text"})", R"({"additionalProcessingInfo":[1]})", "not json", "[]",
    };
    for (const QByteArray &body : refused) {
        TSbpGetPayStatusResp status;
        EXPECT_THROW(status.FromJson(body), ESbpReplyError) << body.constData();
    }
}

TEST(SbpReplies, NestedArraysAreReadElementByElement)
{
    TSbpGetProcessingInfos infos;
    infos.FromJson(R"({"processingInfos":[{"name":"SBP","isSBP":true,"refundTimeoutSec":60,
        "settings":[{"name":"key","settingTypeEnum":4,"options":["a","b"]},{"name":"x","settingTypeEnum":9}]}]})");
    // Each array element is parsed into its own typed record. Keys missing from an element, such
    // as usePay, stay empty.
    const TSbpProcessingInfo &info = infos.processingInfos.GetValue().at(0);
    EXPECT_EQ(info.name.GetValue(), QStringLiteral("SBP"));
    EXPECT_EQ(info.refundTimeoutSec.GetValue(), 60);
    EXPECT_FALSE(info.usePay.HasValue);
    const TSbpProcessingSettingArray &settings = info.settings.GetValue();
    ASSERT_EQ(settings.size(), 2);
    EXPECT_EQ(settings[0].options.GetValue(), QStringList({"a", "b"}));
    EXPECT_EQ(settings[0].SettingTypeAsString(), QStringLiteral("выбор"));
    // A setting type outside the known values gives the "unknown type" text. An unset type raises
    // EOptionalEmpty instead of returning a text.
    EXPECT_EQ(settings[1].SettingTypeAsString(), QStringLiteral("Неизвестный тип"));
    EXPECT_THROW(TSbpProcessingSetting().SettingTypeAsString(), EOptionalEmpty);

    TSbpGetProcessingInfos empty;
    empty.FromJson(R"({"processingInfos":[]})");
    // An empty array still counts as present, which is different from a missing key.
    EXPECT_TRUE(empty.processingInfos.HasValue) << "an empty array is a value";
}

TEST(SbpReplies, StatusTexts)
{
    const QList<std::pair<int, QString>> cases = {
        {1, "новый"}, {2, "создан в процессинге"}, {3, "в процессе выполнения в процессинге"},
        {4, "успешно выполнен"}, {5, "ошибка"}, {6, "отменен"}, {7, "частично возвращен"},
        {8, "возвращен полностью"}, {9, "в процессе возврата"}, {10, "Неизвестный"}, {0, "Неизвестный"},
    };
    // Statuses 1 to 9 each have their own text. Any other value, including 0 and 10, gives the
    // "unknown" text.
    for (const auto &[status, text] : cases) {
        TSbpGetPayStatusResp reply;
        reply.status.SetValue(status);
        EXPECT_EQ(reply.StatusDesc(), text) << status;
    }
    // A reply with no status gives an empty description, not the "unknown" text.
    EXPECT_EQ(TSbpGetPayStatusResp().StatusDesc(), QString());
}

TEST(SbpOptional, EmptyValueRaisesAndSetEmptyForgetsIt)
{
    TOptional<int> value;
    EXPECT_THROW(value.GetValue(), EOptionalEmpty);
    value.SetValue(3);
    EXPECT_EQ(value.GetValue(), 3);
    // SetEmpty discards the stored 3, so the next read throws as it did before any value was set.
    value.SetEmpty();
    try {
        value.GetValue();
        FAIL() << "no exception";
    } catch (const EOptionalEmpty &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Optional value is Empty"));
    }
}

TEST(SbpCashLink, CodeIsTheLastSegmentBeforeTheQuery)
{
    // The code is the text after the last '/' that comes before any '?'. For "a/b/?x=/y" that
    // slash ends the path, so the code is empty; slashes inside the query do not count.
    const QList<std::pair<QString, QString>> cases = {
        {"https://qr.example/AS1000ABC", "AS1000ABC"},
        {"https://qr.example/AS1000ABC?type=01&sum=10", "AS1000ABC"},
        {"https://qr.example/a/b/?x=/y", ""},
        {"/CODE", "CODE"},
    };
    for (const auto &[link, code] : cases)
        EXPECT_EQ(ExtractCashLinkCode(link), code) << link.toStdString();
    // A link with no slash in its path is refused. That includes "AS?x=a/b", whose only slash is
    // in the query, and the empty string.
    for (const QString &bad : {QStringLiteral("AS1000"), QStringLiteral("AS?x=a/b"), QString()}) {
        try {
            ExtractCashLinkCode(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const ECashLinkError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Некорректный формат кассовой ссылки"));
        }
    }
}

} // namespace
