#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QTimer;

// "Прошивка": starts the driver's firmware update from a file, after its warnings, and follows its progress.
class TfmFirmwareUpdate final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFirmwareUpdate(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnOpenFileClick();
    void btnUpdateFirmwareClick();
    void btnCancelFirmwareUpdateClick();
    void TimerTimer();

    // The controls, each named once.
    static constexpr TEditId edtFileName{"edtFileName"};
    static constexpr TComboId cbUpdateMethod{"cbUpdateMethod"};
    static constexpr TEditId edtFWUpdateStatus{"edtFWUpdateStatus"};
    TPageControls FControls{this};
    QTimer *Timer;
};
