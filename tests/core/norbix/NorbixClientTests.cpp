#include "core/LogFile.h"
#include "core/norbix/NorbixClient.h"
#include "tests/core/norbix/TestHttpsServer.h"

#include <QJsonDocument>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The certificates are made once for the whole suite, because running openssl for every test would
// be slow. Each test still gets a fresh server and a fresh list of requests.
class NorbixClientHttps : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { certificates = new TestCertificates; }
    static void TearDownTestSuite()
    {
        delete certificates;
        certificates = nullptr;
    }
    // Stops every test at once with openssl's own error text, so a missing or failing openssl is
    // not reported as a client fault.
    void SetUp() override { ASSERT_TRUE(certificates->error.isEmpty()) << certificates->error.toStdString(); }

    // A client that trusts the test authority, with short limits.
    std::unique_ptr<TNorbixClient> trustingClient(int timeoutMs = 5000, qint64 maxBody = 64 * 1024) const
    {
        // Passing the authority's PEM as the trusted root is the only thing that lets this client
        // accept the server's certificate; the default client in the first test lacks it.
        auto client = std::make_unique<TNorbixClient>(TDataSenderOptions{timeoutMs, maxBody, certificates->caPem});
        client->SetBaseUrl(server.baseUrl());
        return client;
    }
    // Parses the body of the index-th recorded request. Index 0 is the first request of the test,
    // which is often the authorization.
    QJsonObject sentJson(int index = 0) const { return QJsonDocument::fromJson(server.requests.at(index).body).object(); }

    static TestCertificates *certificates;
    // This in-class initializer runs when the fixture is constructed, after SetUpTestSuite, so
    // `certificates` is already set here.
    TestHttpsServer server{*certificates};
};

TestCertificates *NorbixClientHttps::certificates = nullptr;

// Turns a thrown Exception into its text so expectations can compare messages. A call that returns
// normally yields a marker text instead.
QString messageOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Exception &e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}

TEST_F(NorbixClientHttps, CertificateOfAnUnknownAuthorityIsRefusedAndAcceptedOnceTheAuthorityIsGiven)
{
    server.reply.body = R"({"token":"T-1","errorCode":0})";
    TNorbixClient stranger;
    stranger.SetBaseUrl(server.baseUrl());
    // The default client does not trust the test authority, so the TLS handshake fails before any
    // HTTP request is written.
    const QString refused = messageOf([&] { stranger.Authorize({}, {}, "user", "secret", "7704211201"); });
    EXPECT_TRUE(refused.contains(QLatin1String("certificate"), Qt::CaseInsensitive)) << refused.toStdString();
    EXPECT_TRUE(server.requests.isEmpty()) << "nothing is sent over an unverified connection";
    EXPECT_EQ(stranger.Token(), QString());

    const auto client = trustingClient();
    // The first two arguments do not appear in the JSON checked below. Only the login, password
    // and INN are sent, after a fixed processing name.
    client->Authorize(QStringLiteral("ignored"), QStringLiteral("ignored"), QStringLiteral("user"),
                      QStringLiteral("secret"), QStringLiteral("7704211201"));
    EXPECT_EQ(client->Token(), QStringLiteral("T-1"));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].method, "POST");
    EXPECT_EQ(server.requests[0].path, "/api/v1/AuthorizeByLogin");
    EXPECT_TRUE(server.requests[0].headers.contains("VELMAR-M CLIENT/1.0"));
    EXPECT_EQ(sentJson(), QJsonObject({{"processingName", "NSPK_SBP_Login"},
                                       {"Login", "user"},
                                       {"Password", "secret"},
                                       {"INN", "7704211201"}}));
}

