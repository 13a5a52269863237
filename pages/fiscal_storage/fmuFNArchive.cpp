#include "pages/fiscal_storage/fmuFNArchive.h"

#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "shell/ControlParams.h"
#include "shell/Guarded.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>
#include <memory>

namespace {

QSpinBox *documentNumberEdit(QWidget *parent, const char *name)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setRange(1, INT_MAX);
    edit->setValue(1);
    return edit;
}

QLineEdit *numberEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(QStringLiteral("1"), parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// A group box that only frames named controls adds no segment to their settings path.
QGroupBox *frame(QWidget *parent, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    MarkTransparentContainer(box);
    return box;
}

int32_t notificationNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QCoreApplication::translate("TfmFNArchive", "'%1' is not a valid integer value")
                                .arg(edit->text()));
    return value;
}

} // namespace

TfmFNArchive::TfmFNArchive(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNArchive"));
    setWindowTitle(tr("Архив ФН"));

    auto *archiveBox = frame(this, tr("Выгрузка архива ФН (для ЦРПТ)"));
    seFirstDocumentNumber = documentNumberEdit(archiveBox, "seFirstDocumentNumber");
    seLastDocumentNumber = documentNumberEdit(archiveBox, "seLastDocumentNumber");
    btnReadLastDoc = button(archiveBox, "btnReadLastDoc", tr("Прочитать номер последнего ФД"), QStringLiteral("FNGetStatus"));
    chkIncludeMarkingOnly = new QCheckBox(tr("Включать только чеки с тегом 1162"), archiveBox);
    chkIncludeMarkingOnly->setObjectName(QStringLiteral("chkIncludeMarkingOnly"));
    btnReadFNArchive = button(archiveBox, "btnReadFNArchive", tr("Прочитать и сохранить архив ФН в файл..."));
    auto *archiveLayout = new QFormLayout(archiveBox);
    archiveLayout->addRow(tr("Номер первого ФД:"), seFirstDocumentNumber);
    archiveLayout->addRow(tr("Номер последнего ФД:"), seLastDocumentNumber);
    archiveLayout->addRow(btnReadLastDoc);
    archiveLayout->addRow(chkIncludeMarkingOnly);
    archiveLayout->addRow(btnReadFNArchive);

    auto *notificationBox = frame(this, tr("Отчет о реализации маркированного товара (ФФД 1.2)"));
    edtFirstNotification = numberEdit(notificationBox, "edtFirstNotification");
    edtNotificationCount = numberEdit(notificationBox, "edtNotificationCount");
    chkDownloadAll = new QCheckBox(tr("Выгрузить все уведомления"), notificationBox);
    chkDownloadAll->setObjectName(QStringLiteral("chkDownloadAll"));
    chkDownloadAll->setChecked(true);
    btnGetNotificationCount = button(notificationBox, "btnGetNotificationCount", tr("Запросить кол-во уведомлений"),
                                     QStringLiteral("FNBeginReadNotifications"));
    btnSaveNotifications = button(notificationBox, "btnSaveNotifications", tr("Выгрузить уведомления в файл..."));
    auto *notificationLayout = new QFormLayout(notificationBox);
    notificationLayout->addRow(tr("Номер первого увед.:"), edtFirstNotification);
    notificationLayout->addRow(tr("Кол-во уведомлений:"), edtNotificationCount);
    notificationLayout->addRow(chkDownloadAll);
    notificationLayout->addRow(btnGetNotificationCount);
    notificationLayout->addRow(btnSaveNotifications);

    btnStop = button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setValue(0);
    lblPercent = new QLabel(QStringLiteral("0%"), this);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));

    auto *progressLayout = new QHBoxLayout;
    progressLayout->addWidget(Progress, 1);
    progressLayout->addWidget(lblPercent);
    progressLayout->addWidget(btnStop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(archiveBox);
    layout->addWidget(notificationBox);
    layout->addLayout(progressLayout);
    layout->addStretch(1);

    connect(btnReadLastDoc, &QPushButton::clicked, this, &TfmFNArchive::btnReadLastDocClick);
    connect(btnGetNotificationCount, &QPushButton::clicked, this, &TfmFNArchive::btnGetNotificationCountClick);
    connect(btnReadFNArchive, &QPushButton::clicked, this, &TfmFNArchive::btnReadFNArchiveClick);
    connect(btnSaveNotifications, &QPushButton::clicked, this, &TfmFNArchive::btnSaveNotificationsClick);
    connect(btnStop, &QPushButton::clicked, this, [this] { FStopFlag = true; });
    // Restoring the settings sets the box without a click; the fields must follow it then too.
    connect(chkDownloadAll, &QCheckBox::toggled, this, &TfmFNArchive::UpdateNotificationFields);
    UpdateNotificationFields();
}

