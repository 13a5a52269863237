#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Сервер печати": the driver's print server, port locking, and creating and releasing the shared driver.
class TfmPrintServer final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintServer(QWidget *owner = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls() override;
    void ShowDriverSettings();
    void RunOperation(int32_t (TDriver::*operation)());
    void btnServerConnectClick();
    void btnLockPortClick();
    void btnCreateDriverClick();
    void btnFreeDriverClick();
    void btnBrowseClick();

    // The controls, each named once.
    static constexpr TEditId edtComputerName{"edtComputerName"};
    static constexpr TComboId cbCOMNumber{"cbCOMNumber"};
    static constexpr TButtonId btnBrowse{"btnBrowse"};
    TPageControls FControls{this};
};
