/*
 * Receives a register's text stream over TCP or UDP and hands it on one decoded chunk at a time.
 * open checks the port text and then either listens with the QTcpServer or binds the QUdpSocket,
 * closing whatever was open first. Accepted connections are kept in FClients, and each read from a
 * client or a datagram goes through handleChunk. handleChunk decodes the bytes with ChunkText,
 * adds CountLines to FLineCount and emits chunkReceived. MemoText is separate: it reshapes decoded
 * text for the memo and keeps the state of the memo's last line in a TMemoLine across calls.
 */
#include "core/devices/CashControlListener.h"

#include "core/untUtil.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <utility>

namespace CashControl {

// Each break ends a line, even an empty one, and text after the last break adds one more. For
// example "a\r\nb\rc" gives 3, "a\n" gives 1, "\n\n" gives 2 and empty text gives 0.
uint64_t CountLines(const QString &text)
{
    uint64_t lines = 0;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        while (i < size && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        ++lines;
        if (i < size)
            i += text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n' ? 2 : 1;
    }
    return lines;
}

std::optional<quint16> ParsePort(const QString &text)
{
    // Refusing more than five characters before parsing keeps value at most 99999, within int.
    // Leading zeros pass, so "08080" gives 8080, while "0" and "00000" fail the range check below.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

QString ChunkText(const QByteArray &chunk, bool fromCP866)
{
    // A new decoder is made on every call, so no decoder state carries from one chunk to the next.
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        throw Exception(QStringLiteral("The windows-1251 code page is not available"));
    return decoder(fromCP866 ? Str866To1251(chunk) : chunk);
}

QString MemoText(const QString &text, TMemoLine &line, int maxLength)
{
    QString shown;
    // The reserve allows one extra break per maxLength characters, and qMax stops a division by
    // zero when maxLength is 0 or less.
    shown.reserve(text.size() + text.size() / qMax(1, maxLength) + 1);
    for (const QChar c : text) {
        // An LF right after a CR, including a CR that ended the previous call, is dropped because
        // the CR already gave the break. afterCR is set before the skip, so "\r\n\n" still gives
        // two breaks.
        const bool lfAfterCR = c == u'\n' && line.afterCR;
        line.afterCR = c == u'\r';
        if (lfAfterCR)
            continue;
        if (c == u'\r' || c == u'\n') {
            shown += QLatin1Char('\n');
            line.length = 0;
            continue;
        }
        // The wrap break goes in before the character, so a line of exactly maxLength characters
        // gets no break of its own. With maxLength 3, "abcd" becomes "abc\nd" and leaves length at
        // 1.
        if (line.length >= maxLength) {
            shown += QLatin1Char('\n');
            line.length = 0;
        }
        shown += c;
        ++line.length;
    }
    return shown;
}

} // namespace CashControl

TCashControlListener::TCashControlListener(QObject *parent)
    : QObject(parent), FTcpServer(new QTcpServer(this)), FUdpSocket(new QUdpSocket(this))
{
    connect(FTcpServer, &QTcpServer::newConnection, this, &TCashControlListener::acceptClients);
    connect(FUdpSocket, &QUdpSocket::readyRead, this, &TCashControlListener::readDatagrams);
}

TCashControlListener::~TCashControlListener()
{
    close();
}

void TCashControlListener::open(TProtocol protocol, const QString &portText)
{
    // Closing first means that switching protocol or port never leaves the previous socket
    // listening.
    close();
    const std::optional<quint16> port = CashControl::ParsePort(portText);
    if (!port)
        throw Exception(QCoreApplication::translate("TfmCashControl", "Неверный номер порта: \"%1\"").arg(portText));
    if (protocol == TProtocol::TCP) {
        if (!FTcpServer->listen(QHostAddress::Any, *port))
            throw Exception(FTcpServer->errorString());
    } else if (!FUdpSocket->bind(QHostAddress::AnyIPv4, *port)) {
        // The error text is taken before close, and the socket is closed so that isOpen reports
        // false after the failure.
        const QString error = FUdpSocket->errorString();
        FUdpSocket->close();
        throw Exception(error);
    }
}

void TCashControlListener::close()
{
    FTcpServer->close();
    FUdpSocket->close();
    // FClients is emptied before the loop. disconnect(this) removes the lambdas, so no
    // disconnected handler runs against the list or calls deleteLater a second time.
    const QList<QPointer<QTcpSocket>> clients = std::exchange(FClients, {});
    for (const QPointer<QTcpSocket> &client : clients)
        if (client) {
            client->disconnect(this);
            client->abort();
            client->deleteLater();
        }
}

bool TCashControlListener::isOpen() const
{
    return FTcpServer->isListening() || FUdpSocket->state() == QAbstractSocket::BoundState;
}

quint16 TCashControlListener::port() const
{
    // When the TCP server is not listening, this is the UDP socket's local port, which Qt reports
    // as 0 while unbound.
    return FTcpServer->isListening() ? FTcpServer->serverPort() : FUdpSocket->localPort();
}

void TCashControlListener::acceptClients()
{
    while (QTcpSocket *client = FTcpServer->nextPendingConnection()) {
        // Entries whose sockets are already destroyed are null, and dropping them makes the limit
        // count only live connections.
        FClients.removeAll(nullptr);
        if (FClients.size() >= CashControl::MaxClients) {
            // A register sends on one connection; more than a few are a flood, not a stream.
            client->abort();
            client->deleteLater();
            continue;
        }
        FClients.append(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client] { readClient(client); });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            FClients.removeAll(client);
            client->deleteLater();
        });
        // Data may already be buffered when the connection is taken, and it is read here instead
        // of waiting for further input to raise readyRead.
        if (client->bytesAvailable() > 0)
            readClient(client);
    }
}

void TCashControlListener::readClient(QTcpSocket *client)
{
    while (client->bytesAvailable() > 0)
        handleChunk(client->read(CashControl::ChunkSize));
}

void TCashControlListener::readDatagrams()
{
    while (FUdpSocket->hasPendingDatagrams())
        handleChunk(FUdpSocket->receiveDatagram(CashControl::ChunkSize).data());
}

void TCashControlListener::handleChunk(const QByteArray &chunk)
{
    const QString text = CashControl::ChunkText(chunk, FCP866);
    FLineCount += CashControl::CountLines(text);
    // The count is updated before the signal, so a handler that calls lineCount already sees this
    // chunk's lines.
    emit chunkReceived(text);
}

// Its meta-object code stays with it: a program that does not use the listener links no network library.
#include "moc_CashControlListener.cpp"
