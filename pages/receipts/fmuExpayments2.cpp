/*
 * Builds the extended-close payment dialog from a fixed list of twelve amount edits, each with its
 * name, caption and key, handed to TExPaymentsForm with First as the first payment type.
 */
#include "fmuExpayments2.h"

namespace {

// Amount 16 has the edit edtSumm17.
const QList<TExPaymentsForm::AmountEdit> &amountEdits()
{
    // Built once on first use and kept for the program's life. The captions are marked for
    // translation in the TExPaymentsForm context, so they are found when translated in that
    // context.
    static const QList<TExPaymentsForm::AmountEdit> edits = {
        {"edtSumm5", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 5:"), "Summ5"},
        {"edtSumm6", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 6:"), "Summ6"},
        {"edtSumm7", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 7:"), "Summ7"},
        {"edtSumm8", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 8:"), "Summ8"},
        {"edtSumm9", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 9:"), "Summ9"},
        {"edtSumm10", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 10:"), "Summ10"},
        {"edtSumm11", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 11:"), "Summ11"},
        {"edtSumm12", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 12:"), "Summ12"},
        {"edtSumm13", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 13:"), "Summ13"},
        {"edtSumm14", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 14:"), "Summ14"},
        {"edtSumm15", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 15:"), "Summ15"},
        {"edtSumm17", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 16:"), "Summ16"},
    };
    return edits;
}

} // namespace

TfmExPayments2::TfmExPayments2(QWidget *parent)
    : TExPaymentsForm(QStringLiteral("fmExPayments2"), First, amountEdits(), parent)
{
}
