#pragma once

#include "wizard/frame/ParamPage.h"

namespace wizard {

// Reads the registration parameters from the file the retail chain prepared.
class TfmOpenRegParamsX5 final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOpenRegParamsX5(QWidget *parent = nullptr);

    void Next() override;

private:
    void BuildControls() override;
};

} // namespace wizard
