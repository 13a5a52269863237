#pragma once

#include "core/receipts/ReceiptFields.h"
#include "shell/untPages.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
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

    QLineEdit *edtPrice = nullptr;
    QLineEdit *edtQuantity = nullptr;
    QLineEdit *edtSumm1 = nullptr;
    QLineEdit *edtSumm2 = nullptr;
    QLineEdit *edtSumm3 = nullptr;
    QLineEdit *edtSumm4 = nullptr;
    QLineEdit *edtDiscountOnCheck = nullptr;
    QLineEdit *edtCheckSubTotal = nullptr;
    QLineEdit *edtChange = nullptr;
    QLineEdit *edtStringForPrint = nullptr;
    QLineEdit *edtName = nullptr;
    QLineEdit *edtKPKStr = nullptr;
    QLineEdit *edtBarcode = nullptr;
    QLineEdit *edtDiscountValue = nullptr;
    QLineEdit *edtChargeValue = nullptr;
    QSpinBox *seDepartment = nullptr;
    QSpinBox *seNumber = nullptr;
    QSpinBox *seExciseCode = nullptr;
    QSpinBox *edtWareCode = nullptr;
    QComboBox *cbCheckType = nullptr;
    QComboBox *cbTax1 = nullptr;
    QComboBox *cbTax2 = nullptr;
    QComboBox *cbTax3 = nullptr;
    QComboBox *cbTax4 = nullptr;
    QComboBox *cbNumber = nullptr;
    QComboBox *cbOperationType = nullptr;
    QCheckBox *cbUseWareCode = nullptr;
    QPushButton *btnSale = nullptr;
    QPushButton *btnStorno = nullptr;
    QPushButton *btnStornoCharge = nullptr;
    QPushButton *btnStornoDiscount = nullptr;
    QPushButton *btnCancelCheck = nullptr;
    QPushButton *btnSummEx = nullptr;

private:
    using TOperation = int32_t (TZelfa::*)();

    void BuildFields(QGridLayout *grid);
    void BuildButtons(QGridLayout *grid);
    void FillCheckTypes();
    void FillOperationTypes();
    static void SetComboDropDownWidth(QComboBox *combo);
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

    // The amounts of payment types 5 to 16, copied from the dialog just before an extended close.
    TExtraPayments FSumm{};
    TfmExPayments2 *FExPayments = nullptr;
};
