#include "PrintableText.h"

#include "driver/emulator/CodePage866.h"

#include <QCoreApplication>

namespace {

QString codePoint(char32_t c)
{
    return QStringLiteral("U+") + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

void checkPrintable(const QString &text)
{
    int position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++position;
        char32_t c = text.at(i).unicode();
        // A pair of surrogates is one character; a lone one is a character of its own (and never printable).
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (CodePage866::isPrintable(c))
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
