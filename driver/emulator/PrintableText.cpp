#include "PrintableText.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

namespace {

// The characters of the register's code page that print: every byte from the blank up, except DEL.
const QSet<char32_t> &printableCharacters()
{
    static const QSet<char32_t> characters = [] {
        QStringDecoder decoder("IBM866");
        if (!decoder.isValid())
            throw Exception(QCoreApplication::translate("Emulator", "Нет кодировки IBM866"));
        QByteArray bytes;
        for (int byte = 0x20; byte <= 0xFF; ++byte)
            if (byte != 0x7F)
                bytes.append(static_cast<char>(byte));
        const QString decoded = decoder.decode(bytes);
        QSet<char32_t> set;
        for (const char32_t c : decoded.toUcs4())
            set.insert(c);
        return set;
    }();
    return characters;
}

QString codePoint(char32_t c)
{
    return QStringLiteral("U+") + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

void checkPrintable(const QString &text)
{
    const QSet<char32_t> &printable = printableCharacters();
    int position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++position;
        char32_t c = text.at(i).unicode();
        // A pair of surrogates is one character; a lone one is a character of its own (and never printable).
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (printable.contains(c))
            continue;
        const QString shown = QChar::category(c) == QChar::Other_Control || QChar::isSurrogate(c)
                                  ? QString()
                                  : QStringLiteral(" «%1»").arg(QString::fromUcs4(&c, 1));
        throw EUnprintableText(
            QCoreApplication::translate("Emulator",
                                        "Символ %1%2 в позиции %3 не печатается ККТ: управляющие символы и символы "
                                        "вне кодовой страницы 866 не допускаются")
                .arg(codePoint(c), shown)
                .arg(position));
    }
}