void TfmFNArchive::UpdateNotificationFields()
{
    const bool selectRange = !chkDownloadAll->isChecked();
    edtFirstNotification->setEnabled(selectRange);
    edtNotificationCount->setEnabled(selectRange);
}

void TfmFNArchive::btnReadLastDocClick()
{
    runHandler([&](TDriver &d) {
        Check(d.FNGetStatus());
        seLastDocumentNumber->setValue(d.get_DocumentNumber());
    });
}

void TfmFNArchive::btnGetNotificationCountClick()
{
    runHandler([&](TDriver &d) {
        Check(d.FNBeginReadNotifications());
        edtFirstNotification->setText(QString::number(d.get_NotificationNumber()));
        edtNotificationCount->setText(QString::number(d.get_NotificationCount()));
    });
}

TProgressEvents TfmFNArchive::ProgressEvents()
{
    TProgressEvents events;
    events.setMaximum = [this](int maximum) {
        Progress->setMinimum(0);
        Progress->setMaximum(maximum);
    };
    events.setPosition = [this](int position, const QString &percent) {
        Progress->setValue(position);
        if (!percent.isEmpty())
            lblPercent->setText(percent);
    };
    events.processEvents = [] { QCoreApplication::processEvents(); };
    events.stopRequested = [this] { return FStopFlag; };
    return events;
}

QString TfmFNArchive::ChooseFile(QFileDialog &dialog)
{
    if (FChooseFile)
        return FChooseFile(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TfmFNArchive::ShowSaved()
{
    const QString text = tr("Файл успешно сохранен");
    if (FShowMessage)
        FShowMessage(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

QFileDialog *TfmFNArchive::NewSaveDialog()
{
    auto *dialog = new QFileDialog(this);
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({tr("Отчет о считывании ФД (*.crpt)"), tr("Отчет о считывании ФД (*.txt)")});
    return dialog;
}

QFileDialog *TfmFNArchive::NewNotificationsDialog()
{
    auto *dialog = new QFileDialog(this);
    dialog->setObjectName(QStringLiteral("dlgSaveNotifications"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QLatin1String(NotificationArchiveSuffix));
    dialog->setNameFilter(QStringLiteral("*.*"));
    return dialog;
}

void TfmFNArchive::btnReadFNArchiveClick()
{
    bool saved = false;
    runHandler([&](TDriver &d) {
        // The stop button only works while documents are being read.
        struct StopButtonOff
        {
            QPushButton *button;
            ~StopButtonOff() { button->setEnabled(false); }
        } stopButtonOff{btnStop};
        TFNArchiveReader reader(d, ProgressEvents());
        const int32_t first = seFirstDocumentNumber->value();
        const int32_t last = seLastDocumentNumber->value();
        const std::unique_ptr<QFileDialog> dialog(NewSaveDialog());
        dialog->selectFile(reader.ProposedFileName(first, last));
        const QString chosen = ChooseFile(*dialog);
        if (chosen.isEmpty())
            return;
        const int filterIndex = dialog->nameFilters().indexOf(dialog->selectedNameFilter()) + 1;
        const bool complete = reader.Read(first, last, [this] {
            btnStop->setEnabled(true);
            FStopFlag = false;
        });
        if (!complete)
            return;
        reader.Save(chosen, filterIndex, chkIncludeMarkingOnly->isChecked());
        saved = true;
    });
    if (saved)
        ShowSaved();
}

void TfmFNArchive::btnSaveNotificationsClick()
{
    bool saved = false;
    runHandler([&](TDriver &d) {
        struct StopButtonOff
        {
            QPushButton *button;
            ~StopButtonOff() { button->setEnabled(false); }
        } stopButtonOff{btnStop};
        const int32_t first = notificationNumber(edtFirstNotification);
        const int32_t count = notificationNumber(edtNotificationCount);
        FStopFlag = false;
        btnStop->setEnabled(true);
        TNotificationExport exporter(d, ProgressEvents());
        const auto outcome = exporter.Run(first, count, chkDownloadAll->isChecked(), [this](const QString &proposed) {
            const std::unique_ptr<QFileDialog> dialog(NewNotificationsDialog());
            dialog->selectFile(proposed);
            return ChooseFile(*dialog);
        });
        saved = outcome == TNotificationExport::TOutcome::Saved;
    });
    if (saved)
        ShowSaved();
}
