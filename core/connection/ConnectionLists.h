#pragma once

#include <QStringList>
#include <QVariantList>

#include <cstdint>

// The port and rate lists of the connection pages and how the driver's numbers map onto them.
namespace ConnectionLists {

inline constexpr int ComPortCount = 256;
inline constexpr int32_t TCPSocketInterface = 128;

// "COM1" to "COM256", each carrying its number.
QStringList ComPortNames();
QVariantList ComPortNumbers();
// "2400" to "921600": the item index is the driver's baud-rate index.
QStringList BaudRateNames();
// The codes the interface box's items ("RS-232", "Bluetooth", "USB", "WiFi", "TCP socket") carry.
QVariantList InterfaceCodes();

// The list item of a driver's port number (number - 1), or -1 (no selection) when the list has none.
int ComPortIndex(int32_t comNumber);
// The list item of a driver's baud-rate index, or -1 when the list has none.
int BaudRateIndex(int32_t baudRate);

} // namespace ConnectionLists
