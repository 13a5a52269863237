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

    // The controls, each named once.
    static constexpr TComboId cbPortNumber{"cbPortNumber"};
    static constexpr TComboId cbCOMNumber{"cbCOMNumber"};
    static constexpr TComboId cbBaudRate{"cbBaudRate"};
    static constexpr TSpinId seTimeout{"seTimeout"};
    static constexpr TSpinId seTCPPortCode{"seTCPPortCode"};
    static constexpr TEditId edtTCPPortReal{"edtTCPPortReal"};
    static constexpr TCheckId chkConnected{"chkConnected"};
    static constexpr TSpinId seConnectionTimeout{"seConnectionTimeout"};
    TPageControls FControls{this};

    // The TCP port fields with their captions, usable only over a TCP socket.
    QList<QWidget *> FTCPPortWidgets;
};
