/*
 * Builds the FN archive page and runs its two exports: reading a range of fiscal documents into a
 * file, and exporting sale notifications. Both run inside runHandler with the driver. Both report
 * to one progress bar and percent label through the TProgressEvents made by ProgressEvents. The
 * stop button sets FStopFlag, which reaches the reader or exporter through stopRequested. The
 * document range comes from two spin boxes that btnReadLastDocClick can fill, and the notification
 * range comes from two edits that btnGetNotificationCountClick fills and chkDownloadAll disables.
 * A successful save shows one information prompt after runHandler has returned.
 */
#include "pages/fiscal_storage/fmuFNArchive.h"

#include "driver/Exceptions.h"
#include "driver/InputText.h"
#include "driver/untDriver.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <climits>
#include <optional>

// The dialog saves the archive in the format of the filter the user ends on: 1 for the first.
const char *const ArchiveFilters[] = {QT_TRANSLATE_NOOP("TfmFNArchive", "Отчет о считывании ФД (*.crpt)"),
                                      QT_TRANSLATE_NOOP("TfmFNArchive", "Отчет о считывании ФД (*.txt)")};

TfmFNArchive::TfmFNArchive(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNArchive"));
    setWindowTitle(tr("Архив ФН"));
    BuildControlsOrDefer();
}

void TfmFNArchive::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder archive = page.addGroup({tr("Выгрузка архива ФН (для ЦРПТ)")}, TLayoutKind::Form);
    // Both document numbers are limited to 1..INT_MAX, and both start at 1.
    archive.addRows({
        {.name = seFirstDocumentNumber, .caption = tr("Номер первого ФД:"), .value = 1,
         .minimum = 1, .maximum = INT_MAX},
        {.name = seLastDocumentNumber, .caption = tr("Номер последнего ФД:"), .value = 1,
         .minimum = 1, .maximum = INT_MAX},
    });
    archive.addButtons({{"btnReadLastDoc", tr("Прочитать номер последнего ФД"), "FNGetStatus", [this] { btnReadLastDocClick(); }}});
    archive.addRow({.name = chkIncludeMarkingOnly, .caption = tr("Включать только чеки с тегом 1162")});
    archive.addButtons({{"btnReadFNArchive", tr("Прочитать и сохранить архив ФН в файл..."), nullptr,
                         [this] { btnReadFNArchiveClick(); }}});

    TPageBuilder notifications = page.addGroup({tr("Отчет о реализации маркированного товара (ФФД 1.2)")}, TLayoutKind::Form);
    notifications.addRows({
        {.name = edtFirstNotification, .caption = tr("Номер первого увед.:"), .value = QStringLiteral("1")},
        {.name = edtNotificationCount, .caption = tr("Кол-во уведомлений:"), .value = QStringLiteral("1")},
        // Restoring the settings sets the box without a click; the fields must follow it then too.
        {.name = chkDownloadAll, .caption = tr("Выгрузить все уведомления"), .value = true,
         .onChange = [this] { UpdateNotificationFields(); }},
    });
    notifications.addButtons({
        {"btnGetNotificationCount", tr("Запросить кол-во уведомлений"), "FNBeginReadNotifications",
         [this] { btnGetNotificationCountClick(); }},
        {"btnSaveNotifications", tr("Выгрузить уведомления в файл..."), nullptr, [this] { btnSaveNotificationsClick(); }},
    });

    TPageBuilder progress = page.addLayout(TLayoutKind::Horizontal);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setValue(0);
    // The percentage is shown once, in the label beside the bar.
    Progress->setTextVisible(false);
    // The bar goes in with a stretch factor of 1, so it takes the row's spare width ahead of the
    // label and the stop button.
    progress.addWidget(Progress, 1);
    progress.addRow({.name = lblPercent, .value = QStringLiteral("0%")});
    // Stop only sets FStopFlag, and it starts disabled because no run is going on yet.
    progress.addButtons({{btnStop, tr("Прервать"), nullptr, [this] { FStopFlag = true; }}});
    FControls.setEnabled(btnStop, false);
    page.addStretch();
    // Applies the initial ticked state of chkDownloadAll, so with its default of true both range
    // edits start disabled.
    UpdateNotificationFields();
}

void TfmFNArchive::FormShow()
{
    UpdateNotificationFields();
}

void TfmFNArchive::UpdateNotificationFields()
{
    // Ticked means export everything, so the range edits are enabled only while the box is clear.
    const bool selectRange = !FControls.isChecked(chkDownloadAll);
    FControls.setEnabled(edtFirstNotification, selectRange);
    FControls.setEnabled(edtNotificationCount, selectRange);
}

int32_t TfmFNArchive::NotificationNumber(TEditId edit) const
{
    const QString text = FControls.text(edit);
    // Any text that ReadInteger rejects against the int32 bounds, such as "abc", raises
    // EConvertError, quoting the text.
    const std::optional<qint64> value = ReadInteger(text, INT32_MIN, INT32_MAX);
    if (!value)
        throw EConvertError(tr("'%1' is not a valid integer value").arg(text));
    return static_cast<int32_t>(*value);
}

