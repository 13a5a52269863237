#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    TPageControls FControls{this};
};

} // namespace wizard
