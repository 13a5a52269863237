#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Поиск устройства": the driver searches for the device with its own settings.
class TfmFindDevice final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFindDevice(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnFindDeviceClick();

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TButtonId btnFindDevice{"btnFindDevice"};
    TPageControls FControls{this};
};
