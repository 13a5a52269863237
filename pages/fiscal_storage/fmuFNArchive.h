#pragma once

#include "core/fiscal_storage/FNArchiveExport.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <functional>

class QProgressBar;

// "Архив ФН": the driver's FN archive file, and the sale-notification archive with its confirmations.
class TfmFNArchive final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNArchive(QWidget *owner = nullptr);
    void FormShow() override;
    // "Прервать" is enabled only while a run goes on.
    void EnableButtons(bool value) override;

private:
    void BuildControls() override;
    void btnReadLastDocClick();
    void btnGetNotificationCountClick();
    void btnReadFNArchiveClick();
    void btnSaveNotificationsClick();
    void UpdateNotificationFields();
    // processEvents lets the window handle events between documents.
    TProgressEvents ProgressEvents(const std::function<void()> &processEvents);
    int32_t NotificationNumber(TEditId edit) const;
    void ShowSaved();

    // The controls, each named once.
    static constexpr TSpinId seFirstDocumentNumber{"seFirstDocumentNumber"};
    static constexpr TSpinId seLastDocumentNumber{"seLastDocumentNumber"};
    static constexpr TCheckId chkIncludeMarkingOnly{"chkIncludeMarkingOnly"};
    static constexpr TEditId edtFirstNotification{"edtFirstNotification"};
    static constexpr TEditId edtNotificationCount{"edtNotificationCount"};
    static constexpr TCheckId chkDownloadAll{"chkDownloadAll"};
    static constexpr TLabelId lblPercent{"lblPercent"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};
    QProgressBar *Progress;
    bool FStopFlag = false;
};
