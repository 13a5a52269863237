#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    void ShowExchangeState();

    TPageControls FControls{this};
};

} // namespace wizard
