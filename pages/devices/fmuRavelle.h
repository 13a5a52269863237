#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Ravelle": the driver's description of one error code.
class TfmRavelle final : public TPage
{
    Q_OBJECT
public:
    explicit TfmRavelle(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    // The controls, each named once.
    static constexpr TSpinId edtErrorCode{"edtErrorCode"};
    static constexpr TEditId edtErrorDescription{"edtErrorDescription"};
    TPageControls FControls{this};
};
