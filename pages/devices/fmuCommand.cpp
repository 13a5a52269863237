/*
 * Sends raw hex command bytes through the driver's ExchangeBytes and shows the reply. It can also
 * try every one-byte command code and list the codes the register answers as unsupported, and it
 * pings a URL through the driver. Each action runs inside runHandler, and BinaryConversion is set
 * to 1 before every exchange.
 */
#include "pages/devices/fmuCommand.h"

#include "driver/untDriver.h"
#include "pages/devices/DeviceMemo.h"
#include "toolkit/PrintPageWidgets.h"

#include <QPlainTextEdit>

namespace {

// The scan sends each code alone, with no password and no data; these codes it treats apart.
constexpr int ResetSettingsCode = 0x16;
// The ExchangeBytes result that puts a code on the unsupported list.
constexpr int UnsupportedResult = 55;

} // namespace

TfmCommand::TfmCommand(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmCommand"));
    setWindowTitle(tr("Команда"));
    BuildControlsOrDefer();
}

void TfmCommand::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder exchange = page.addLayout(TLayoutKind::Grid);
    exchange.addRows({
        {.name = edtTxData, .caption = tr("Команда, HEX:"), .hint = "TransferBytes", .value = QStringLiteral("13 1E 00 00 00")},
        {.name = edtRxData, .caption = tr("Ответ, HEX:"), .hint = "TransferBytes"},
    });
    exchange.moveToColumn(2, 1);
    exchange.addButtons({{"btnSend", tr("Передать"), "ExchangeBytes", [this] { btnSendClick(); }}});

    TPageBuilder scan = page.addLayout(TLayoutKind::Horizontal, 1);
    scan.addRow({.name = memOut, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    StyleDeviceMemo(FControls.get(memOut));
    TPageBuilder scanButtons = scan.addLayout(TLayoutKind::Vertical);
    scanButtons.addButtons({{"btnSupportedCommands", tr("Список неподдерживаемых команд"), "ExchangeBytes",
                             [this] { btnSupportedCommandsClick(); }}});
    scanButtons.addStretch();

    page.addSeparator();
    TPageBuilder pingRows = page.addLayout(TLayoutKind::Grid);
    pingRows.addRows({
        {.name = edtURL, .caption = tr("URL:"), .hint = "URL"},
        {.name = edtPingResult, .caption = tr("Результат пинга:"), .hint = "PingResult", .options = FieldOption::ReadOnly},
        {.name = edtPingTime, .caption = tr("Время пинга, мс:"), .hint = "PingTime", .options = FieldOption::ReadOnly},
    });
    pingRows.moveToColumn(2);
    pingRows.addButtons({{"TntBitBtn1", tr("Пинг"), "Ping", [this] { btnPingClick(); }}});
}

void TfmCommand::btnSendClick()
{
    runHandler([&](TDriver &d) {
        // Set before each transfer, so the hex text in edtTxData goes out in the same form in
        // every case.
        d.put_BinaryConversion(1);
        d.put_TransferBytes(FControls.text(edtTxData));
        d.ExchangeBytes();
        // The reply is read back from TransferBytes, the same property that carried the command.
        FControls.setText(edtRxData, d.get_TransferBytes());
    });
}

void TfmCommand::btnSupportedCommandsClick()
{
    runHandler([&](TDriver &d) {
        auto *memo = FControls.get(memOut);
        memo->clear();
        memo->appendPlainText(tr("Неподдерживаемые команды"));
        // Closing the window stops the scan between two commands.
        TPageLoop loop(this, FStopFlag, nullptr);
        // Codes 00 to FF are 256 in all; skipping 16h leaves at most 255 exchanges.
        for (int code = 0x00; code <= 0xFF; ++code) {
            // Sent alone, 16h would reset the register's settings.
            if (code == ResetSettingsCode)
                continue;
            d.put_BinaryConversion(1);
            // Each code is sent as two upper-case hex digits; for example, 10 becomes 0A and 255
            // becomes FF.
            d.put_TransferBytes(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
            const int32_t result = d.ExchangeBytes();
            if (result == UnsupportedResult)
                memo->appendPlainText(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
            // A negative result ends the scan at once. It is cast to unsigned for display, so -1
            // appears as Error: FFFFFFFF.
            if (result < 0) {
                memo->appendPlainText(QStringLiteral("Error: ") + QStringLiteral("%1").arg(static_cast<uint32_t>(result), 2, 16, QLatin1Char('0')).toUpper());
                return;
            }
            // The loop is checked after each exchange. When it says stop, the codes found so far
            // stay in the memo.
            if (!loop.keepGoing())
                return;
        }
    });
}

void TfmCommand::btnPingClick()
{
    runHandler([&](TDriver &d) {
        d.put_URL(FControls.text(edtURL));
        // The result and time are read only once execution has passed Check on Ping's result.
        Check(d.Ping());
        FControls.setText(edtPingResult, QString::number(d.get_PingResult()));
        FControls.setText(edtPingTime, QString::number(d.get_PingTime()));
    });
}
