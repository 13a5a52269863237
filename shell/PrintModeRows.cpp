/*
 * Turns print modes into check-box field rows and reads their states back. One table gives each
 * mode's control name, so building and reading use the same name.
 */
#include "shell/PrintModeRows.h"

namespace {

const char *controlName(PrintMode mode)
{
    // Indexed by the mode's enumerator value, so the table must follow the enumeration's order.
    static const char *const Names[] = {"chbReceiptRibbon", "chbJournalRibbon", "chbSlipDocument",
                                        "chbCarryStrings", "chbDelayedPrint", "chbSlipCheck"};
    return Names[static_cast<int>(mode)];
}

} // namespace

TFieldRow PrintModeRow(PrintMode mode, const QString &caption, bool checked)
{
    return {.name = controlName(mode), .kind = TFieldKind::Check, .caption = caption,
            .hint = ZelfaCatalogue::info(printModeProperty(mode)).name, .value = checked};
}

QList<PrintModeValue> PrintModeValues(const TPageControls &controls, const QList<PrintMode> &modes)
{
    QList<PrintModeValue> result;
    for (PrintMode mode : modes)
        result.append({mode, controls.isChecked(controlName(mode))});
    return result;
}
