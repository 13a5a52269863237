#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"
#include "wizard/slip.h"

namespace wizard {

// The summary of what will be registered; Next runs the registration.
class TfmFiscalizationBefore final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationBefore(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    TPageControls FControls{this};
    TSlip FSlip{80};
};

} // namespace wizard
