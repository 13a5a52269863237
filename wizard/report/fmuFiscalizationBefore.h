#pragma once

#include "core/wizard/slip.h"
#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// The summary of what will be registered; Next runs the registration.
class TfmFiscalizationBefore final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationBefore(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TLabelId lbl1{"lbl1"};
    static constexpr TMemoId Memo{"Memo"};
    TPageControls FControls{this};
    TSlip FSlip{80};
};

} // namespace wizard
