#pragma once

#include <QByteArray>
#include <QString>

// Hex text of raw bytes as the driver's TransferBytes and the pages show it: upper case, two digits per
// byte, one blank between bytes, none at the end.
QString BytesToHex(const QByteArray &bytes);

// Reads hex text back into bytes. Pairs may be written with or without blanks and across line breaks;
// a lone digit followed by a blank is one byte. The first group that is not hex ends the conversion: the
// bytes read so far are the result. Never fails.
QByteArray HexToBytes(const QString &text);
