#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Связь": the device's exchange parameters, the driver's connection and its waits.
class TfmConnection final : public TPage
{
    Q_OBJECT
public:
    explicit TfmConnection(QWidget *owner = nullptr);

    void Initialize() override;
    void UpdatePage() override;
    void FormShow() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls() override;
    void ShowDriverSettings();
    void cbPortNumberChange();
    void chkConnectedClick();
    void btnConnectClick();
    void btnGetExchangeParamClick();
    void btnSetExchangeParamClick();
    // The waits differ only in the operation they call.
    void RunWait(int32_t (TDriver::*wait)());

    TPageControls FControls{this};
};
