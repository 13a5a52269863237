/*
 * Builds a registration number from its first digits, the INN and the serial, and checks an
 * existing one by rebuilding it.
 */
#include "core/wizard/RNMUtil.h"

#include "driver/RNMUtils.h"

QString PadZeros(const QString &text, int length)
{
    return text.rightJustified(length, QLatin1Char('0'));
}

QString BuildRNM(const QString &firstDigits, const QString &inn, const QString &serial)
{
    const QString number = PadZeros(firstDigits, RNMWidth::Number);
    return number + RNMCheckDigits(number, PadZeros(inn, RNMWidth::INN), PadZeros(serial, RNMWidth::Serial));
}

bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial)
{
    // The whole text must equal the rebuilt one, so wrong check digits or extra characters fail.
    return BuildRNM(rnm.left(RNMWidth::Number), inn, serial) == rnm;
}
