/*
 * Writes a loader file or a firmware file to the register's SD card, and can format the card.
 * WriteFile hands the file to WriteSDCardFile together with TSDCardEvents callbacks. These update
 * the progress bar and label, let the page process events, report the stop flag, and enable
 * Прервать once sending begins. A label under the bar shows either success or the driver's error,
 * and EnableButtons keeps Прервать off whenever the page's buttons are enabled again.
 */
#include "pages/devices/fmuSDCard.h"

#include "core/devices/SDCardTransfer.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfmSDCard::TfmSDCard(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmSDCard"));
    setWindowTitle(tr("SD-карта"));
    BuildControlsOrDefer();
}

void TfmSDCard::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    const QList<QPushButton *> buttons = page.addButtons({
        {"btnWriteLoader", tr("Загрузить файл загрузчика на SD-карту..."), "LoadBlockOnSDCard",
         [this] { ChooseAndWriteFile(SDCard::Loader); }},
        {"btnWriteFirmware", tr("Загрузить файл прошивки на SD-карту..."), "LoadBlockOnSDCard",
         [this] { ChooseAndWriteFile(SDCard::Firmware); }},
        {"btnFormatSDCard", tr("Отформатировать SD-карту"), "ExchangeBytes", [this] { btnFormatSDCardClick(); }},
    });
    // The buttons are aligned left so they keep their own width instead of stretching across the
    // page.
    for (QPushButton *button : buttons)
        page.layout()->setAlignment(button, Qt::AlignLeft);

    TPageBuilder progress = page.addLayout(TLayoutKind::Horizontal);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    progress.addWidget(Progress, 1);
    progress.addButtons({{btnStop, tr("Прервать"), nullptr, [this] { FStopFlag = true; }}});
    FControls.setEnabled(btnStop, false);
    page.addRows({
        {.name = lblLoading, .value = tr("Загрузка: 0%")},
        {.name = lblSuccess, .value = tr("Запись прошла успешно"), .options = FieldOption::WordWrap},
    });
    FControls.get(lblSuccess)->hide();
    page.addStretch();
}

void TfmSDCard::EnableButtons(bool value)
{
    // The base call would turn Прервать on together with the other buttons, so it is switched off
    // again here.
    TPage::EnableButtons(value);
    // "Прервать" works only while blocks are being sent.
    if (value)
        FControls.setEnabled(btnStop, false);
}

void TfmSDCard::ChooseAndWriteFile(int32_t fileType)
{
    const QString fileName = PromptOpenFile(this, {}, QStringLiteral("*.bin (*.bin);;*.* (*)"));
    if (!fileName.isEmpty())
        WriteFile(fileName, fileType);
}

void TfmSDCard::ShowProgress(int percent)
{
    Progress->setValue(percent);
    // The label reads the value back from the bar. A percent outside 0..100 has no effect on a
    // QProgressBar, so the label keeps showing the previous value.
    FControls.setText(lblLoading, tr("Загрузка: %1%").arg(Progress->value()));
}

void TfmSDCard::WriteFile(const QString &fileName, int32_t fileType)
{
    runHandler([&](TDriver &d) {
        auto *success = FControls.get(lblSuccess);
        // Whatever ends the transfer, a driver error is shown under the bar.
        const auto showResult = [&] {
            FControls.setEnabled(btnStop, false);
            if (d.get_ResultCode() != 0) {
                success->setText(tr("Ошибка: ") + d.get_ResultCodeDescription());
                success->show();
            }
        };
        // Closing the window stops the transfer after the block being sent.
        TPageLoop loop(this, FStopFlag, nullptr);
        TSDCardEvents events;
        events.setProgress = [this, success](int percent) {
            // A new transfer reports 0% first, which hides the previous run's result.
            if (percent == 0)
                success->hide();
            ShowProgress(percent);
        };
        // This only lets the page process events; its return value is ignored, and stopping goes
        // through stopRequested.
        events.processEvents = [&loop] { loop.keepGoing(); };
        // FStopFlag is set by Прервать, and by TPageLoop when the window closes.
        events.stopRequested = [this] { return FStopFlag; };
        events.started = [this] {
            // Moving the bar to 1 shows that sending has begun before the first progress report
            // arrives.
            Progress->setValue(1);
            FControls.setEnabled(btnStop, true);
        };
        try {
            WriteSDCardFile(d, fileName, fileType, events);
        } catch (...) {
            // The driver's error is shown under the bar before the exception continues to
            // runHandler.
            showResult();
            // The window is closing: no message holds it open.
            if (loop.closing())
                throw EAbort();
            // Otherwise the original exception is rethrown unchanged.
            throw;
        }
        success->setText(tr("Запись прошла успешно"));
        success->show();
        showResult();
    });
}

void TfmSDCard::btnFormatSDCardClick()
{
    // Formatting is a single raw command sent with SendCommand, and its result goes through Check.
    runHandler([](TDriver &d) { Check(d.SendCommand(QByteArray::fromHex("FE0400000000"))); });
}
