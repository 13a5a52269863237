#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    TPageControls FControls{this};
};

} // namespace wizard
