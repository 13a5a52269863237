#pragma once

#include "driver/emulator/EmulatedRegister.h"

namespace Emulator {

enum class Wrapping { AsCarryStrings, Always };

// Prints text as the print-mode properties ask: on the chosen ribbons and the slip document (those the
// model has), wrapped (CarryStrings) or cut to the font's width, at once or held in the print buffer
// (DelayedPrint). Every line also enters the print buffer. The caller has checked the font.
void printInModes(OperationContext &ctx, const QString &text, int font, Wrapping wrapping = Wrapping::AsCarryStrings);
// Prints the lines that delayed printing holds in the buffer.
void printDelayedLines(OperationContext &ctx);
// Characters per line of a font; 40 for a font without a fixed width.
int fontLineWidth(OperationContext &ctx, int font);
bool modelHasJournal(OperationContext &ctx);

} // namespace Emulator
