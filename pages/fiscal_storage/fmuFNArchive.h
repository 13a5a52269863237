#pragma once

#include "core/fiscal_storage/FNArchiveExport.h"
#include "shell/untPages.h"

#include <functional>

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// "Архив ФН": the driver's FN archive file, and the sale-notification archive with its confirmations.
class TfmFNArchive final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNArchive(QWidget *owner = nullptr);

    // The save dialogs; replaceable so that the handlers can run without a user. A chooser gets the
    // dialog with the proposed name and returns the accepted file, or an empty text when cancelled.
    using TFileChooser = std::function<QString(QFileDialog &dialog)>;
    void SetFileChooser(TFileChooser chooser) { FChooseFile = std::move(chooser); }
    // Shows "Файл успешно сохранен"; replaceable like the dialogs.
    void SetMessagePresenter(std::function<void(const QString &)> presenter) { FShowMessage = std::move(presenter); }

private:
    void btnReadLastDocClick();
    void btnGetNotificationCountClick();
    void btnReadFNArchiveClick();
    void btnSaveNotificationsClick();
    void UpdateNotificationFields();
    TProgressEvents ProgressEvents();
    QString ChooseFile(QFileDialog &dialog);
    // The dialogs live only while they are shown: as children they would count among the page's buttons.
    QFileDialog *NewSaveDialog();
    QFileDialog *NewNotificationsDialog();
    void ShowSaved();

    QSpinBox *seFirstDocumentNumber;
    QSpinBox *seLastDocumentNumber;
    QPushButton *btnReadLastDoc;
    QPushButton *btnReadFNArchive;
    QPushButton *btnStop;
    QProgressBar *Progress;
    QLabel *lblPercent;
    QCheckBox *chkIncludeMarkingOnly;
    QLineEdit *edtFirstNotification;
    QLineEdit *edtNotificationCount;
    QCheckBox *chkDownloadAll;
    QPushButton *btnGetNotificationCount;
    QPushButton *btnSaveNotifications;
    bool FStopFlag = false;
    TFileChooser FChooseFile;
    std::function<void(const QString &)> FShowMessage;
};
