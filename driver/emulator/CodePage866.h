#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The register's code page, IBM866, as Qt's converter of that name has it, read from it once into tables.
// Converts as that converter does: a character outside the code page becomes the converter's substitute
// byte (a pair of surrogates is one character, a lone surrogate one too), a character meant to be invisible
// (soft hyphen, zero-width and direction marks, variation selectors, ...) is left out, and a high surrogate
// that ends the text is dropped. Every byte decodes to one character. The first call throws Exception when
// Qt has no such converter.
namespace CodePage866 {

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);
// The position of the first code unit that is not a character of the code page that prints (one of a byte
// from the blank up, except DEL); -1 when every character prints.
qsizetype firstUnprintable(QStringView text);

} // namespace CodePage866
