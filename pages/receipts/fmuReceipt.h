#pragma once

#include "core/receipts/ReceiptFields.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <array>

class TDriver;
class TfmExPayments2;

// "Регистрация (устаревш.)": the receipt operations of the older receipt format. Each button copies the
// fields it needs into the driver and calls one operation; the register keeps the receipt.
class TfmReceipt final : public TPage
{
    Q_OBJECT
public:
    explicit TfmReceipt(QWidget *owner = nullptr);

    // The extra-payment dialog created at start-up; without one the extended close sends zero amounts.
    void SetExPayments(TfmExPayments2 *dialog) { FExPayments = dialog; }

    // Adapts the storno and cancel captions to the model (parameter 31) once the driver exists.
    void UpdatePage() override;
    void FormShow() override;

private:
    void BuildControls() override;
    using TOperation = int32_t (TZelfa::*)();

    void BuildFields(TPageBuilder &grid);
    void BuildButtons(TPageBuilder &grid);
    void ShowStornoCaptions(const TStornoCaptions &captions);
    void NumberChanged();
    TReceiptPageFields Fields() const;
    void UpdateExPayments();

    void GoodsOperation(TOperation operation);
    void CashOperation(TOperation operation);
    void CloseOperation(TCloseKind kind, TOperation operation, bool showKPK = false);
    void CancelOperation(TOperation operation);
    void PlainOperation(TOperation operation);
    void btnCheckSubTotalClick();
    void btnOpenCheckClick();
    void btnExcisableOperationClick();
    void btnSummExClick();

    // The controls, each named once.
    static constexpr TEditId edtPrice{"edtPrice"};
    static constexpr TEditId edtQuantity{"edtQuantity"};
    static constexpr TEditId edtName{"edtName"};
    static constexpr TEditId edtStringForPrint{"edtStringForPrint"};
    static constexpr TEditId edtBarcode{"edtBarcode"};
    static constexpr TSpinId seDepartment{"seDepartment"};
    static constexpr TSpinId seExciseCode{"seExciseCode"};
    static constexpr TSpinId edtWareCode{"edtWareCode"};
    static constexpr TCheckId cbUseWareCode{"cbUseWareCode"};
    static constexpr TComboId cbCheckType{"cbCheckType"};
    static constexpr TComboId cbOperationType{"cbOperationType"};
    static constexpr std::array<TComboId, 4> cbTaxes{{{"cbTax1"}, {"cbTax2"}, {"cbTax3"}, {"cbTax4"}}};
    static constexpr TEditId edtSumm1{"edtSumm1"};
    static constexpr TEditId edtSumm2{"edtSumm2"};
    static constexpr TEditId edtSumm3{"edtSumm3"};
    static constexpr TEditId edtSumm4{"edtSumm4"};
    static constexpr TEditId edtDiscountOnCheck{"edtDiscountOnCheck"};
    static constexpr TEditId edtDiscountValue{"edtDiscountValue"};
    static constexpr TEditId edtChargeValue{"edtChargeValue"};
    static constexpr TEditId edtCheckSubTotal{"edtCheckSubTotal"};
    static constexpr TEditId edtChange{"edtChange"};
    static constexpr TEditId edtKPKStr{"edtKPKStr"};
    static constexpr TComboId cbNumber{"cbNumber"};
    static constexpr TSpinId seNumber{"seNumber"};
    static constexpr TButtonId btnStorno{"btnStorno"};
    static constexpr TButtonId btnStornoCharge{"btnStornoCharge"};
    static constexpr TButtonId btnStornoDiscount{"btnStornoDiscount"};
    static constexpr TButtonId btnCancelCheck{"btnCancelCheck"};
    TPageControls FControls{this};
    // The amounts of payment types 5 to 16, copied from the dialog just before an extended close.
    TExtraPayments FSumm{};
    TfmExPayments2 *FExPayments = nullptr;
};
