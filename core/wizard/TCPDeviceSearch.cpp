#include "core/wizard/TCPDeviceSearch.h"

#include "driver/LogCategories.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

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

TTCPDeviceSearch::TTCPDeviceSearch(uint16_t port, QObject *parent) : QObject(parent), FPort(port)
{
    FServer = new QUdpSocket(this);
    connect(FServer, &QUdpSocket::readyRead, this, &TTCPDeviceSearch::readPendingDatagrams);
}

TTCPDeviceSearch::~TTCPDeviceSearch()
{
    Stop();
}

bool TTCPDeviceSearch::Start()
{
    if (FServer->state() == QAbstractSocket::BoundState)
        return true;
    // Other programs on the computer may listen for the same announcements.
    if (FServer->bind(QHostAddress::AnyIPv4, FPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return true;
    qCWarning(lcNetwork, "UDP announcements cannot be received: %s", qUtf8Printable(FServer->errorString()));
    return false;
}

void TTCPDeviceSearch::Stop()
{
    FServer->close();
    FItems.Clear();
}

uint16_t TTCPDeviceSearch::LocalPort() const
{
    return FServer->localPort();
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
    while (FServer->hasPendingDatagrams())
        HandleDatagram(FServer->receiveDatagram().data());
}

} // namespace wizard
