#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "ЛУ": the driver's logical devices.
class TfmLogicDevice final : public TPage
{
    Q_OBJECT
public:
    explicit TfmLogicDevice(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void WriteParams(TDriver &driver) const;
    void ShowParams(TDriver &driver) const;
    // Sets LDNumber from the page when asked, calls the operation, then shows the device when asked.
    void RunOperation(int32_t (TDriver::*operation)(), bool selectNumber, bool writeParams, bool showParams);
    void btnEnumLDClick();
    void btnBrowseClick();

    // The controls, each named once.
    static constexpr TEditId edtLDName{"edtLDName"};
    static constexpr TSpinId seLDIndex{"seLDIndex"};
    static constexpr TSpinId seLDNumber{"seLDNumber"};
    static constexpr TComboId cbComNumber{"cbComNumber"};
    static constexpr TComboId cbBaudRate{"cbBaudRate"};
    static constexpr TSpinId seTimeout{"seTimeout"};
    static constexpr TEditId edtComputerName{"edtComputerName"};
    static constexpr TEditId edtLDCount{"edtLDCount"};
    static constexpr TButtonId btnBrowse{"btnBrowse"};
    TPageControls FControls{this};
};
