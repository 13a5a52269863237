#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// The cashier and version data the retail chain's file does not hold.
class TfmRegParamsX5 final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmRegParamsX5(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtCashierName{"edtCashierName"};
    static constexpr TEditId edtCashierPosition{"edtCashierPosition"};
    static constexpr TEditId edtCashierINN{"edtCashierINN"};
    static constexpr TEditId edtFNSSite{"edtFNSSite"};
    static constexpr TEditId edtSenderEmail{"edtSenderEmail"};
    static constexpr TComboId cbbFFD{"cbbFFD"};
    static constexpr TComboId cbbReasonCode{"cbbReasonCode"};
    static constexpr TLabelId lblReasonCode{"lblReasonCode"};
    static constexpr TLabelId lblHint{"lblHint"};
    TPageControls FControls{this};
};

} // namespace wizard