TEST_F(NorbixClientHttps, RequestsCarryTokenProcessingNameAndAmountsAsNumbers)
{
    const auto client = trustingClient();
    server.reply.body = R"({"token":"TK"})";
    // The token from this reply is kept by the client and sent in every later request as "token".
    client->AuthorizeSbp({QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("1")});
    client->SetProcessingName(QStringLiteral("PROC"));

    server.reply.body = R"({"payData":"https://pay/1","serverPaymentId":"S1","errorCode":null})";
    const TSbpCreatePayDataResp created =
        client->CreatePayData(QStringLiteral("R1"), QStringLiteral("C1"), 1050, QStringLiteral("https://qr.example/AS12?x=1"));
    EXPECT_EQ(created.payData.GetValue(), QStringLiteral("https://pay/1"));
    EXPECT_FALSE(created.errorCode.HasValue);
    EXPECT_EQ(server.requests[1].path, "/api/v1/CreatePayData");
    EXPECT_EQ(sentJson(1), QJsonObject({{"processingName", "PROC"}, {"requestId", "R1"}, {"token", "TK"},
                                        {"clientPaymentId", "C1"}, {"amount", 1050}, {"qrcId", "AS12"},
                                        {"useStaticCode", true}}));
    // Matching the raw text guards the numeric form: 1050 must be written as a number, not as
    // "1050".
    EXPECT_TRUE(server.requests[1].body.contains("\"amount\":1050,")) << "a JSON number, not a text";

    server.reply.body = R"({"status":4,"isStatusFinal":true,"additionalProcessingInfo":[{"name":"a","value":"b"}]})";
    const TSbpGetPayStatusResp status = client->GetPayStatus(QStringLiteral("R2"), QStringLiteral("C1"));
    EXPECT_EQ(status.StatusDesc(), QStringLiteral("успешно выполнен"));
    // rawData keeps the reply body unchanged, so it must match the scripted bytes exactly.
    EXPECT_EQ(status.rawData.toUtf8(), server.reply.body);
    ASSERT_EQ(status.additionalProcessingInfo.GetValue().size(), 1);
    EXPECT_EQ(status.additionalProcessingInfo.GetValue()[0].value, QStringLiteral("b"));

    server.reply.body = R"({"status":8})";
    // This is the largest 64-bit unsigned value. Checking all of its digits shows the amount is
    // written exactly; a double would have rounded it.
    client->Refund(QStringLiteral("R3"), QStringLiteral("S1"), QStringLiteral("RC"), 18446744073709551615ULL);
    EXPECT_EQ(server.requests[3].path, "/api/v1/Refund");
    EXPECT_TRUE(server.requests[3].body.contains("\"amountToRefund\":18446744073709551615}"));

    client->GetProcessingInfos();
    EXPECT_EQ(server.requests[4].method, "GET");
    EXPECT_EQ(server.requests[4].path, "/api/v1/GetProcessingInfos");
    client->TestRun(QStringLiteral("P 1&x"));
    // The space and the ampersand are percent-encoded, so "&x" stays inside userQR instead of
    // becoming a new query parameter.
    EXPECT_EQ(server.requests[5].path, "/nspk/test/run/?testNum=10001&userQR=P%201%26x")
        << "the id cannot add parameters of its own";
}

