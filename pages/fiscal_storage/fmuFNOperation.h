#pragma once

#include "driver/Currency.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <array>

class QPlainTextEdit;
class TfmExPayments;

// "Операции ФН": FFD 1.05-1.2 receipts: open, items with their attributes, the extended close, and the
// small receipt-level commands.
class TfmFNOperation final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNOperation(QWidget *owner = nullptr);

    // The extra-payment dialog created at start-up; without one the extra amounts stay as they are.
    void SetExPayments(TfmExPayments *dialog) { FExPayments = dialog; }

    void btnOpenCheckClick();
    void btnFNOpenCorrectionReceiptClick();
    void btnFNOperationClick();
    void btnFNOperationAgentClick();
    void btnFNCloseCheckExClick();
    void btnFNGetClearableSummClick();
    void btnCancelCheckClick();
    void btnCashIncomeClick();
    void btnCashOutcomeClick();
    void btnContinuePrintClick();
    void btnSubtotalClick();
    void btnRepeatDocumentClick();
    void btnSummExClick();
    void FormShow() override;
    // Quantity or fraction, and the product status only for marked goods.
    void UpdateForm();
    void UpdateProductAssignedStatus();

private:
    void BuildControls() override;
    // The code the selected item of a coded list carries.
    int32_t SelectedCode(const char *comboName) const;
    QPlainTextEdit *Result() const;
    // Receipt type in the driver's own numbering for the open commands.
    int32_t OpenCheckType() const;
    void SendItem(TDriver &driver);
    void CashInOut(int32_t (TDriver::*operation)());

    // The extra payment amounts Summ3 .. Summ13, refreshed from the extra-payment dialog.
    std::array<Currency, 11> FSumm{};
    TfmExPayments *FExPayments = nullptr;
    TPageControls FControls{this};
};
