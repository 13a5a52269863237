#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QSocketNotifier;

namespace wizard {

// A register that announced itself on the local network.
struct TTCPSearchItem
{
    QString Serial;
    QString IP;
    int32_t Port = 0;
};

// Reads an announcement "SN<sep>serial;IP<sep>address;<one char>port<sep>number"; anything malformed
// (a key missing, a port that is not a number) gives nothing.
std::optional<TTCPSearchItem> ParseTCPAnnouncement(const QByteArray &datagram);

class TTCPSearchItems final
{
public:
    const TTCPSearchItem &Add(TTCPSearchItem item);
    // Exact, case-sensitive match; null when absent.
    const TTCPSearchItem *FindBySerial(const QString &serial) const;
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    const TTCPSearchItem &GetItem(int index) const { return FList.at(static_cast<std::size_t>(index)); }

private:
    std::vector<TTCPSearchItem> FList;
};

// Listens for the registers' UDP announcements; reports each serial number once, on the thread that owns it.
// A plain socket watched by the event loop: the wizard needs no network library for it.
class TTCPDeviceSearch final : public QObject
{
    Q_OBJECT

public:
    static constexpr uint16_t AnnouncementPort = 16327;

    explicit TTCPDeviceSearch(uint16_t port = AnnouncementPort, QObject *parent = nullptr);
    ~TTCPDeviceSearch() override;

    // False when the port cannot be bound (another listener holds it): no announcements then.
    bool Start();
    // Stops listening and forgets the registers found.
    void Stop();
    uint16_t LocalPort() const;
    const TTCPSearchItems &Items() const { return FItems; }
    // Takes one datagram as the socket delivers it.
    void HandleDatagram(const QByteArray &datagram);

signals:
    void Found(const wizard::TTCPSearchItem &item);

private:
    void readPendingDatagrams();

    uint16_t FPort;
    // The bound socket, -1 while not listening; the notifier reports its datagrams.
    int FSocket = -1;
    QSocketNotifier *FNotifier = nullptr;
    TTCPSearchItems FItems;
};

} // namespace wizard
