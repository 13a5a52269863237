/*
 * Maps each print-mode check box to its driver property and writes the boxes' states to the
 * driver. printModeProperty picks the property, and applyPrintModes puts each checked state as a
 * QVariant bool, in list order.
 */
#include "PrintModes.h"

#include "driver/TavrixLib_TLB.h"

ZelfaProperty printModeProperty(PrintMode mode)
{
    switch (mode) {
    case PrintMode::ReceiptRibbon: return ZelfaProperty::UseReceiptRibbon;
    case PrintMode::JournalRibbon: return ZelfaProperty::UseJournalRibbon;
    case PrintMode::SlipDocument: return ZelfaProperty::UseSlipDocument;
    case PrintMode::CarryStrings: return ZelfaProperty::CarryStrings;
    case PrintMode::DelayedPrint: return ZelfaProperty::DelayedPrint;
    case PrintMode::SlipCheck: return ZelfaProperty::UseSlipCheck;
    }
    // Reached only for a value outside the enum; it falls back to the receipt ribbon.
    return ZelfaProperty::UseReceiptRibbon;
}

void applyPrintModes(TZelfa &driver, const QList<PrintModeValue> &modes)
{
    for (const PrintModeValue &value : modes)
        driver.putProperty(printModeProperty(value.mode), QVariant::fromValue(value.checked));
}
