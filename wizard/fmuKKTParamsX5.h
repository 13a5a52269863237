#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

namespace wizard {

// Saves the connected register's parameters as the retail chain's device file.
class TfmKKTParamsX5 final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmKKTParamsX5(QWidget *parent = nullptr);

    void Next() override;

private:
    TPageControls FControls{this};
};

} // namespace wizard
