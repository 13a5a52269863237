#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "КТ": an FFD 1.05 product code (tag 1162 data) handed to the driver.
class TfmFNKTN final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN(QWidget *owner = nullptr);
    void FormShow() override;

private:
    void BuildControls() override;
    void cbMarkingTypeChange();
    void btnFNSendItemCodeDataClick();
    int32_t SelectedMarkingType() const;

    // The controls, each named once.
    static constexpr TComboId cbMarkingType{"cbMarkingType"};
    static constexpr TEditId edtGTIN{"edtGTIN"};
    static constexpr TLabelId lblDataInfo{"lblDataInfo"};
    static constexpr TMemoId memBarcode{"memBarcode"};
    static constexpr TRadioId rbASCII{"rbASCII"};
    static constexpr TRadioId rbHEX{"rbHEX"};
    TPageControls FControls{this};
};
