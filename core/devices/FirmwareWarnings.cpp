/*
 * Decides which warnings to show before a firmware update and asks the user about each in turn.
 * ConfirmFirmwareUpdate queries the register through TDriver for its port, its FN version and its
 * shift mode. It passes the answers to PortWarning, FNVersionNeedsWarning and ShiftNeedsWarning,
 * and hands the WarningText of each raised warning to confirm. The first failed query or declined
 * warning ends the checks with false.
 */
#include "core/devices/FirmwareWarnings.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QStringList>

namespace FirmwareUpdate {

namespace {

// Texts of the page that shows them, marked for the translation tools under its context.
class FirmwareTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TfmFirmwareUpdate)
};

} // namespace

// An RS232 port warns without any table answer, and every port other than RS232 and the main board
// never warns. On the main board, a failed read (negative result) raises nothing, a positive
// result or a non-zero value gives NoDfuUseUsbOrCard, and only a result of 0 with value 0 gives
// NoDfuUseCardMenu. For example, result 0 with value 1 gives NoDfuUseUsbOrCard.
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
    // The match is case-sensitive, and any text lacking both markers warns, including empty text.
    return !fnSoftVersion.contains(QLatin1String("fn 1.2")) && !fnSoftVersion.contains(QLatin1String("fn_v_1_2"));
}

bool ShiftNeedsWarning(int32_t ecrMode)
{
    // Every mode other than ModeShiftClosed counts as an open shift.
    return ecrMode != ModeShiftClosed;
}

QString WarningText(TFirmwareWarning warning)
{
    const QString noDfu = FirmwareTexts::tr("Данный тип подключения не поддерживает прошивку по dfu.");
    const QString goOn = FirmwareTexts::tr("Все равно продолжить?");
    QStringList lines;
    switch (warning) {
    case TFirmwareWarning::NoDfuOnPort:
        lines = {noDfu, FirmwareTexts::tr("Выберите xmodem или подключите аппарат по USB."), goOn};
        break;
    case TFirmwareWarning::NoDfuUseUsbOrCard:
        lines = {noDfu, FirmwareTexts::tr("Следует подключиться к УМ напрямую по MicroUSB"), FirmwareTexts::tr("или установите карту памяти"),
                 FirmwareTexts::tr("и прошейте через меню \"10. Сервис - SD-Карта\"."), goOn};
        break;
    case TFirmwareWarning::NoDfuUseCardMenu:
        lines = {noDfu, FirmwareTexts::tr("Прошейте через меню \"10. Сервис - SD-Карта"), FirmwareTexts::tr("или подключите напрямую к УМ кабель MicroUSB"),
                 goOn};
        break;
    case TFirmwareWarning::FNVersion:
        lines = {FirmwareTexts::tr("Установленная в ККТ версия ФН скорее всего"), FirmwareTexts::tr("несовместима c прошивкой для ФФД 1.2."),
                 FirmwareTexts::tr("Если вы пытаетесь установить прошивку "), FirmwareTexts::tr("для ФФД 1.2, то это может привести к "),
                 FirmwareTexts::tr("блокировке ККТ."), FirmwareTexts::tr("Вы уверены, что хотите продолжить?")};
        break;
    case TFirmwareWarning::ShiftOpen:
        lines = {FirmwareTexts::tr("Смена не закрыта. Продолжить?")};
        break;
    }
    // The lines are joined with CR LF and no break follows the last one.
    return lines.join(QStringLiteral("\r\n"));
}

bool ConfirmFirmwareUpdate(TDriver &driver, const std::function<bool(const QString &message)> &confirm)
{
    const auto ask = [&](TFirmwareWarning warning) { return confirm(WarningText(warning)); };

    int32_t result = driver.GetECRStatus();
    // A negative result ends the checks silently. A positive result only skips the port check, and
    // the FN check below still runs.
    if (result < 0)
        return false;
    if (result == 0) {
        const int32_t port = driver.get_PortNumber();
        int32_t tableResult = 0;
        int64_t tableValue = 0;
        if (port == PortMainBoard) {
            // Table, row and field are set before ReadTable, which reads the field they name.
            // tableValue is fetched only after a successful read.
            driver.put_TableNumber(DeviceTable::Port);
            driver.put_RowNumber(1);
            driver.put_FieldNumber(1);
            tableResult = driver.ReadTable();
            if (tableResult < 0)
                return false;
            tableValue = driver.get_ValueOfFieldInteger();
        }
        // For ports other than the main board, the zero table answer is passed but ignored by
        // PortWarning.
        if (const auto warning = PortWarning(port, tableResult, tableValue); warning && !ask(*warning))
            return false;
    }

    result = driver.FNGetVersion();
    if (result < 0)
        return false;
    if (result == 0 && FNVersionNeedsWarning(driver.get_FNSoftVersion()) && !ask(TFirmwareWarning::FNVersion))
        return false;

    // The shift check takes its own status result, so it runs whenever this second query returns
    // 0, whatever the first one answered.
    result = driver.GetECRStatus();
    if (result < 0)
        return false;
    if (result == 0 && ShiftNeedsWarning(driver.get_ECRMode()) && !ask(TFirmwareWarning::ShiftOpen))
        return false;
    return true;
}

} // namespace FirmwareUpdate
