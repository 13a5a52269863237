#pragma once

#include "core/receipts/ReceiptFields.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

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

    TPageControls FControls{this};
    // The amounts of payment types 5 to 16, copied from the dialog just before an extended close.
    TExtraPayments FSumm{};
    TfmExPayments2 *FExPayments = nullptr;
};
