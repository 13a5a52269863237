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

    TPageControls FControls{this};
};
