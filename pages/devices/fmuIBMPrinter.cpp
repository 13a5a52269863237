/*
 * Runs the driver's long or short IBM status query, decodes the answer with IBMStatus, and writes
 * the resulting report lines into a memo. A button clears the memo.
 */
#include "pages/devices/fmuIBMPrinter.h"

#include "core/devices/IBMStatusReport.h"
#include "driver/untDriver.h"
#include "pages/devices/DeviceMemo.h"

#include <QPlainTextEdit>

TfmIBMPrinter::TfmIBMPrinter(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmIBMPrinter"));
    setWindowTitle(tr("Принтер IBM"));
    BuildControlsOrDefer();
}

void TfmIBMPrinter::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    page.addRow({.name = Memo, .options = FieldOption::Stretch});
    StyleDeviceMemo(FControls.get(Memo));
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnGetIBMStatus", tr("Длинный запрос"), "GetIBMStatus", [this] { btnGetIBMStatusClick(); }},
        {"btnGetShortIBMStatus", tr("Краткий запрос"), "GetShortIBMStatus", [this] { btnGetShortIBMStatusClick(); }},
        {"btnClear", tr("Очистить"), nullptr, [this] { FControls.get(Memo)->clear(); }},
    });
    buttons.addStretch();
}

void TfmIBMPrinter::btnGetIBMStatusClick()
{
    runHandler([&](TDriver &d) {
        auto *memo = FControls.get(Memo);
        // The memo is cleared before the query, so if execution stops at Check the previous report
        // is not left on screen as if it were current.
        memo->clear();
        Check(d.GetIBMStatus());
        SetMemoLines(memo, IBMStatus::LongReport(IBMStatus::ReadLong(d)));
    });
}

void TfmIBMPrinter::btnGetShortIBMStatusClick()
{
    runHandler([&](TDriver &d) {
        auto *memo = FControls.get(Memo);
        memo->clear();
        Check(d.GetShortIBMStatus());
        SetMemoLines(memo, IBMStatus::ShortReport(IBMStatus::ReadShort(d)));
    });
}
