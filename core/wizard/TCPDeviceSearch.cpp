#include "core/wizard/TCPDeviceSearch.h"

#include "driver/LogCategories.h"

#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wizard {

namespace {

// One separator character follows each key.
constexpr int KeySeparatorLength = 1;

// The text from one character after the key to its first ';' (or the end); nothing when the key is absent.
std::optional<QString> valueAfter(const QString &text, QLatin1String key)
{
    const int at = text.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const QString rest = text.mid(at + key.size() + KeySeparatorLength);
    const int end = rest.indexOf(QLatin1Char(';'));
    return end < 0 ? rest : rest.left(end);
}

// The largest payload a UDP datagram over IPv4 carries.
constexpr std::size_t MaxDatagramSize = 65507;

// Blanks and control characters on both ends go.
QString trimControls(const QString &text)
{
    int begin = 0;
    int end = static_cast<int>(text.size());
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

std::optional<TTCPSearchItem> ParseTCPAnnouncement(const QByteArray &datagram)
{
    // One character per byte, exactly the bytes received.
    QString text = QString::fromLatin1(datagram);
    const QLatin1String serialKey("SN"), addressKey("IP"), portKey("port");
    if (!text.contains(serialKey) || !text.contains(addressKey) || !text.contains(portKey))
        return std::nullopt;

    TTCPSearchItem item;
    const std::optional<QString> serial = valueAfter(text, serialKey);
    text.remove(0, text.indexOf(QLatin1Char(';')) + 1);
    const std::optional<QString> address = valueAfter(text, addressKey);
    if (!serial || !address)
        return std::nullopt;
    // The field after the address starts one character past its ';'.
    text.remove(0, text.indexOf(QLatin1Char(';')) + 2);
    const int portAt = text.indexOf(portKey);
    if (portAt < 0)
        return std::nullopt;
    bool valid = false;
    item.Port = trimControls(text.mid(portAt + portKey.size() + KeySeparatorLength)).toInt(&valid);
    if (!valid)
        return std::nullopt;
    item.Serial = *serial;
    item.IP = *address;
    return item;
}

const TTCPSearchItem &TTCPSearchItems::Add(TTCPSearchItem item)
{
    FList.push_back(std::move(item));
    return FList.back();
}

const TTCPSearchItem *TTCPSearchItems::FindBySerial(const QString &serial) const
{
    for (const TTCPSearchItem &item : FList)
        if (item.Serial == serial)
            return &item;
    return nullptr;
}

TTCPDeviceSearch::TTCPDeviceSearch(uint16_t port, QObject *parent) : QObject(parent), FPort(port) {}

TTCPDeviceSearch::~TTCPDeviceSearch()
{
    Stop();
}

bool TTCPDeviceSearch::Start()
{
    if (FSocket >= 0)
        return true;
    const int socketHandle = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketHandle < 0) {
        qCWarning(lcNetwork, "UDP announcements cannot be received: %s", qUtf8Printable(qt_error_string(errno)));
        return false;
    }
    // Other programs on the computer may listen for the same announcements.
    const int reuse = 1;
    ::setsockopt(socketHandle, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(FPort);
    if (::bind(socketHandle, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(socketHandle);
        qCWarning(lcNetwork, "UDP announcements cannot be received: %s", qUtf8Printable(qt_error_string(error)));
        return false;
    }
    FSocket = socketHandle;
    FNotifier = new QSocketNotifier(static_cast<qintptr>(FSocket), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTCPDeviceSearch::readPendingDatagrams);
    return true;
}

void TTCPDeviceSearch::Stop()
{
    if (FSocket >= 0) {
        // Stop may run inside the notifier's own signal: it goes once that has returned.
        FNotifier->setEnabled(false);
        FNotifier->deleteLater();
        FNotifier = nullptr;
        ::close(FSocket);
        FSocket = -1;
    }
    FItems.Clear();
}

uint16_t TTCPDeviceSearch::LocalPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (FSocket < 0 || ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

void TTCPDeviceSearch::HandleDatagram(const QByteArray &datagram)
{
    const std::optional<TTCPSearchItem> item = ParseTCPAnnouncement(datagram);
    // A serial already known keeps its first address and port.
    if (!item || FItems.FindBySerial(item->Serial) != nullptr)
        return;
    emit Found(FItems.Add(*item));
}

void TTCPDeviceSearch::readPendingDatagrams()
{
    QByteArray datagram(static_cast<qsizetype>(MaxDatagramSize), Qt::Uninitialized);
    // Every datagram waiting is taken; a handler that stops the search ends the loop.
    while (FSocket >= 0) {
        const ssize_t received = ::recv(FSocket, datagram.data(), MaxDatagramSize, 0);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        HandleDatagram(datagram.left(static_cast<qsizetype>(received)));
    }
}

} // namespace wizard
