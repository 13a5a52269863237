#pragma once

#include "core/wizard/slip.h"
#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// The registration's outcome as read back from the register: shown, printed and saved.
class TfmFiscalizationInfo final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationInfo(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;
    void btnPrintReceiptClick();
    void btnSaveClick();
    void btnSaveX5Click();

    // The controls, each named once.
    static constexpr TLabelId lbl1{"lbl1"};
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TLabelId lblOFDCabinet{"lblOFDCabinet"};
    static constexpr TLabelId lblNext{"lblNext"};
    static constexpr TButtonId btnSaveX5{"btnSaveX5"};
    TPageControls FControls{this};
    TSlip FSlip{40};
};

} // namespace wizard
