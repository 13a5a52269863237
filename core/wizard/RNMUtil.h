#pragma once

#include <QString>

// The text with "0" put in front up to `length`; a longer text comes back unchanged.
QString PadZeros(const QString &text, int length);

// The registration number from its first ten digits, the user's INN and the register's serial number:
// the ten digits padded to 10 and the six check digits. Inputs longer than their fields are used whole.
QString BuildRNM(const QString &firstDigits, const QString &inn, const QString &serial);

// True when the RNM is exactly the one built from its first ten characters, the INN and the serial.
bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial);