void TfmFNArchive::btnReadLastDocClick()
{
    runHandler([&](TDriver &d) {
        Check(d.FNGetStatus());
        // The last number is written only after Check has passed the status read.
        FControls.setNumber(seLastDocumentNumber, d.get_DocumentNumber());
    });
}

void TfmFNArchive::btnGetNotificationCountClick()
{
    runHandler([&](TDriver &d) {
        // One begin-read call fills both edits, so a later range export can start from what the
        // storage reports.
        Check(d.FNBeginReadNotifications());
        FControls.setText(edtFirstNotification, QString::number(d.get_NotificationNumber()));
        FControls.setText(edtNotificationCount, QString::number(d.get_NotificationCount()));
    });
}

// Wraps the page's bar, label and FStopFlag into the callbacks the reader and exporter use, while
// the caller decides how events are pumped.
TProgressEvents TfmFNArchive::ProgressEvents(const std::function<void()> &processEvents)
{
    TProgressEvents events;
    events.setMaximum = [this](int maximum) {
        // Every new maximum also resets the minimum to 0, so positions run from 0 to the maximum.
        Progress->setMinimum(0);
        Progress->setMaximum(maximum);
    };
    events.setPosition = [this](int position, const QString &percent) {
        Progress->setValue(position);
        // An empty percent leaves the label at its last text.
        if (!percent.isEmpty())
            FControls.setText(lblPercent, percent);
    };
    events.processEvents = processEvents;
    events.stopRequested = [this] { return FStopFlag; };
    return events;
}

void TfmFNArchive::ShowSaved()
{
    PromptInformation(this, windowTitle(), tr("Файл успешно сохранен"));
}

void TfmFNArchive::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    // When buttons come back on, Stop is turned off after the base call, whatever the base did to
    // it. When buttons go off, its state is left alone.
    if (value)
        FControls.setEnabled(btnStop, false);
}

void TfmFNArchive::btnReadFNArchiveClick()
{
    // saved is set inside the handler, but the prompt comes only after runHandler returns.
    bool saved = false;
    runHandler([&](TDriver &d) {
        // The page loop, and with it the stop button, runs only while documents are being read.
        std::optional<TPageLoop> loop;
        // Until loop is emplaced, the reader's processEvents callback does nothing, so no events
        // are pumped before reading starts.
        TFNArchiveReader reader(d, ProgressEvents([&loop] {
            if (loop)
                loop->keepGoing();
        }));
        const int32_t first = FControls.number(seFirstDocumentNumber);
        const int32_t last = FControls.number(seLastDocumentNumber);
        QStringList filters;
        for (const char *filter : ArchiveFilters)
            filters << tr(filter);
        // The proposed file name depends on the range, so the range is read before the dialog
        // opens.
        const TPromptAnswer chosen = PromptSaveFile(
            this, {.text = reader.ProposedFileName(first, last), .filter = filters.join(QStringLiteral(";;"))});
        // Cancelling the dialog ends the run with nothing read and no message.
        if (chosen.fileName.isEmpty())
            return;
        // An answer that names no filter stands for the dialog's first one.
        const int filterIndex = static_cast<int>(std::max<qsizetype>(0, filters.indexOf(chosen.selectedFilter))) + 1;
        // Read creates the loop through this callback when reading begins. A false result skips
        // both the save and the message.
        const bool complete = reader.Read(first, last, [&] { loop.emplace(this, FStopFlag, FControls.get(btnStop)); });
        if (!complete)
            return;
        // The marking-only box is read only now, at save time.
        reader.Save(chosen.fileName, filterIndex, FControls.isChecked(chkIncludeMarkingOnly));
        saved = true;
    });
    if (saved)
        ShowSaved();
}

void TfmFNArchive::btnSaveNotificationsClick()
{
    bool saved = false;
    runHandler([&](TDriver &d) {
        // Both numbers are parsed before the loop exists, so a bad entry fails before any run
        // starts.
        const int32_t first = NotificationNumber(edtFirstNotification);
        const int32_t count = NotificationNumber(edtNotificationCount);
        TPageLoop loop(this, FStopFlag, FControls.get(btnStop));
        TNotificationExport exporter(d, ProgressEvents([&loop] { loop.keepGoing(); }));
        // Lets the exporter ask for the file name itself, proposing a name and forcing the
        // notification suffix.
        const auto chooseFile = [this](const QString &proposed) {
            return PromptSaveFile(this, {.text = proposed,
                                         .filter = QStringLiteral("*.*"),
                                         .defaultSuffix = QLatin1String(NotificationArchiveSuffix)})
                .fileName;
        };
        try {
            // Only a Saved outcome counts; any other outcome ends without a message.
            saved = exporter.Run(first, count, FControls.isChecked(chkDownloadAll), chooseFile)
                    == TNotificationExport::TOutcome::Saved;
        } catch (const Exception &) {
            // A run ended by closing the window closes it without a message.
            if (loop.closing())
                throw EAbort();
            // Otherwise the original exception goes on unchanged to runHandler.
            throw;
        }
    });
    if (saved)
        ShowSaved();
}
