/*
 * Reads the fiscal storage's non-clearable totals through the driver and lists them, one text line
 * per entry, in a read-only memo. Every button runs inside runHandler and clears the memo first.
 * The plain request reads four sums. The extended request writes a check type, reads sixteen sums
 * and formats them with the type the driver reports back. ReadEx is shared by the single extended
 * request and by the loop over all types; it only appends, so each caller decides when to clear.
 */
#include "pages/fiscal_storage/fmuNonClearableSumm.h"

#include "core/fiscal_storage/FNTagLogic.h"
#include "driver/untDriver.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <array>

TfmNonClearableSumm::TfmNonClearableSumm(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmNonClearableSumm"));
    setWindowTitle(tr("Необнуляемые суммы"));
    BuildControlsOrDefer();
}

void TfmNonClearableSumm::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    QPlainTextEdit *memo = FControls.get(Memo);
    // No wrapping and a fixed-pitch font keep each formatted line on one row with its characters
    // aligned.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(FixedPitchFont());

    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({{"btnFNGetNonClearableSumm", tr("Запрос необнуляемых сумм"), nullptr, [this] { btnFNGetNonClearableSummClick(); }}});
    // The combo's index plus one is the check type sent to the driver: "Возврат расхода", at index
    // 3, gives 4 and "Коррекция" gives 5.
    buttons.addRow({.name = cbCheckType,
                    .items = {tr("Приход"), tr("Возврат прихода"), tr("Расход"), tr("Возврат расхода"), tr("Коррекция")}});
    buttons.addButtons({
        {"btnFNGetNonClearableSummEx", tr("Запрос необнуляемых сумм (расш.)"), nullptr, [this] { btnFNGetNonClearableSummExClick(); }},
        {"btnReadAllNonClearableSumm", tr("Запрос всех необн. сумм (расш.)"), nullptr, [this] { btnReadAllNonClearableSummClick(); }},
    });
}

void TfmNonClearableSumm::btnFNGetNonClearableSummClick()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        Check(d.FNGetNonClearableSumm());
        // Only Summ1 to Summ4 are read for the plain request.
        for (const QString &line : NonClearableSummLines({d.get_Summ1(), d.get_Summ2(), d.get_Summ3(), d.get_Summ4()}))
            FControls.get(Memo)->appendPlainText(line);
    });
}

void TfmNonClearableSumm::ReadEx(TDriver &d, int checkType)
{
    d.put_CheckType(checkType);
    Check(d.FNGetNonClearableSummEx());
    const std::array<Currency, 16> summs{d.get_Summ1(),  d.get_Summ2(),  d.get_Summ3(),  d.get_Summ4(),
                                         d.get_Summ5(),  d.get_Summ6(),  d.get_Summ7(),  d.get_Summ8(),
                                         d.get_Summ9(),  d.get_Summ10(), d.get_Summ11(), d.get_Summ12(),
                                         d.get_Summ13(), d.get_Summ14(), d.get_Summ15(), d.get_Summ16()};
    // The lines are labelled with the type the driver reports after the request, not with the
    // argument passed in.
    for (const QString &line : NonClearableSummExLines(d.get_CheckType(), summs))
        FControls.get(Memo)->appendPlainText(line);
}

void TfmNonClearableSumm::btnFNGetNonClearableSummExClick()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        ReadEx(d, FControls.index(cbCheckType) + 1);
    });
}

void TfmNonClearableSumm::btnReadAllNonClearableSummClick()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        // Repainting is off while the four requests fill the memo.
        FControls.get(Memo)->setUpdatesEnabled(false);
        struct Restore
        {
            QPlainTextEdit *memo;
            // The destructor runs however the lambda is left, returning or unwinding, so updates
            // come back on and the view returns to the first line.
            ~Restore()
            {
                memo->setUpdatesEnabled(true);
                memo->moveCursor(QTextCursor::Start);
            }
        } restore{FControls.get(Memo)};
        // Check types 1 to 4 are read in turn, and each block is followed by a line of 25 dashes.
        for (int checkType = 1; checkType <= 4; ++checkType) {
            ReadEx(d, checkType);
            FControls.get(Memo)->appendPlainText(QString(25, QLatin1Char('-')));
        }
    });
}
