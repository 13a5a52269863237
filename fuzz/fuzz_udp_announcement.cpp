// A register's network announcement as any bytes: the reader either gives nothing or a register whose
// fields come from the datagram; the listener takes each serial once.
#include "core/wizard/TCPDeviceSearch.h"
#include "fuzz/FuzzRequire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const std::optional<wizard::TTCPSearchItem> item = wizard::ParseTCPAnnouncement(data);
    if (!item)
        return 0;
    const QString text = QString::fromLatin1(data);
    require(text.contains(item->Serial) && text.contains(item->IP));
    require(!item->Serial.contains(QLatin1Char(';')) && !item->IP.contains(QLatin1Char(';')));

    wizard::TTCPDeviceSearch search(0);
    int found = 0;
    QObject::connect(&search, &wizard::TTCPDeviceSearch::Found, [&found](const wizard::TTCPSearchItem &) { ++found; });
    search.HandleDatagram(data);
    search.HandleDatagram(data);
    require(found == 1 && search.Items().Count() == 1);
    return 0;
}
