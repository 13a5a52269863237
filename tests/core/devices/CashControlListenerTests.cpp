/*
 * Tests the cash-control listener in two layers. The first is its text helpers: line counting,
 * strict port parsing, code-page decoding and joining memo lines, each checked on literal inputs.
 * The second is a fixture that opens a real listener on a loopback port and drives it with Qt TCP
 * and UDP sockets. The fixture appends every chunkReceived text to one string, so the tests wait
 * on that string or on lineCount while QTest::qWaitFor runs the event loop. Each socket test first
 * takes a port from freePort, then opens the listener, and only then connects its clients.
 */
#include "core/devices/CashControlListener.h"
#include "driver/Exceptions.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A port nobody listens on right now.
quint16 freePort()
{
    // Listening on port 0 lets the system pick an unused port; the probe server is destroyed on
    // return, which releases the port for the listener to bind.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

TEST(CashControlText, LinesAreCountedOnEveryKindOfBreak)
{
    // A CR LF pair is one break, while a lone CR or a lone LF is one break each, and an
    // unterminated last line still counts: "a\rb\nc" gives 3, "\r\n\r\n" gives 2, "a\r\n" gives 1
    // and the empty string gives 0.
    const std::pair<const char *, uint64_t> cases[] = {
        {"a\r\nb", 2}, {"a\r\n", 1}, {"a", 1}, {"", 0}, {"a\rb\nc", 3}, {"a\n\nb", 3}, {"\r\r", 2}, {"\n\r", 2}, {"\r\n\r\n", 2},
    };
    for (const auto &[text, lines] : cases)
        EXPECT_EQ(CashControl::CountLines(QString::fromLatin1(text)), lines) << QByteArray(text).toHex().constData();
}

TEST(CashControlText, PortTextIsParsedStrictly)
{
    // Only plain decimal digits giving 1 to 65535 are accepted; 0, 65536, leading zeros, signs,
    // spaces, a hex prefix and digits from another script all give nullopt.
    const std::pair<const char *, std::optional<quint16>> cases[] = {
        {"4000", 4000}, {"1", 1}, {"65535", 65535}, {"0", std::nullopt},     {"65536", std::nullopt},
        {"", std::nullopt}, {" 4000", std::nullopt}, {"+4000", std::nullopt}, {"40a0", std::nullopt}, {"0x10", std::nullopt},
        {"004000", std::nullopt}, {"٤٠٠٠", std::nullopt},
    };
    for (const auto &[text, port] : cases)
        EXPECT_EQ(CashControl::ParsePort(QString::fromUtf8(text)), port) << text;
}

TEST(CashControlText, ChunkIsShownInTheCyrillicCodePageOrConvertedFromCP866)
{
    // 80h is "А" in code page 866, C0h is "А" in 1251.
    EXPECT_EQ(CashControl::ChunkText(QByteArray("\x80\x81\r\n", 4), true), QStringLiteral("АБ\r\n"));
    // Passing false switches decoding to the other code page, so the same letters come from
    // different bytes.
    EXPECT_EQ(CashControl::ChunkText(QByteArray("\xC0\xC1", 2), false), QStringLiteral("АБ"));
}

TEST(CashControlText, MemoJoinsBreaksAcrossChunksAndBreaksEndlessLines)
{
    // One TMemoLine is carried across all three calls, the way it would be across successive
    // chunks, so a CR that ends one chunk and an LF that starts the next make a single break.
    CashControl::TMemoLine line;
    // Each CR, LF or CR LF becomes one LF, and the trailing CR is kept in line so that the next
    // call can swallow the LF that follows it.
    EXPECT_EQ(CashControl::MemoText(QStringLiteral("a\r\nb\rc\r"), line, 4), QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(CashControl::MemoText(QStringLiteral("\nabc"), line, 4), QStringLiteral("abc")) << "the LF of the CR before";
    // The width is 4 and "abc" already left 3 characters on the line, so "d" fills it and a break
    // follows; "efgh" fills the next line, and the two LFs leave length at 0.
    EXPECT_EQ(CashControl::MemoText(QStringLiteral("defgh\n\n"), line, 4), QStringLiteral("d\nefgh\n\n"));
    EXPECT_EQ(line.length, 0);
}

class CashControlListening : public ::testing::Test
{
protected:
    CashControlListening()
    {
        // Collecting every chunk lets a test compare the whole stream, however TCP split it.
        QObject::connect(&listener, &TCashControlListener::chunkReceived, [this](const QString &text) { received += text; });
    }

    TCashControlListener listener;
    QString received;
};

TEST_F(CashControlListening, TcpClientStreamIsShownAndCounted)
{
    const quint16 port = freePort();
    // open takes the port as text, not as a number.
    listener.open(TCashControlListener::TProtocol::TCP, QString::number(port));
    ASSERT_TRUE(listener.isOpen());

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("\x8F\xE0\xA8\xA2\xA5\xE2\r\nb"); // "Привет" in code page 866
    // 9 is six letters plus CR, LF and "b", one QChar per CP866 byte, so reaching 9 characters
    // means the whole write has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 9; }, WaitTimeoutMs));
    EXPECT_EQ(received, QStringLiteral("Привет\r\nb"));
    // The CR LF ends the first line and the unterminated "b" counts as a second one, as in
    // CountLines.
    EXPECT_EQ(listener.lineCount(), 2u);

    listener.close();
    EXPECT_FALSE(listener.isOpen());
    // The client only sees the disconnect caused by close while qWaitFor runs the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, WaitTimeoutMs))
        << "closing the port closes its clients";
}

TEST_F(CashControlListening, UdpDatagramsAreCountedEachOnItsOwn)
{
    const quint16 port = freePort();
    // With CP866 off the datagrams are decoded as code page 1251; this ASCII text reads the same
    // either way.
    listener.setCP866(false);
    listener.open(TCashControlListener::TProtocol::UDP, QString::number(port));
    QUdpSocket sender;
    sender.writeDatagram(QByteArray("one\rtwo"), QHostAddress::LocalHost, port);
    sender.writeDatagram(QByteArray("three\n"), QHostAddress::LocalHost, port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.lineCount() >= 3; }, WaitTimeoutMs));
    // The two datagrams are joined in received with nothing between them, yet the count is 3;
    // counting the joined text would give only 2, so each datagram is counted on its own.
    EXPECT_EQ(received, QStringLiteral("one\rtwothree\n"));
    EXPECT_EQ(listener.lineCount(), 3u);
}