TEST_F(NorbixClientHttps, HttpAndServiceErrorsRaiseThePartTexts)
{
    const auto client = trustingClient();
    // Each case scripts the server's status line and body, makes one call, and gives the exact
    // exception text expected.
    struct Case
    {
        int status;
        QByteArray reason;
        QByteArray body;
        std::function<void(TNorbixClient &)> call;
        QString expected;
    };
    // The texts follow two patterns. A non-2xx status gives "<name> error:<status>, <reason>;
    // <body>"; note that AuthorizeSbp reports as "Authorize". An errorCode in a 200 reply, as a
    // number or a string, gives "<name> error: <code>, <message>", and only Cancel and Refund add
    // CRLF. An errorCode without errorMessage surfaces as the empty-optional error, and a JSON
    // array is refused as a non-object.
    const QList<Case> cases = {
        {401, "Unauthorized", "denied", [](TNorbixClient &c) { c.AuthorizeSbp({}); },
         QStringLiteral("Authorize error:401, Unauthorized; denied")},
        {500, "Internal Server Error", "{}", [](TNorbixClient &c) { c.GetPayStatus({}, {}); },
         QStringLiteral("GetPayStatus error:500, Internal Server Error; {}")},
        {200, "OK", R"({"errorCode":17,"errorMessage":"bad"})",
         [](TNorbixClient &c) { c.CreatePayData({}, {}, 1, {}); }, QStringLiteral("CreatePayData error: 17, bad")},
        {200, "OK", R"({"errorCode":"18","errorMessage":"late"})", [](TNorbixClient &c) { c.Cancel({}, {}, {}); },
         QStringLiteral("Cancel error: 18, late\r\n")},
        {200, "OK", R"({"errorCode":19,"errorMessage":"no"})", [](TNorbixClient &c) { c.Refund({}, {}, {}, 5); },
         QStringLiteral("Refund error: 19, no\r\n")},
        {200, "OK", R"({"errorCode":20})", [](TNorbixClient &c) { c.CreateCashRegisterCode({}); },
         QStringLiteral("Optional value is Empty")},
        {200, "OK", R"([1,2])", [](TNorbixClient &c) { c.GetPayStatus({}, {}); },
         QStringLiteral("Reply is not a JSON object")},
    };
    for (const Case &c : cases) {
        server.reply = {c.status, c.reason, c.body};
        EXPECT_EQ(messageOf([&] { c.call(*client); }), c.expected);
    }
    // No status or error check for these two.
    server.reply = {500, "Internal Server Error", R"({"errorCode":3,"errorMessage":"x"})"};
    // The 500 status is ignored here, and the errorCode is simply read back as a field.
    EXPECT_EQ(client->GetProcessingInfos().errorCode.GetValue(), 3);
    EXPECT_NO_THROW(client->TestRun(QStringLiteral("1")));
}

TEST_F(NorbixClientHttps, FailedAuthorizationLeavesNoTokenOfTheEarlierOne)
{
    const auto client = trustingClient();
    server.reply.body = R"({"token":"OLD"})";
    client->AuthorizeSbp({});
    ASSERT_EQ(client->Token(), QStringLiteral("OLD"));
    server.reply = {403, "Forbidden", "{}"};
    // A failed authorization must not leave the earlier token in place.
    EXPECT_ANY_THROW(client->AuthorizeSbp({}));
    EXPECT_EQ(client->Token(), QString());
    server.reply = {200, "OK", "{}"};
    client->GetPayStatus({}, {});
    // The request after the failure carries an empty token rather than "OLD".
    EXPECT_EQ(sentJson(2).value("token").toString(), QString());
}

TEST_F(NorbixClientHttps, SilentServerTimesOutAndOversizedBodyIsCut)
{
    // With a 300 ms limit and a server that reads but never answers, the client gives up with a
    // "No reply from" message.
    const auto quick = trustingClient(300);
    server.reply.silent = true;
    EXPECT_TRUE(messageOf([&] { quick->GetPayStatus({}, {}); }).startsWith(QLatin1String("No reply from")));

    const auto capped = trustingClient(5000, 1024);
    // The body is over 4096 bytes against a 1024-byte limit. The message names the limit, not the
    // size received.
    server.reply = {200, "OK", "{\"processingResponse\":\"" + QByteArray(4096, 'x') + "\"}"};
    EXPECT_TRUE(messageOf([&] { capped->GetPayStatus({}, {}); }).contains(QLatin1String("larger than 1024 bytes")));
}

