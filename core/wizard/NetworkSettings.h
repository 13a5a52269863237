#pragma once

#include "core/wizard/untDriver.h"

#include <QString>

#include <array>
#include <cstdint>

class TZelfa;

namespace wizard {

using TIPOctets = std::array<int32_t, 4>;

// "a.b.c.d" with every part 0 to 255; anything else raises EConvertError.
TIPOctets ParseIPAddress(const QString &text);
QString FormatIPAddress(const TIPOctets &octets);

// The register's wired network settings (table 16) and its TCP port (table 21).
struct TLanSettings
{
    bool DHCP = false;
    QString IP;
    QString Mask;
    QString Gateway;
    QString DNS;
    int32_t TCPPort = 0;
};

// The register's WiFi settings (tables 21 and 22).
struct TWiFiSettings
{
    QString SSID;
    QString Password;
    TLanSettings Lan;
};

// The OFD link choices of the link-type page, in list order.
enum class TNetType : int32_t { Ethernet = 0, WiFi = 1, RNDIS = 2 };

// Reads and writes the register's network tables, row 1, on the wizard's table routines; every driver
// error raises "Ошибка <code>, <description>".
class TNetworkTables final
{
public:
    explicit TNetworkTables(TZelfa &driver);

    bool ReadDHCP();
    int32_t ReadDHCPStatus();
    QString ReadIPAddress();
    int32_t ReadTCPPort();

    // Table 16 and the port; DHCP from table 16 field 1.
    TLanSettings ReadLan();
    TWiFiSettings ReadWiFi();

    // The DNS address is shown but never written on the wired links.
    void WriteEthernet(const TLanSettings &settings);
    // RNDIS always uses a fixed address.
    void WriteRNDIS(const TLanSettings &settings);
    void WriteWiFi(const TWiFiSettings &settings);

private:
    QString ReadAddress(int32_t firstField);
    void WriteAddress(int32_t firstField, const TIPOctets &octets);
    void WriteInterface(int32_t wifi);
    void WriteWired(const TLanSettings &settings, int32_t rndis);

    DriverAccess FAccess;
};

// The OFD exchange page's text for the number of documents the register has not sent yet.
QString OFDExchangeStateText(int32_t unsentCount);

} // namespace wizard
