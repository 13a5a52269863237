#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// The user's name, the cashier, the addresses, the sender e-mail and the cashier's INN.
class TfmUserParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmUserParams(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtUser{"edtUser"};
    static constexpr TEditId edtOperator{"edtOperator"};
    static constexpr TEditId edtAddress{"edtAddress"};
    static constexpr TEditId edtPaymentPlace{"edtPaymentPlace"};
    static constexpr TEditId edtSenderEmail{"edtSenderEmail"};
    static constexpr TEditId edtCashierINN{"edtCashierINN"};
    static constexpr TLabelId lblHint{"lblHint"};
    static constexpr TLabelId lblCashierINNNote{"lblCashierINNNote"};
    TPageControls FControls{this};
};

} // namespace wizard
