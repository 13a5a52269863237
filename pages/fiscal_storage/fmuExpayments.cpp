/*
 * Hands the shared payment-amounts form its table of amount edits for payment types 3 to 13,
 * together with the page name and the first type number.
 */
#include "fmuExpayments.h"

namespace {

const QList<TExPaymentsForm::AmountEdit> &amountEdits()
{
    // A function-local static, so the table is built once on the first call and the returned
    // reference stays valid until the program ends; each entry is an edit name, a caption marked
    // for translation under the TExPaymentsForm context, and a third name.
    static const QList<TExPaymentsForm::AmountEdit> edits = {
        {"edtSumm3", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 3:"), "Summ3"},
        {"edtSumm4", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 4:"), "Summ4"},
        {"edtSumm5", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 5:"), "Summ5"},
        {"edtSumm6", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 6:"), "Summ6"},
        {"edtSumm7", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 7:"), "Summ7"},
        {"edtSumm8", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 8:"), "Summ8"},
        {"edtSumm9", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 9:"), "Summ9"},
        {"edtSumm10", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 10:"), "Summ10"},
        {"edtSumm11", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 11:"), "Summ11"},
        {"edtSumm12", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 12:"), "Summ12"},
        {"edtSumm13", QT_TRANSLATE_NOOP("TExPaymentsForm", "Сумма 13:"), "Summ13"},
    };
    return edits;
}

} // namespace

// First is 3, and the table's eleven entries run from Сумма 3 to Сумма 13, matching First to Last.
TfmExPayments::TfmExPayments(QWidget *parent)
    : TExPaymentsForm(QStringLiteral("fmExPayments"), First, amountEdits(), parent)
{
}
