#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// Asks for the cashier who closes the FN archive and writes it into the register.
class TfmBeforeCloseFN final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmBeforeCloseFN(QWidget *parent = nullptr);

    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TLabelId lblHint{"lblHint"};
    static constexpr TLabelId lblCashier{"lblCashier"};
    static constexpr TEditId edtCashier{"edtCashier"};
    TPageControls FControls{this};
};

} // namespace wizard
