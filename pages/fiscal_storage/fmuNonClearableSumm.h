#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Необнуляемые суммы": the fiscal storage's non-clearable totals, plain and by payment type.
class TfmNonClearableSumm final : public TPage
{
    Q_OBJECT
public:
    explicit TfmNonClearableSumm(QWidget *owner = nullptr);

    void btnFNGetNonClearableSummClick();
    void btnFNGetNonClearableSummExClick();
    void btnReadAllNonClearableSummClick();

private:
    void BuildControls() override;
    void ReadEx(TDriver &driver, int checkType);

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TComboId cbCheckType{"cbCheckType"};
    TPageControls FControls{this};
};
