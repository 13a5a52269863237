/*
 * Lists the computer's serial ports under the driver's COM numbering and reads USB identifiers
 * back from each port's hardware string. EnumPorts maps each device name through
 * ComNumberOfPortName and drops those it cannot map. It builds an upper-case USB\VID_&PID_ string
 * or keeps the system location, then appends ports from the process-wide callback set by
 * SetExtraSerialPorts. vid and pid parse that string back case-insensitively.
 */
#include "wizard/ports/ComportUtils.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

namespace wizard {

namespace {

ExtraSerialPorts &extraPorts()
{
    // One callback for the whole process; empty until SetExtraSerialPorts is called, and replaced
    // by each later call.
    static ExtraSerialPorts ports;
    return ports;
}

// The four hexadecimal digits after a marker of the lower-cased hardware id; 0 when missing or not hex.
int32_t hexAfter(const QString &hwStr, QLatin1String marker)
{
    const QString lower = hwStr.toLower();
    // Lower-casing lets the upper-case strings EnumPorts builds match the lower-case markers.
    const int at = lower.indexOf(marker);
    if (at < 0)
        return 0;
    bool valid = false;
    // Reads up to four characters after the marker: for "usb\vid_1a2b&pid_3c4d" and "vid_" it
    // takes "1a2b", giving 0x1A2B.
    const int32_t value = lower.mid(at + marker.size(), 4).toInt(&valid, 16);
    return valid ? value : 0;
}

} // namespace

int32_t TSerialPortRec::vid() const
{
    return hexAfter(HWStr, QLatin1String("vid_"));
}

int32_t TSerialPortRec::pid() const
{
    // Only a port with a vendor id carries a product id.
    return HWStr.toLower().contains(QLatin1String("vid_")) ? hexAfter(HWStr, QLatin1String("pid_")) : 0;
}

int32_t ComNumberOfPortName(const QString &portName)
{
    // Only one or two digits match, so ttyUSB123 gives -1.
    static const QRegularExpression pattern(QStringLiteral("^tty(S|USB|ACM)(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(portName);
    if (!match.hasMatch())
        return -1;
    const int index = match.captured(2).toInt();
    const QString kind = match.captured(1);
    // Example: ttyUSB3 gives 33 + 3 = 36 and ttyS0 gives 1; ttyACM40 matches the pattern but gives
    // -1, because only indexes below 32 are accepted.
    const int first = kind == QLatin1String("S") ? 1 : kind == QLatin1String("USB") ? 33 : 65;
    return index < 32 ? first + index : -1;
}

void SetExtraSerialPorts(ExtraSerialPorts ports)
{
    extraPorts() = std::move(ports);
}

void TSerialPorts::EnumPorts()
{
    // The list is rebuilt from scratch, so ports added earlier with Add are dropped.
    FItems.clear();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        TSerialPortRec port;
        port.ComNumber = ComNumberOfPortName(info.portName());
        if (port.ComNumber < 0)
            continue;
        port.Name = QStringLiteral("COM%1").arg(port.ComNumber);
        // trimmed drops the leading space left by an empty description, giving "(/dev/ttyS0)".
        port.FriendlyName = QStringLiteral("%1 (%2)").arg(info.description(), info.systemLocation()).trimmed();
        port.HWStr = info.hasVendorIdentifier() && info.hasProductIdentifier()
                         ? QStringLiteral("USB\\VID_%1&PID_%2")
                               .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                               .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'))
                               .toUpper()
                         : info.systemLocation();
        FItems.push_back(std::move(port));
    }
    if (!extraPorts())
        return;
    for (const int32_t comNumber : extraPorts()()) {
        // A system port wins over an extra one with the same number.
        if (comNumber < 0 || IndexOfComNumber(comNumber) >= 0)
            continue;
        // Extra ports get no HWStr, so their vid and pid read 0.
        TSerialPortRec port;
        port.ComNumber = comNumber;
        port.Name = QStringLiteral("COM%1").arg(comNumber);
        port.FriendlyName = port.Name;
        FItems.push_back(std::move(port));
    }
}

int TSerialPorts::IndexOfComNumber(int32_t comNumber) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].ComNumber == comNumber)
            return static_cast<int>(i);
    return -1;
}

} // namespace wizard
