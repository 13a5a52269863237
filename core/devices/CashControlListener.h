#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// The register's cash-control data stream: the text a chunk shows and the lines it counts.
namespace CashControl {

inline constexpr quint16 DefaultPort = 4000;
inline constexpr qint64 ChunkSize = 2048;
inline constexpr int MaxClients = 16;
// What the page's memo keeps of a long stream: the newest lines and characters.
inline constexpr int MaxMemoLines = 10000;
inline constexpr int MaxMemoCharacters = 1000000;
// A memo line longer than this goes on in the next line: one endless line would make every chunk re-lay it out.
inline constexpr int MaxMemoLineLength = 1024;

// Lines ended by CR LF, CR or LF; text after the last break is one more line.
uint64_t CountLines(const QString &text);
// The port text as typed: decimal digits only, 1 to 65535; anything else is refused.
std::optional<quint16> ParsePort(const QString &text);
// The chunk as text: its bytes in the Cyrillic code page, or first from the OEM code page when asked.
QString ChunkText(const QByteArray &chunk, bool fromCP866);
// Where the memo's last line stands, kept across chunks.
struct TMemoLine
{
    int length = 0;
    bool afterCR = false; // an LF that opens the next chunk belongs to this CR
};
// The text as the memo shows it: CR LF, CR and LF become one LF each, also when a chunk ends between CR
// and LF, and a line that would grow past maxLength goes on in a new line.
QString MemoText(const QString &text, TMemoLine &line, int maxLength = MaxMemoLineLength);

} // namespace CashControl

// A TCP server or a UDP socket on all local addresses that hands every received chunk on, counting its lines.
// Work on the thread that owns it; chunks arrive through its event loop.
class TCashControlListener final : public QObject
{
    Q_OBJECT
public:
    enum class TProtocol { TCP, UDP };

    explicit TCashControlListener(QObject *parent = nullptr);
    ~TCashControlListener() override;

    // Closes what is open and listens on the port; raises Exception with the socket layer's text (or the
    // port text refused) and stays closed on failure.
    void open(TProtocol protocol, const QString &portText);
    // Closes the server and every client connection.
    void close();
    bool isOpen() const;
    quint16 port() const;
    int clientCount() const { return static_cast<int>(FClients.size()); }

    void setCP866(bool value) { FCP866 = value; }
    uint64_t lineCount() const { return FLineCount; }
    void resetLineCount() { FLineCount = 0; }

signals:
    // After the chunk's lines are counted.
    void chunkReceived(const QString &text);

private:
    void acceptClients();
    void readClient(QTcpSocket *client);
    void readDatagrams();
    void handleChunk(const QByteArray &chunk);

    QTcpServer *FTcpServer;
    QUdpSocket *FUdpSocket;
    QList<QPointer<QTcpSocket>> FClients;
    bool FCP866 = true;
    uint64_t FLineCount = 0;
};
