/*
 * Checks ParseTCPAnnouncement on sample datagrams and the TTCPDeviceSearch UDP listener on the
 * local host. The parser looks for the SN, IP and port keys in that order, each after the previous
 * one, and rejects the datagram when a key is missing or the port is not a number. The listener
 * emits Found once per serial and drops malformed datagrams. Stop empties Items and resets
 * LocalPort to 0, even when called from a Found handler. Start may share a port with another
 * sharing listener but fails on a port held without sharing.
 */
#include "core/wizard/TCPDeviceSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace wizard;

TEST(UdpAnnouncement, ParsedAsTheRegistersSendIt)
{
    static const char NulInSerial[] = "SN:\xff\x00;IP:1.2.3.4; port:5";
    const struct {
        QByteArray datagram;
        bool accepted;
        const char *serial, *ip;
        int32_t port;
    } cases[] = {
        {"SN:0000000000012345;IP:192.168.1.5; port:7778", true, "0000000000012345", "192.168.1.5", 7778},
        {"SN=0001;IP=10.0.0.7;\nport= 7779 \r\n", true, "0001", "10.0.0.7", 7779},
        {"SN:0001;IP:10.0.0.7; port:\t42\x01", true, "0001", "10.0.0.7", 42},
        {"SN:0001;IP:10.0.0.7", false, "", "", 0},                 // no port
        {"SN:0001;IP:10.0.0.7; port:x", false, "", "", 0},          // port not a number
        {"SN:0001;IP:10.0.0.7; port:", false, "", "", 0},
        {"IP:10.0.0.7;SN:0001; port:1", false, "", "", 0},          // the address key is cut away with the serial
        {"SN:0001; port:1; IP", false, "", "", 0},                  // the port key is cut away with the address
        {"SNIPport", false, "", "", 0},
        {"", false, "", "", 0},
        {QByteArray(NulInSerial, sizeof(NulInSerial) - 1), true, "\xff", "1.2.3.4", 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.datagram.toStdString());
        const std::optional<TTCPSearchItem> item = ParseTCPAnnouncement(c.datagram);
        ASSERT_EQ(item.has_value(), c.accepted);
        if (!item)
            continue;
        if (c.datagram.contains('\0'))
            EXPECT_EQ(item->Serial, QString::fromLatin1("\xff\0", 2));
        else
            EXPECT_EQ(item->Serial, QLatin1String(c.serial));
        EXPECT_EQ(item->IP, QLatin1String(c.ip));
        EXPECT_EQ(item->Port, c.port);
    }
}

TEST(UdpAnnouncement, TheListenerTakesEachSerialOnceAndIgnoresMalformedDatagrams)
{
    // Port 0 lets the socket pick a free port, which LocalPort then reports.
    TTCPDeviceSearch search(0);
    QList<TTCPSearchItem> found;
    QObject::connect(&search, &TTCPDeviceSearch::Found, [&found](const TTCPSearchItem &item) { found << item; });
    ASSERT_TRUE(search.Start());
    ASSERT_NE(search.LocalPort(), 0);

    QUdpSocket sender;
    for (const QByteArray &datagram : {QByteArray("SN:0001;IP:10.0.0.7; port:7778"), QByteArray("garbage"),
                                       QByteArray("SN:0001;IP:10.0.0.8; port:7779"), QByteArray("SN:0002;IP:10.0.0.9; port:7780")})
        sender.writeDatagram(datagram, QHostAddress::LocalHost, search.LocalPort());
    QElapsedTimer timer;
    timer.start();
    // Events are processed on this thread so the socket's datagrams are delivered. The wait is
    // bounded at 5 s so the test cannot hang.
    while (found.size() < 2 && !timer.hasExpired(5000)) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_EQ(found.size(), 2);
    // The second announcement for serial 0001 is dropped, and the "garbage" datagram never reaches
    // Found.
    EXPECT_EQ(found[0].IP, QStringLiteral("10.0.0.7")) << "the first address of a serial stays";
    EXPECT_EQ(found[1].Serial, QStringLiteral("0002"));
    EXPECT_EQ(search.Items().Count(), 2);
    search.Stop();
    // Stop also empties the found items.
    EXPECT_EQ(search.Items().Count(), 0);
}

TEST(UdpAnnouncement, TheListenerSharesItsPortStopsFromItsHandlerAndListensAgain)
{
    TTCPDeviceSearch search(0);
    int found = 0;
    // The page stops the search from a handler, as Next does while the list fills.
    QObject::connect(&search, &TTCPDeviceSearch::Found, [&] {
        ++found;
        search.Stop();
    });
    QUdpSocket sender;
    const auto announce = [&](const QByteArray &datagram, int expected) {
        sender.writeDatagram(datagram, QHostAddress::LocalHost, search.LocalPort());
        QElapsedTimer timer;
        timer.start();
        while (found < expected && !timer.hasExpired(5000)) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    };

    ASSERT_TRUE(search.Start());
    // The second listener binds the first one's port. Its Stop resets its LocalPort without
    // affecting search.
    TTCPDeviceSearch other(search.LocalPort());
    EXPECT_TRUE(other.Start()) << "another listener on the computer shares the port";
    other.Stop();
    EXPECT_EQ(other.LocalPort(), 0);

    announce("SN:0001;IP:10.0.0.7; port:7778", 1);
    ASSERT_EQ(found, 1);
    EXPECT_EQ(search.LocalPort(), 0) << "stopped inside its own handler";
    EXPECT_EQ(search.Items().Count(), 0);

    // After a Stop inside the handler, Start binds again, and LocalPort is non-zero once more.
    ASSERT_TRUE(search.Start());
    ASSERT_NE(search.LocalPort(), 0);
    announce("SN:0002;IP:10.0.0.8; port:7779", 2);
    EXPECT_EQ(found, 2) << "a search started again hears the next announcement";
}

TEST(UdpAnnouncement, APortHeldWithoutSharingIsRefused)
{
    QUdpSocket holder;
    // DontShareAddress makes the holder refuse sharing, so Start fails and LocalPort stays 0.
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
    TTCPDeviceSearch search(holder.localPort());
    EXPECT_FALSE(search.Start());
    EXPECT_EQ(search.LocalPort(), 0);
}
