#pragma once

#include <QString>

class TZelfa;

namespace wizard {

// True for an empty serial number and for one made only of "0".
bool IsZeroSerial(const QString &serial);
// The third item of a ";"-delimited scan (blanks also separate, double quotes group); the whole text
// when it has two items or fewer.
QString ExtractSerial(const QString &text);

// Writes the serial number taken from the text into a register that has none; true when written.
// An empty text writes nothing. Disconnects at the end.
bool WriteKKTSerial(TZelfa &driver, const QString &text);

} // namespace wizard
