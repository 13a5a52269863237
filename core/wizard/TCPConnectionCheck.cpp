/*
 * Checks that a register answers over TCP at a typed address and port. On success it passes the
 * register's name and serial to the wizard's controller and enables Next.
 */
#include "core/wizard/TCPConnectionCheck.h"

#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"

namespace wizard {

namespace {

constexpr int32_t TCPCheckTimeout = 2000;

int32_t portOf(const QString &text)
{
    bool valid = false;
    const int32_t port = text.toInt(&valid);
    // Empty or non-numeric text raises here, before any driver property is set.
    if (!valid)
        throw EConvertError(QStringLiteral("\"%1\" не является целым числом").arg(text));
    return port;
}

} // namespace

TTCPCheckResult CheckTCPConnection(TZelfa &driver, const QString &address, const QString &portText,
                                   TController &controller)
{
    const int32_t port = portOf(portText);
    // All connection settings are set before the status request, with a 2000 ms connection
    // timeout.
    driver.put_ConnectionType(TCPSocketConnection);
    driver.put_ProtocolType(0);
    driver.put_ComputerName(address);
    driver.put_UseIPAddress(false);
    driver.put_TCPPort(port);
    driver.put_TCPConnectionTimeout(TCPCheckTimeout);
    // Any nonzero status result counts as no link: Next is disabled and a result is returned
    // instead of an exception.
    if (driver.GetECRStatus() != 0) {
        controller.EnableNext(false);
        return {false, QStringLiteral("Нет связи с устройством")};
    }
    // A failed read raises, leaving the controller's name and serial untouched.
    DriverCheck(driver, driver.ReadSerialNumber());
    const QString name = driver.get_UDescription().trimmed();
    const QString serial = driver.get_SerialNumber().trimmed();
    controller.KKTName = name;
    controller.KKTSN = serial;
    controller.EnableNext(true);
    return {true, QStringLiteral("Найдено устройство %1, Зав. номер: %2\r\nДля продолжения нажмите \"Далее\"").arg(name, serial)};
}

} // namespace wizard
