/*
 * Checks the dotted-quad IP address conversions and the OFD exchange status message shown by the
 * network settings step.
 */
#include "core/wizard/NetworkSettings.h"

#include "driver/Exceptions.h"

#include <gtest/gtest.h>

using namespace wizard;

TEST(NetworkSettings, IPAddressTextAndOctets)
{
    EXPECT_EQ(ParseIPAddress(QStringLiteral("192.168.0.254")), (TIPOctets{192, 168, 0, 254}));
    EXPECT_EQ(ParseIPAddress(QStringLiteral(" 10.0.0.1 ")), (TIPOctets{10, 0, 0, 1}));
    EXPECT_EQ(FormatIPAddress({1, 2, 3, 4}), QStringLiteral("1.2.3.4"));
    // Each of these must raise EConvertError rather than give octets: empty text, three or five
    // parts, a part above 255, a minus sign, letters, and an empty part between dots.
    for (const char *bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.-1", "a.b.c.d", "1..2.3"})
        EXPECT_THROW(ParseIPAddress(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST(NetworkSettings, OFDExchangeStateText)
{
    EXPECT_EQ(OFDExchangeStateText(3), QStringLiteral("Кол-во неотправленных документов в ОФД: 3\r\n"
                                                      "Проверьте настройки соединения с Интернет"));
    EXPECT_EQ(OFDExchangeStateText(0), QStringLiteral("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\""));
}
