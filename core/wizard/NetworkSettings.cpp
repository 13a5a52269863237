/*
 * Moves the register's network settings between the wizard's setting records and three device
 * tables, always row 1, through the driver access held in FAccess. Wired addresses sit in the
 * network table as four integer fields each and pass through ParseIPAddress and FormatIPAddress.
 * WiFi addresses sit in the WiFi table as dotted text. The interfaces table holds the port, the
 * link flags, the SSID and the password for both links. Each write method parses every address it
 * checks before its first table write, so a bad address raises EConvertError and leaves the tables
 * untouched.
 */
#include "core/wizard/NetworkSettings.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"

#include <QStringList>

namespace wizard {

namespace {

// Every read and write in this file goes to this row.
constexpr int32_t Row = 1;

// Table 16: field 1 is 0 for DHCP, then four octets each for address, gateway, mask and DNS.
namespace LanField {
// Each address runs over four fields from its first one: IP is fields 3 to 6, gateway 7 to 10,
// mask 11 to 14 and DNS 15 to 18.
constexpr int32_t StaticIP = 1;
constexpr int32_t DHCPStatus = 2;
constexpr int32_t IP = 3;
constexpr int32_t Gateway = 7;
constexpr int32_t Mask = 11;
constexpr int32_t DNS = 15;
}

namespace InterfaceField {
// Fields of the network-interfaces table, shared by the wired and WiFi links.
constexpr int32_t NetworkOn = 3;
constexpr int32_t TCPPort = 4;
constexpr int32_t WiFiInterface = 6;
constexpr int32_t SSID = 7;
constexpr int32_t Password = 8;
constexpr int32_t RNDIS = 9;
}

// Table 22: field 1 is 0 for DHCP, then the addresses as dotted text.
namespace WiFiField {
constexpr int32_t StaticIP = 1;
constexpr int32_t IP = 2;
constexpr int32_t Mask = 3;
constexpr int32_t Gateway = 4;
constexpr int32_t DNS = 5;
}

} // namespace

TIPOctets ParseIPAddress(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    TIPOctets octets{};
    bool valid = parts.size() == 4;
    for (int i = 0; valid && i < 4; ++i) {
        const std::optional<qint64> octet = ReadInteger(parts[i], 0, 255);
        valid = octet.has_value();
        octets[static_cast<std::size_t>(i)] = static_cast<int32_t>(octet.value_or(0));
    }
    if (!valid)
        throw EConvertError(QStringLiteral("\"%1\" не является IP адресом").arg(text));
    return octets;
}

QString FormatIPAddress(const TIPOctets &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

TNetworkTables::TNetworkTables(TZelfa &driver) : FAccess(driver) {}

// A field 1 value of 0 means DHCP; any other value counts as a static address.
bool TNetworkTables::ReadDHCP()
{
    return FAccess.ReadTableInt(DeviceTable::Network, Row, LanField::StaticIP) == 0;
}

int32_t TNetworkTables::ReadDHCPStatus()
{
    return FAccess.ReadTableInt(DeviceTable::Network, Row, LanField::DHCPStatus);
}

QString TNetworkTables::ReadIPAddress()
{
    return ReadAddress(LanField::IP);
}

int32_t TNetworkTables::ReadTCPPort()
{
    return FAccess.ReadTableInt(DeviceTable::NetworkInterfaces, Row, InterfaceField::TCPPort);
}

// Reads fields firstField to firstField + 3 as the octets, in order, and joins them with dots.
QString TNetworkTables::ReadAddress(int32_t firstField)
{
    TIPOctets octets{};
    for (int i = 0; i < 4; ++i)
        octets[static_cast<std::size_t>(i)] = FAccess.ReadTableInt(DeviceTable::Network, Row, firstField + i);
    return FormatIPAddress(octets);
}

// DNS is read from fields 15 to 18 here, though the wired writes leave those fields as they are.
TLanSettings TNetworkTables::ReadLan()
{
    TLanSettings settings;
    settings.DHCP = ReadDHCP();
    settings.IP = ReadAddress(LanField::IP);
    settings.Gateway = ReadAddress(LanField::Gateway);
    settings.Mask = ReadAddress(LanField::Mask);
    settings.DNS = ReadAddress(LanField::DNS);
    settings.TCPPort = ReadTCPPort();
    return settings;
}

// The addresses come back as the table's text, unparsed; the port is the same interfaces-table
// field the wired links use.
TWiFiSettings TNetworkTables::ReadWiFi()
{
    TWiFiSettings settings;
    settings.SSID = FAccess.ReadTableStr(DeviceTable::NetworkInterfaces, Row, InterfaceField::SSID);
    settings.Password = FAccess.ReadTableStr(DeviceTable::NetworkInterfaces, Row, InterfaceField::Password);
    settings.Lan.DHCP = FAccess.ReadTableInt(DeviceTable::WiFi, Row, WiFiField::StaticIP) == 0;
    settings.Lan.IP = FAccess.ReadTableStr(DeviceTable::WiFi, Row, WiFiField::IP);
    settings.Lan.Mask = FAccess.ReadTableStr(DeviceTable::WiFi, Row, WiFiField::Mask);
    settings.Lan.Gateway = FAccess.ReadTableStr(DeviceTable::WiFi, Row, WiFiField::Gateway);
    settings.Lan.DNS = FAccess.ReadTableStr(DeviceTable::WiFi, Row, WiFiField::DNS);
    settings.Lan.TCPPort = ReadTCPPort();
    return settings;
}

// Octet i goes to field firstField + i, the layout that ReadAddress reads back.
void TNetworkTables::WriteAddress(int32_t firstField, const TIPOctets &octets)
{
    for (int i = 0; i < 4; ++i)
        FAccess.WriteTableField(DeviceTable::Network, Row, firstField + i, octets[static_cast<std::size_t>(i)]);
}

// Turns the network on and sets the WiFi-interface field to `wifi`, which is 0 from the wired
// writes and 1 from WriteWiFi; both call it only after their checks pass.
void TNetworkTables::WriteInterface(int32_t wifi)
{
    FAccess.WriteTableField(DeviceTable::NetworkInterfaces, Row, InterfaceField::NetworkOn, 1);
    FAccess.WriteTableField(DeviceTable::NetworkInterfaces, Row, InterfaceField::WiFiInterface, wifi);
}

void TNetworkTables::WriteWired(const TLanSettings &settings, int32_t rndis)
{
    // Every address is checked before the first write, so bad input leaves the register as it was.
    TIPOctets ip{}, gateway{}, mask{};
    // With DHCP the addresses are neither parsed nor written, so the table keeps whatever static
    // address it held.
    if (!settings.DHCP) {
        ip = ParseIPAddress(settings.IP);
        gateway = ParseIPAddress(settings.Gateway);
        mask = ParseIPAddress(settings.Mask);
    }
    WriteInterface(0);
    // The static-address field is the inverse of DHCP: 0 for DHCP, 1 for a static address.
    FAccess.WriteTableField(DeviceTable::Network, Row, LanField::StaticIP, settings.DHCP ? 0 : 1);
    if (!settings.DHCP) {
        WriteAddress(LanField::IP, ip);
        WriteAddress(LanField::Gateway, gateway);
        WriteAddress(LanField::Mask, mask);
    }
    FAccess.WriteTableField(DeviceTable::NetworkInterfaces, Row, InterfaceField::TCPPort, settings.TCPPort);
    // The RNDIS field tells the wired links apart: WriteEthernet passes 0 and WriteRNDIS passes 1.
    FAccess.WriteTableField(DeviceTable::NetworkInterfaces, Row, InterfaceField::RNDIS, rndis);
}

void TNetworkTables::WriteEthernet(const TLanSettings &settings)
{
    WriteWired(settings, 0);
}

void TNetworkTables::WriteRNDIS(const TLanSettings &settings)
{
    // DHCP is forced off, so the given IP, gateway and mask must all parse, or EConvertError is
    // raised before any write.
    TLanSettings fixed = settings;
    fixed.DHCP = false;
    WriteWired(fixed, 1);
}

void TNetworkTables::WriteWiFi(const TWiFiSettings &settings)
{
    const TLanSettings &lan = settings.Lan;
    // The parsed octets are thrown away; the calls only check all four addresses, DNS included,
    // before the first write.
    if (!lan.DHCP)
        for (const QString &address : {lan.IP, lan.Mask, lan.Gateway, lan.DNS})
            ParseIPAddress(address);
    WriteInterface(1);
    FAccess.WriteTableStr(DeviceTable::NetworkInterfaces, Row, InterfaceField::SSID, settings.SSID);
    FAccess.WriteTableStr(DeviceTable::NetworkInterfaces, Row, InterfaceField::Password, settings.Password);
    FAccess.WriteTableField(DeviceTable::WiFi, Row, WiFiField::StaticIP, lan.DHCP ? 0 : 1);
    if (!lan.DHCP) {
        // The text is stored trimmed, which is the same text ParseIPAddress checked, since it
        // trims too.
        FAccess.WriteTableStr(DeviceTable::WiFi, Row, WiFiField::IP, lan.IP.trimmed());
        FAccess.WriteTableStr(DeviceTable::WiFi, Row, WiFiField::Mask, lan.Mask.trimmed());
        FAccess.WriteTableStr(DeviceTable::WiFi, Row, WiFiField::Gateway, lan.Gateway.trimmed());
        FAccess.WriteTableStr(DeviceTable::WiFi, Row, WiFiField::DNS, lan.DNS.trimmed());
    }
    // The WiFi settings write the RNDIS flag before the port.
    FAccess.WriteTableField(DeviceTable::NetworkInterfaces, Row, InterfaceField::RNDIS, 0);
    FAccess.WriteTableField(DeviceTable::NetworkInterfaces, Row, InterfaceField::TCPPort, lan.TCPPort);
}

// Any non-zero count, negative ones included, gives the count message; only 0 gives the all-sent
// message.
QString OFDExchangeStateText(int32_t unsentCount)
{
    if (unsentCount != 0)
        return QStringLiteral("Кол-во неотправленных документов в ОФД: %1\r\nПроверьте настройки соединения с Интернет")
            .arg(unsentCount);
    return QStringLiteral("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\"");
}

} // namespace wizard
