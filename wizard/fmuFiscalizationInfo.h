#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"
#include "wizard/slip.h"

namespace wizard {

// The registration's outcome as read back from the register: shown, printed and saved.
class TfmFiscalizationInfo final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationInfo(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void btnPrintReceiptClick();
    void btnSaveClick();
    void btnSaveX5Click();

    TPageControls FControls{this};
    TSlip FSlip{40};
};

} // namespace wizard
