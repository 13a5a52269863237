#include "core/devices/FirmwareWarnings.h"

#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QStringList>

namespace FirmwareUpdate {

namespace {

constexpr int32_t PortTable = 14;

// Texts of the page that shows them, marked for the translation tools under its context.
QString firmwareText(const char *text)
{
    return QCoreApplication::translate("TfmFirmwareUpdate", text);
}

} // namespace

std::optional<TFirmwareWarning> PortWarning(int32_t portNumber, int32_t tableResult, int64_t tableValue)
{
    if (portNumber == PortRS232)
        return TFirmwareWarning::NoDfuOnPort;
    if (portNumber != PortMainBoard || tableResult < 0)
        return std::nullopt;
    if (tableResult > 0 || tableValue != 0)
        return TFirmwareWarning::NoDfuUseUsbOrCard;
    return TFirmwareWarning::NoDfuUseCardMenu;
}

bool FNVersionNeedsWarning(const QString &fnSoftVersion)
{
    return !fnSoftVersion.contains(QLatin1String("fn 1.2")) && !fnSoftVersion.contains(QLatin1String("fn_v_1_2"));
}

bool ShiftNeedsWarning(int32_t ecrMode)
{
    return ecrMode != ModeShiftClosed;
}

QString WarningText(TFirmwareWarning warning)
{
    const QString noDfu = firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Данный тип подключения не поддерживает прошивку по dfu."));
    const QString goOn = firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Все равно продолжить?"));
    QStringList lines;
    switch (warning) {
    case TFirmwareWarning::NoDfuOnPort:
        lines = {noDfu, firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Выберите xmodem или подключите аппарат по USB.")), goOn};
        break;
    case TFirmwareWarning::NoDfuUseUsbOrCard:
        lines = {noDfu, firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Следует подключиться к УМ напрямую по MicroUSB")), firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "или установите карту памяти")),
                 firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "и прошейте через меню \"10. Сервис - SD-Карта\".")), goOn};
        break;
    case TFirmwareWarning::NoDfuUseCardMenu:
        lines = {noDfu, firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Прошейте через меню \"10. Сервис - SD-Карта")), firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "или подключите напрямую к УМ кабель MicroUSB")),
                 goOn};
        break;
    case TFirmwareWarning::FNVersion:
        lines = {firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Установленная в ККТ версия ФН скорее всего")), firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "несовместима c прошивкой для ФФД 1.2.")),
                 firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Если вы пытаетесь установить прошивку ")), firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "для ФФД 1.2, то это может привести к ")),
                 firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "блокировке ККТ.")), firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Вы уверены, что хотите продолжить?"))};
        break;
    case TFirmwareWarning::ShiftOpen:
        lines = {firmwareText(QT_TRANSLATE_NOOP("TfmFirmwareUpdate", "Смена не закрыта. Продолжить?"))};
        break;
    }
    return lines.join(QStringLiteral("\r\n"));
}

bool ConfirmFirmwareUpdate(TDriver &driver, const std::function<bool(const QString &message)> &confirm)
{
    const auto ask = [&](TFirmwareWarning warning) { return confirm(WarningText(warning)); };

    int32_t result = driver.GetECRStatus();
    if (result < 0)
        return false;
    if (result == 0) {
        const int32_t port = driver.get_PortNumber();
        int32_t tableResult = 0;
        int64_t tableValue = 0;
        if (port == PortMainBoard) {
            driver.put_TableNumber(PortTable);
            driver.put_RowNumber(1);
            driver.put_FieldNumber(1);
            tableResult = driver.ReadTable();
            if (tableResult < 0)
                return false;
            tableValue = driver.get_ValueOfFieldInteger();
        }
        if (const auto warning = PortWarning(port, tableResult, tableValue); warning && !ask(*warning))
            return false;
    }

    result = driver.FNGetVersion();
    if (result < 0)
        return false;
    if (result == 0 && FNVersionNeedsWarning(driver.get_FNSoftVersion()) && !ask(TFirmwareWarning::FNVersion))
        return false;

    result = driver.GetECRStatus();
    if (result < 0)
        return false;
    if (result == 0 && ShiftNeedsWarning(driver.get_ECRMode()) && !ask(TFirmwareWarning::ShiftOpen))
        return false;
    return true;
}

} // namespace FirmwareUpdate
