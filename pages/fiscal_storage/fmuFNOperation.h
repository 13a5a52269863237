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
    int32_t SelectedCode(TComboId combo) const;
    QPlainTextEdit *Result() const;
    // Receipt type in the driver's own numbering for the open commands.
    int32_t OpenCheckType() const;
    void SendItem(TDriver &driver);
    void CashInOut(int32_t (TDriver::*operation)());

    // The extra payment amounts Summ3 .. Summ13, refreshed from the extra-payment dialog.
    std::array<Currency, 11> FSumm{};
    TfmExPayments *FExPayments = nullptr;

    // The controls, each named once.
    static constexpr TComboId cbCheckType{"cbCheckType"};
    static constexpr TEditId edtName{"edtName"};
    static constexpr TEditId edtPrice{"edtPrice"};
    static constexpr TEditId edtQuantity{"edtQuantity"};
    static constexpr TCheckId chkDivisionalQuantity{"chkDivisionalQuantity"};
    static constexpr TEditId edtNumerator{"edtNumerator"};
    static constexpr TEditId edtDenominator{"edtDenominator"};
    static constexpr TCheckId chbTaxValue{"chbTaxValue"};
    static constexpr TEditId edtTaxValue{"edtTaxValue"};
    static constexpr TCheckId chkSumm1EnabledPosition{"chkSumm1EnabledPosition"};
    static constexpr TEditId edtSumm1Position{"edtSumm1Position"};
    static constexpr TComboId cbTax1{"cbTax1"};
    static constexpr TComboId cbPaymentTypeSign{"cbPaymentTypeSign"};
    static constexpr TComboId cbPaymentItemSign{"cbPaymentItemSign"};
    static constexpr TComboId cbProductAssignedStatus{"cbProductAssignedStatus"};
    static constexpr TComboId cbMeasureUnit{"cbMeasureUnit"};
    static constexpr TComboId cbDepartment{"cbDepartment"};
    static constexpr TEditId edtSumm1{"edtSumm1"};
    static constexpr TEditId edtSumm2{"edtSumm2"};
    static constexpr TEditId edtSumm14{"edtSumm14"};
    static constexpr TEditId edtSumm15{"edtSumm15"};
    static constexpr TEditId edtSumm16{"edtSumm16"};
    static constexpr std::array<TEditId, 10> edtTaxValues{{
        {"edtTaxValue1"}, {"edtTaxValue2"}, {"edtTaxValue3"}, {"edtTaxValue4"}, {"edtTaxValue5"},
        {"edtTaxValue6"}, {"edtTaxValue7"}, {"edtTaxValue8"}, {"edtTaxValue9"}, {"edtTaxValue10"},
    }};
    static constexpr TEditId edtRoundingSumm{"edtRoundingSumm"};
    static constexpr TCheckId chkAddTaxes{"chkAddTaxes"};
    static constexpr TComboId cbTaxSystem{"cbTaxSystem"};
    static constexpr TEditId edtStringForPrint{"edtStringForPrint"};
    static constexpr TMemoId memResult{"memResult"};
    TPageControls FControls{this};
};
