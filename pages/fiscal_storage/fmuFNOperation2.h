/*
 * Declares the correction-receipt page: four public button handlers, private helpers that fill the
 * driver, and controls named as static constexpr ids reached through FControls. AmountFields is
 * the one list of amount edits. The page loops over it both to lay out rows and to send amounts,
 * so one new entry gives both an edit and a driver setter call. It holds Summ1..Summ12 and
 * Summ17..Summ20, skipping 13..16.
 */
#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QCoreApplication>

#include <array>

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
    // Sends the basis document number and date as two separate tags. This is used only between
    // opening and building the receipt.
    void SendBasisTags(TDriver &driver);
    void BuildCorrection(TDriver &driver);
    // Appends the receipt number, document number and fiscal sign read back from the driver.
    void AddResultLines(TDriver &driver);

    // An amount field: the edit that feeds SummN, whose name is also its hint.
    struct TAmountField
    {
        // Picks the SummN setter (valid 1..20). Number 17 also marks where the second column of
        // edits starts.
        int Number;
        TEditId Edit;
        // Used both as the builder hint and as the name GetSumm gets for this amount.
        const char *Hint;
        // Untranslated source text, marked in the TfmFNOperation2 context so tr in BuildControls
        // can translate it.
        const char *Caption;
    };

    // The controls, each named once.
    static constexpr std::array<TAmountField, 16> AmountFields{{
        {1, {"edtSumm1"}, "Summ1", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма расчета:")},
        {2, {"edtSumm2"}, "Summ2", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма по чеку нал:")},
        {3, {"edtSumm3"}, "Summ3", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма по чеку безналичн.:")},
        {4, {"edtSumm4"}, "Summ4", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма по чеку предопл:")},
        {5, {"edtSumm5"}, "Summ5", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма по чеку постопл.:")},
        {6, {"edtSumm6"}, "Summ6", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма по чеку встречн. предост.:")},
        {7, {"edtSumm7"}, "Summ7", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма НДС 20%:")},
        {8, {"edtSumm8"}, "Summ8", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма НДС 10%:")},
        {9, {"edtSumm9"}, "Summ9", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма расч. по ставке 0%:")},
        {10, {"edtSumm10"}, "Summ10", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма расч. по чеку без НДС:")},
        {11, {"edtSumm11"}, "Summ11", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма расч. по расч. ст.20/120:")},
        {12, {"edtSumm12"}, "Summ12", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма расч. по расч. ст.10/110:")},
        {17, {"edtSumm17"}, "Summ17", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма НДС 5%")},
        {18, {"edtSumm18"}, "Summ18", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма НДС 7%")},
        {19, {"edtSumm19"}, "Summ19", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма  рас. рпл расч. ст. 5/105")},
        {20, {"edtSumm20"}, "Summ20", QT_TRANSLATE_NOOP("TfmFNOperation2", "Сумма  рас. рпл расч. ст. 7/107")},
    }};
    static constexpr TCheckId chkAddTaxes{"chkAddTaxes"};
    // Its index is sent directly as CorrectionType: 0 on own initiative, 1 by prescription.
    static constexpr TComboId cbCorrectionType{"cbCorrectionType"};
    static constexpr TComboId cbCalculationSign{"cbCalculationSign"};
    static constexpr TComboId cbTaxSystem{"cbTaxSystem"};
    // The builder limits this field to 32 characters; its text is sent as the basis-number tag.
    static constexpr TEditId edtDocNumber{"edtDocNumber"};
    static constexpr TDateId dtpDate{"dtpDate"};
    static constexpr TMemoId Memo{"Memo"};
    TPageControls FControls{this};
};
