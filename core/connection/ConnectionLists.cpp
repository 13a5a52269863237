/*
 * Builds the item lists of the connection pages and maps the driver's port numbers and baud-rate
 * indexes onto list rows.
 */
#include "core/connection/ConnectionLists.h"

#include <array>

namespace ConnectionLists {

namespace {

constexpr std::array<int32_t, 10> BaudRates = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
// The interface box's items carry these codes in this order, so the TCP socket item carries 128
// rather than 4.
constexpr std::array<int32_t, 5> Interfaces = {0, 1, 2, 3, TCPSocketInterface};

} // namespace

QStringList ComPortNames()
{
    QStringList names;
    for (int number = 1; number <= ComPortCount; ++number)
        names.append(QStringLiteral("COM%1").arg(number));
    return names;
}

QVariantList ComPortNumbers()
{
    QVariantList numbers;
    for (int number = 1; number <= ComPortCount; ++number)
        numbers.append(number);
    return numbers;
}

QStringList BaudRateNames()
{
    QStringList names;
    for (int32_t rate : BaudRates)
        names.append(QString::number(rate));
    return names;
}

QVariantList InterfaceCodes()
{
    QVariantList codes;
    for (int32_t code : Interfaces)
        codes.append(code);
    return codes;
}

// Port 1 maps to row 0 and port 256 to row 255; 0 or 257 gives -1.
int ComPortIndex(int32_t comNumber)
{
    return comNumber >= 1 && comNumber <= ComPortCount ? comNumber - 1 : -1;
}

int BaudRateIndex(int32_t baudRate)
{
    // The argument is already the driver's index, not a rate, so 0 to 9 map to themselves: 9
    // selects "921600", while 10 or -1 give -1.
    return baudRate >= 0 && baudRate < static_cast<int32_t>(BaudRates.size()) ? baudRate : -1;
}

} // namespace ConnectionLists