TEST_F(CashControlListening, ClientsBeyondTheCapAreRefused)
{
    const quint16 port = freePort();
    listener.open(TCashControlListener::TProtocol::TCP, QString::number(port));
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    // connectToHost is asynchronous, so this loop only starts MaxClients + 4 connections without
    // waiting for any of them.
    for (int i = 0; i < CashControl::MaxClients + 4; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    // A client that has dropped back to UnconnectedState is taken to be refused.
    const auto refused = [&] {
        int count = 0;
        for (const auto &client : clients)
            count += client->state() == QAbstractSocket::UnconnectedState;
        return count;
    };
    // Exactly four refused clients plus a clientCount of MaxClients show the listener holds
    // MaxClients connections and drops the surplus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused() == 4; }, WaitTimeoutMs));
    EXPECT_EQ(listener.clientCount(), CashControl::MaxClients);
}

TEST_F(CashControlListening, FloodIsReadInBoundedChunks)
{
    const quint16 port = freePort();
    listener.open(TCashControlListener::TProtocol::TCP, QString::number(port));
    int largestChunk = 0;
    uint64_t chunks = 0;
    // This second connection runs next to the fixture's, so both handlers see every chunk.
    QObject::connect(&listener, &TCashControlListener::chunkReceived, [&](const QString &text) {
        largestChunk = std::max(largestChunk, int(text.size()));
        ++chunks;
    });
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(client.waitForConnected(5000));
    const QByteArray line("0123456789\n");
    const int lines = 20000;
    // 20000 lines of 11 bytes make a 220000-byte stream, which tests that every emitted chunk
    // stays within CashControl::ChunkSize.
    client.write(line.repeated(lines));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= line.size() * lines; }, WaitTimeoutMs));
    EXPECT_LE(largestChunk, CashControl::ChunkSize);
    // Each chunk counts its own lines: a line cut between two chunks counts twice.
    EXPECT_GE(listener.lineCount(), uint64_t(lines));
    // N chunks can cut at most N - 1 lines, so lines + chunks is an upper bound that always holds.
    EXPECT_LE(listener.lineCount(), uint64_t(lines) + chunks);
}

TEST_F(CashControlListening, PortInUseOrNotANumberRaisesTheError)
{
    QTcpServer other;
    // Listening on Any with port 0 leaves a port that is busy when the listener tries to open it
    // for TCP.
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    try {
        listener.open(TCashControlListener::TProtocol::TCP, QString::number(other.serverPort()));
        FAIL() << "a port in use opened";
    } catch (const Exception &e) {
        // The test requires only that the error message is not empty.
        EXPECT_FALSE(e.message().isEmpty());
    }
    // A failed open must leave the listener closed, which also lets the next open be attempted.
    EXPECT_FALSE(listener.isOpen());
    // A port text with a space in it makes open throw Exception for UDP too.
    EXPECT_THROW(listener.open(TCashControlListener::TProtocol::UDP, QStringLiteral("40 00")), Exception);
    EXPECT_FALSE(listener.isOpen());
}

} // namespace
