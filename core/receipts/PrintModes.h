#pragma once

#include "driver/ZelfaCatalogue.h"

#include <QList>

class TZelfa;

// The print-mode check boxes of the printing pages, each bound to one driver property.
enum class PrintMode { ReceiptRibbon, JournalRibbon, SlipDocument, CarryStrings, DelayedPrint, SlipCheck };

ZelfaProperty printModeProperty(PrintMode mode);

struct PrintModeValue
{
    PrintMode mode;
    bool checked;
};

// Writes the modes in the given order.
void applyPrintModes(TZelfa &driver, const QList<PrintModeValue> &modes);