TEST_F(NorbixClientHttps, LogKeepsTheExchangeButNotThePasswordOrToken)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("client.log"));
    // The logger is global. It is pointed at a temporary file only for this exchange, then
    // disabled and cleared at 186–187 so that other tests write nothing.
    GlobalLogger().SetFileName(path);
    GlobalLogger().SetEnabled(true);
    const auto client = trustingClient();
    server.reply.body = R"({"token":"TOKEN-42","errorCode":0})";
    client->AuthorizeSbp({QStringLiteral("user"), QStringLiteral("PASS-17"), QStringLiteral("77")});
    server.reply.body = R"({"status":2})";
    client->Cancel(QStringLiteral("R"), QStringLiteral("C"), QStringLiteral("CC"));
    GlobalLogger().SetEnabled(false);
    GlobalLogger().SetFileName(QString());
    ASSERT_EQ(client->Token(), QStringLiteral("TOKEN-42"));
    // The service still receives the real token; only the log text hides it.
    ASSERT_TRUE(sentJson(1).value("token") == QStringLiteral("TOKEN-42")) << "the service still gets the token";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    for (const char *expected : {"AuthorizeSbp", "POST: https://127.0.0.1", "\"Login\":\"user\"", "Resp status code: 200",
                                 "Resp status text: OK", "Resp JSON: ", "Cancel(requestId: R; clientPaymentId: C; cancelClientPaymentId: CC)"})
        EXPECT_TRUE(log.contains(QLatin1String(expected))) << expected;
    // The password and the token appear in the exchange but must not appear anywhere in the log.
    EXPECT_FALSE(log.contains(QLatin1String("PASS-17")));
    EXPECT_FALSE(log.contains(QLatin1String("TOKEN-42")));
}

TEST(NorbixClient, AddressWithoutHostOrHttpsIsRefusedBeforeAnythingIsSent)
{
    TNorbixClient client;
    // A client with no base URL set holds only the scheme, so its first request fails the host
    // check without a connection.
    EXPECT_EQ(client.GetBaseUrl(), QStringLiteral("https://"));
    EXPECT_TRUE(messageOf([&] { client.AuthorizeSbp({}); }).contains(QLatin1String("has no host")));
    client.SetBaseUrl(QStringLiteral("http://127.0.0.1:1"));
    // A plain http address is refused, and nothing is sent over an unencrypted channel.
    EXPECT_TRUE(messageOf([&] { client.GetPayStatus({}, {}); }).contains(QLatin1String("must be https")));
}

TEST(NorbixClient, BaseUrlGetsOneTrailingSlash)
{
    TNorbixClient client;
    client.SetBaseUrl(QStringLiteral("https://pay.example/sbp"));
    // A slash is added when it is missing and not doubled when it is already there.
    EXPECT_EQ(client.GetBaseUrl(), QStringLiteral("https://pay.example/sbp/"));
    client.SetBaseUrl(QStringLiteral("https://pay.example/sbp/"));
    EXPECT_EQ(client.GetBaseUrl(), QStringLiteral("https://pay.example/sbp/"));
}

TEST(NorbixClient, UniqueIdIsSixteenDigitsEndingInMillisecondsSince2000)
{
    // Taking the time before and after the call brackets the millisecond count inside the
    // identifier.
    const qint64 before = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).msecsTo(QDateTime::currentDateTime());
    const QString id = TNorbixClient::CreateUniqueID();
    const qint64 after = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).msecsTo(QDateTime::currentDateTime());
    // The sixteen digits are a three-digit prefix of at most 998 and thirteen digits of
    // milliseconds counted from the same fixed start this test builds.
    ASSERT_EQ(id.size(), 16);
    EXPECT_LE(id.left(3).toInt(), 998);
    EXPECT_GE(id.mid(3).toLongLong(), before);
    EXPECT_LE(id.mid(3).toLongLong(), after);
    const QString guid = TNorbixClient::CreateGUID();
    // The GUID is 32 upper-case characters, and two calls in a row give different values.
    EXPECT_EQ(guid.size(), 32);
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_NE(guid, TNorbixClient::CreateGUID());
}

} // namespace
