#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Команда": raw command bytes, a scan for the commands the register does not support, and the driver's ping.
class TfmCommand final : public TPage
{
    Q_OBJECT
public:
    explicit TfmCommand(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnSendClick();
    void btnSupportedCommandsClick();
    void btnPingClick();

    // The controls, each named once.
    static constexpr TEditId edtTxData{"edtTxData"};
    static constexpr TEditId edtRxData{"edtRxData"};
    static constexpr TMemoId memOut{"memOut"};
    static constexpr TEditId edtURL{"edtURL"};
    static constexpr TEditId edtPingResult{"edtPingResult"};
    static constexpr TEditId edtPingTime{"edtPingTime"};
    TPageControls FControls{this};
    bool FStopFlag = false;
};
