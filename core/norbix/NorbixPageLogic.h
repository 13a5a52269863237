#pragma once

#include <QString>

class TZelfa;

// "Pay status:" + the number + " [" + its text + "]".
QString NorbixPayStatusLine(int status);
// Blanks before the text so it sits in the middle of a line of `width` characters; a longer text unchanged.
QString CenterText(const QString &text, int width);
// Characters per line of font 1: PrintWidth / CharWidth, or 40 when the register does not tell.
int NorbixPrintWidth(TZelfa &driver);
// Prints the QR of `qrCode` as a 2D barcode, a blank line, the centred amount line and a feed; the driver's
// BarCode is restored afterwards, also when a step fails (Check's abort passes through).
void PrintNorbixQr(TZelfa &driver, const QString &qrCode, const QString &sumText);
