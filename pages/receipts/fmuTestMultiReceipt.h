#pragma once

#include "core/receipts/TestReceiptLogic.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QTimer>

#include <optional>

// "Тестовые чеки": shifts of FN receipts whose values are fixed, random or cycled, until the planned
// shifts are done or "Прервать" is pressed.
class TfmTestMultiReceipt final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestMultiReceipt(QWidget *owner = nullptr);

    // The counters and the elapsed time.
    void UpdatePage() override;
    void FormShow() override;
    // "Прервать" is enabled only while a run goes on.
    void EnableButtons(bool value) override;
    TTestReceiptParams ReadParams() const;
    const TReceiptTestState &state() const { return FState; }

    // For tests: a fixed seed in place of the clock's, and no pause between busy repeats.
    void setRandomSeed(quint32 seed) { FSeed = seed; }
    void setBusyPauseMs(int pauseMs) { FBusyPauseMs = pauseMs; }

private:
    void BuildControls() override;
    void btnStartClick();
    // Enables each setting unless its value is random or not used.
    void OnUpdatePage();
    void showCounters();

    // The controls, each named once.
    static constexpr TComboId cbReceiptType{"cbReceiptType"};
    static constexpr TComboId cbReceiptTypeApplyType{"cbReceiptTypeApplyType"};
    static constexpr TComboId cbDepartment{"cbDepartment"};
    static constexpr TComboId cbDepartmentApplyType{"cbDepartmentApplyType"};
    static constexpr TEditId edtQuantity{"edtQuantity"};
    static constexpr TCheckId chbRandomQuantity{"chbRandomQuantity"};
    static constexpr TEditId edtPrice{"edtPrice"};
    static constexpr TCheckId chbRandomPrice{"chbRandomPrice"};
    static constexpr TSpinId seOperationCount{"seOperationCount"};
    static constexpr TCheckId chbRandomOperationCount{"chbRandomOperationCount"};
    static constexpr TSpinId seReceiptCount{"seReceiptCount"};
    static constexpr TCheckId chbRandomReceiptCount{"chbRandomReceiptCount"};
    static constexpr TCheckId chbCloseDay{"chbCloseDay"};
    static constexpr TSpinId seDayCount{"seDayCount"};
    static constexpr TCheckId chbUnlimitedDayCount{"chbUnlimitedDayCount"};
    static constexpr TComboId cbPaymentType{"cbPaymentType"};
    static constexpr TComboId cbPaymentApplyType{"cbPaymentApplyType"};
    static constexpr TComboId cbSNO{"cbSNO"};
    static constexpr TComboId cbSNOApplyType{"cbSNOApplyType"};
    static constexpr TEditId edtPositionName{"edtPositionName"};
    static constexpr TCheckId chbPositionAddNumber{"chbPositionAddNumber"};
    static constexpr TComboId cbTax{"cbTax"};
    static constexpr TComboId cbTaxApplyType{"cbTaxApplyType"};
    static constexpr TComboId cbItemType{"cbItemType"};
    static constexpr TComboId cbItemTypeApplyType{"cbItemTypeApplyType"};
    static constexpr TComboId cbItemSign{"cbItemSign"};
    static constexpr TComboId cbItemSignApplyType{"cbItemSignApplyType"};
    static constexpr TCheckId chbQueryDocumentStatus{"chbQueryDocumentStatus"};
    static constexpr TButtonId btnStop{"btnStop"};
    static constexpr TEditId edtDayCountDone{"edtDayCountDone"};
    static constexpr TEditId edtRecCountDone{"edtRecCountDone"};
    static constexpr TEditId edtElapsed{"edtElapsed"};
    TPageControls FControls{this};
    bool FStopFlag = false;
    bool FRunning = false;
    TReceiptTestState FState;
    std::optional<quint32> FSeed;
    int FBusyPauseMs = 50;
    QTimer FCounterTimer;
};
