/*
 * Starts a firmware update from a chosen file and follows its progress. The update click first
 * asks FirmwareUpdate::ConfirmFirmwareUpdate, passing it a callback that shows a warning as an
 * OK/Cancel question. It then gives the driver the method index and file name and starts a 300 ms
 * timer. Each tick reads the status code and message into a read-only field, and restarts the
 * timer only while the status equals StatusRunning.
 */
#include "pages/devices/fmuFirmwareUpdate.h"

#include "core/devices/FirmwareWarnings.h"
#include "driver/untDriver.h"
#include "toolkit/Guarded.h"
#include "toolkit/Prompts.h"

#include <QTimer>

TfmFirmwareUpdate::TfmFirmwareUpdate(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFirmwareUpdate"));
    setWindowTitle(tr("Прошивка"));
    BuildControlsOrDefer();
}

void TfmFirmwareUpdate::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder form = page.addLayout(TLayoutKind::Grid);
    form.addRows({
        // No length limit: a chosen path longer than the edit allows would be cut and name another file.
        {.name = edtFileName, .caption = tr("Файл прошивки:"), .hint = "FileName"},
        {.name = cbUpdateMethod, .caption = tr("Метод обновления прошивки:"),
         .hint = "UpdateFirmwareMethod", .value = 0,
         .items = {tr("DFU (подключение по USB)"), tr("XMODEM (подключение по RS-232)")}},
        {.name = edtFWUpdateStatus, .caption = tr("Состояние обновления:"), .hint = "UpdateFirmwareStatus",
         .options = FieldOption::ReadOnly | FieldOption::NotPersisted},
    });
    form.moveToColumn(2);
    form.addButtons({{"btnOpenFile", QStringLiteral("..."), nullptr, [this] { btnOpenFileClick(); }}});
    TPageBuilder actions = page.addLayout(TLayoutKind::Horizontal);
    actions.addButtons({
        {"btnUpdateFirmware", tr("Начать обновление прошивки"), "UpdateFirmware", [this] { btnUpdateFirmwareClick(); }},
        {"btnCancelFirmwareUpdate", tr("Прервать обновление прошивки"), "CancelFirmwareUpdate",
         [this] { btnCancelFirmwareUpdateClick(); }},
    });
    actions.addStretch();
    page.addStretch();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(300);
    // The tick calls the driver outside runHandler, so it gets its own runGuarded wrapper.
    connect(Timer, &QTimer::timeout, this, [this] { runGuarded([this] { TimerTimer(); }, this); });
}

void TfmFirmwareUpdate::btnOpenFileClick()
{
    const QString current = FControls.text(edtFileName);
    // An empty field proposes upd_app.bin; otherwise the dialog starts from the current path.
    const QString fileName = PromptOpenFile(this, current.isEmpty() ? QStringLiteral("upd_app.bin") : current,
                                            QStringLiteral("*.bin (*.bin);;*.* (*)"));
    // A cancelled dialog leaves the field as it was.
    if (!fileName.isEmpty())
        FControls.setText(edtFileName, fileName);
}

void TfmFirmwareUpdate::btnUpdateFirmwareClick()
{
    runHandler([&](TDriver &d) {
        const auto confirm = [this](const QString &message) {
            // The negative button is the default, so a stray Enter does not confirm the warning.
            return PromptQuestion(this, {.title = tr("Внимание!"), .text = message, .okCancel = true, .warning = true,
                                         .negativeIsDefault = true});
        };
        // A declined warning returns before any driver property is set.
        if (!FirmwareUpdate::ConfirmFirmwareUpdate(d, confirm))
            return;
        // The combo index is the method value: 0 for DFU, 1 for XMODEM, in the order of its items.
        d.put_UpdateFirmwareMethod(FControls.index(cbUpdateMethod));
        d.put_FileName(FControls.text(edtFileName));
        d.UpdateFirmware();
        // The timer starts only after UpdateFirmware returns; if that call throws, no polling
        // begins.
        Timer->start();
    });
}

void TfmFirmwareUpdate::btnCancelFirmwareUpdateClick()
{
    runHandler([](TDriver &d) { d.CancelFirmwareUpdate(); });
}

void TfmFirmwareUpdate::TimerTimer()
{
    // Stopped first, so a failing read is reported once rather than every 300 ms.
    Timer->stop();
    // The tick reaches the driver through a DriverTransaction held for the rest of the method.
    DriverTransaction transaction;
    TDriver &d = transaction.driver();
    const int32_t status = d.get_UpdateFirmwareStatus();
    FControls.setText(edtFWUpdateStatus, QStringLiteral("%1, %2").arg(status).arg(d.get_UpdateFirmwareStatusMessage()));
    // Any other status leaves the timer stopped, so polling ends with the last status shown in the
    // field.
    if (status == FirmwareUpdate::StatusRunning)
        Timer->start();
}
