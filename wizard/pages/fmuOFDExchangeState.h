#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// Whether the register has sent all its documents to the OFD.
class TfmOFDExchangeState final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOFDExchangeState(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;
    void ShowExchangeState();

    // The controls, each named once.
    static constexpr TLabelId lblWait{"lblWait"};
    static constexpr TLabelId lblInfo{"lblInfo"};
    TPageControls FControls{this};
};

} // namespace wizard
