/*
 * Asks the driver to find the device using the driver's own settings, and writes the outcome into
 * a fixed-pitch, non-wrapping memo.
 */
#include "pages/connection/fmuFindDevice.h"

#include "driver/untDriver.h"
#include "toolkit/ComPort.h"

#include <QFont>
#include <QPlainTextEdit>

TfmFindDevice::TfmFindDevice(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFindDevice"));
    setWindowTitle(tr("Поиск устройства"));
    BuildControlsOrDefer();
}

void TfmFindDevice::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRow({.name = Memo, .options = FieldOption::Stretch});
    auto *memo = FControls.get(Memo);
    memo->setFont(FixedPitchFont());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addStretch();
    buttons.addButtons({{btnFindDevice, tr("Поиск"), "FindDevice", [this] { btnFindDeviceClick(); }}});
    FControls.get(btnFindDevice)->setToolTip(tr("Поиск устройства"));
}

void TfmFindDevice::btnFindDeviceClick()
{
    auto *memo = FControls.get(Memo);
    runHandler([memo](TDriver &d) {
        // Updates stay off while the memo is cleared and filled. The local struct's destructor
        // turns them back on whether the lambda returns early, returns normally or leaves by an
        // exception.
        memo->setUpdatesEnabled(false);
        // Redrawn whatever the search ends with.
        const struct RedrawOnExit
        {
            QPlainTextEdit *memo;
            ~RedrawOnExit() { memo->setUpdatesEnabled(true); }
        } redraw{memo};
        memo->clear();
        // Any nonzero result counts as not found.
        if (d.FindDevice() != 0) {
            memo->appendPlainText(tr("Устройство не найдено."));
            return;
        }
        memo->appendPlainText(tr("Устройство найдено."));
        // Port and rate are read from the driver after a successful search, and the rate goes
        // through IntToBaudRate before it is displayed.
        memo->appendPlainText(tr("Порт: COM%1, Скорость: %2").arg(d.get_ComNumber()).arg(IntToBaudRate(d.get_BaudRate())));
    });
}
