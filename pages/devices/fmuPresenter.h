#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Презентер": the receipt presenter and its shutter.
class TfmPresenter final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPresenter(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void OutputReceipt(int32_t outputType);
    void btnGetECRStatusClick();

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    TPageControls FControls{this};
};
