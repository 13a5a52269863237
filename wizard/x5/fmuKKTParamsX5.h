#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// Saves the connected register's parameters as the retail chain's device file.
class TfmKKTParamsX5 final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmKKTParamsX5(QWidget *parent = nullptr);

    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtFactoryCode{"edtFactoryCode"};
    static constexpr TEditId edtAutomatNumber{"edtAutomatNumber"};
    static constexpr TComboId cbbModelFN{"cbbModelFN"};
    static constexpr TLabelId lblHint{"lblHint"};
    TPageControls FControls{this};
};

} // namespace wizard
