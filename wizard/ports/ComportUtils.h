#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace wizard {

// One serial port of the computer, named the way the driver numbers ports ("COM" + ComNumber).
struct TSerialPortRec
{
    QString Name;
    QString FriendlyName;
    // "USB\VID_xxxx&PID_xxxx" for a USB port, else the system location.
    QString HWStr;
    int32_t ComNumber = -1;

    // USB identifiers read from HWStr; 0 when absent or not hexadecimal.
    int32_t vid() const;
    int32_t pid() const;
};

// The driver's port number of a Linux serial device: ttyS<n> is COM n+1, ttyUSB<n> COM 33+n, ttyACM<n>
// COM 65+n; -1 for any other name.
int32_t ComNumberOfPortName(const QString &portName);

// Ports that no computer lists but that a register answers on (the emulated register's own port).
using ExtraSerialPorts = std::function<std::vector<int32_t>()>;
void SetExtraSerialPorts(ExtraSerialPorts ports);

class TSerialPorts final
{
public:
    // Clears the list and fills it with the system's serial ports, then the extra ports not listed yet.
    void EnumPorts();
    int IndexOfComNumber(int32_t comNumber) const;
    void Clear() { FItems.clear(); }
    void Add(TSerialPortRec port) { FItems.push_back(std::move(port)); }
    const std::vector<TSerialPortRec> &Items() const { return FItems; }

private:
    std::vector<TSerialPortRec> FItems;
};

} // namespace wizard
