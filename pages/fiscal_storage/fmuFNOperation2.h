#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QPlainTextEdit;

// "Чек коррекции (ФФД 1.05)": FFD 1.05 correction receipts, with or without the basis tags, and the
// legacy one-amount build.
class TfmFNOperation2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNOperation2(QWidget *owner = nullptr);

    void btnFNBeginCorrectionReceiptClick();
    void btnFNBuildCorrectionReceipt2Click();
    void btnCorrectionReceiptWithTagsClick();
    void btnFNBuildCorrectionReceiptClick();

private:
    void BuildControls() override;
    // 1 for a sale correction, 3 for a purchase correction.
    int32_t CalculationSign() const;
    void SendBasisTags(TDriver &driver);
    void BuildCorrection(TDriver &driver);
    void AddResultLines(TDriver &driver);
    QPlainTextEdit *Memo() const;

    TPageControls FControls{this};
};
