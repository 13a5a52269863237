/*
 * Offers the two FFD versions, reads the register's FFD, and decides whether choosing FFD 1.2
 * needs a warning about the firmware. FFDChoiceNeedsWarning reads the model, the table layout and
 * the firmware version from the register. It then passes them to FirmwareMayLackFFD12, which holds
 * the rule alone so it can be checked without a device.
 */
#include "wizard/FFDChoice.h"

#include "driver/TavrixLib_TLB.h"
#include "wizard/untDriver.h"

namespace wizard {

namespace {

constexpr int32_t ModelWithFFD12 = 152;

} // namespace

TCodedItems FFDChoices()
{
    return {{FFD105, QStringLiteral("ФФД 1.05")}, {FFD12, QStringLiteral("ФФД 1.2")}};
}

int FFDChoiceIndex(int32_t code)
{
    return static_cast<int>(CodedItemIndex(FFDChoices(), code));
}

int32_t ReadKKTFFD(TZelfa &driver)
{
    DisconnectOnExit disconnect(driver);
    return DriverAccess(driver).ReadFFD();
}

bool FirmwareMayLackFFD12(int32_t uModel, bool newTableLayout, const QString &softVersion, int32_t code)
{
    // Example: code FFD12, model 100, old layout and firmware "C.2" pass every test and give true;
    // "C.3", "D.1" or model 152 give false.
    if (code != FFD12 || uModel == ModelWithFFD12 || newTableLayout)
        return false;
    if (softVersion.startsWith(u'D'))
        return false;
    return softVersion != QStringLiteral("C.3") && softVersion != QStringLiteral("C.4") &&
           softVersion != QStringLiteral("E.3");
}

bool FFDChoiceNeedsWarning(TZelfa &driver, int32_t code)
{
    DisconnectOnExit disconnect(driver);
    DriverAccess access(driver);
    access.Check(driver.GetDeviceMetrics());
    const int32_t uModel = driver.get_UModel();
    // Returns before GetECRStatus, so the firmware version is read only for old-layout registers
    // of other models; newTableLayout is then known to be false.
    if (uModel == ModelWithFFD12 || access.ReadLayoutParam())
        return false;
    access.Check(driver.GetECRStatus());
    return FirmwareMayLackFFD12(uModel, false, driver.get_ECRSoftVersion(), code);
}

QString FFD12WarningText()
{
    return QStringLiteral("Установленная в ККТ версия прошивки\r\nскорее всего несовместима ФФД 1.2\r\n"
                          "Вы уверены, что хотите продолжить?");
}

} // namespace wizard
