#pragma once

#include "core/fiscal_storage/FNArchiveExport.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QProgressBar;

// "Архив ФН": the driver's FN archive file, and the sale-notification archive with its confirmations.
class TfmFNArchive final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNArchive(QWidget *owner = nullptr);
    void FormShow() override;

private:
    void BuildControls() override;
    void btnReadLastDocClick();
    void btnGetNotificationCountClick();
    void btnReadFNArchiveClick();
    void btnSaveNotificationsClick();
    void UpdateNotificationFields();
    TProgressEvents ProgressEvents();
    int32_t NotificationNumber(const char *editName) const;
    void ShowSaved();

    TPageControls FControls{this};
    QProgressBar *Progress;
    bool FStopFlag = false;
};
