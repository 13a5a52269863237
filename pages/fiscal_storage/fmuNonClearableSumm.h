#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QPlainTextEdit;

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
    QPlainTextEdit *Memo() const;

    TPageControls FControls{this};
};
