#pragma once

#include "driver/Currency.h"
#include "shell/untPages.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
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
    // Quantity or fraction, and the product status only for marked goods.
    void UpdateForm();
    void UpdateProductAssignedStatus();

    QComboBox *cbCheckType = nullptr;
    QComboBox *cbTax1 = nullptr;
    QComboBox *cbPaymentTypeSign = nullptr;
    QComboBox *cbPaymentItemSign = nullptr;
    QComboBox *cbDepartment = nullptr;
    QComboBox *cbMeasureUnit = nullptr;
    QComboBox *cbProductAssignedStatus = nullptr;
    QComboBox *cbTaxSystem = nullptr;
    QLineEdit *edtName = nullptr;
    QLineEdit *edtPrice = nullptr;
    QLineEdit *edtQuantity = nullptr;
    QLineEdit *edtNumerator = nullptr;
    QLineEdit *edtDenominator = nullptr;
    QLineEdit *edtTaxValue = nullptr;
    QLineEdit *edtSumm1Position = nullptr;
    QCheckBox *chbTaxValue = nullptr;
    QCheckBox *chkSumm1EnabledPosition = nullptr;
    QCheckBox *chkDivisionalQuantity = nullptr;
    QLineEdit *edtSumm1 = nullptr;
    QLineEdit *edtSumm2 = nullptr;
    QLineEdit *edtSumm14 = nullptr;
    QLineEdit *edtSumm15 = nullptr;
    QLineEdit *edtSumm16 = nullptr;
    std::array<QLineEdit *, 10> edtTaxValues{};
    QLineEdit *edtRoundingSumm = nullptr;
    QCheckBox *chkAddTaxes = nullptr;
    QLineEdit *edtStringForPrint = nullptr;
    QPlainTextEdit *memResult = nullptr;

private:
    // Receipt type in the driver's own numbering for the open commands.
    int32_t OpenCheckType() const;
    void SendItem(TDriver &driver);
    void CashInOut(int32_t (TDriver::*operation)());

    // The extra payment amounts Summ3 .. Summ13, refreshed from the extra-payment dialog.
    std::array<Currency, 11> FSumm{};
    TfmExPayments *FExPayments = nullptr;
};
