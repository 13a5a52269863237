#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// Chooses the FFD version of the registration.
class TfmFFD final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFFD(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TComboId cbbFFD{"cbbFFD"};
    static constexpr TLabelId lblHint{"lblHint"};
    TPageControls FControls{this};
};

} // namespace wizard
