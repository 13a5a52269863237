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
    const qsizetype at = CodePage866::firstUnprintable(text);
    if (at < 0)
        return;
    // Every character before it prints, so none of them is a pair of surrogates: it is character at + 1. A
    // pair is one character; a lone surrogate is a character of its own.
    char32_t c = text.at(at).unicode();
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    const QString shown = QChar::category(c) == QChar::Other_Control || QChar::isSurrogate(c)
                              ? QString()
                              : QStringLiteral(" «%1»").arg(QString::fromUcs4(&c, 1));
    throw EUnprintableText(QCoreApplication::translate("Emulator",
                                                       "Символ %1%2 в позиции %3 не печатается ККТ: управляющие символы и "
                                                       "символы вне кодовой страницы 866 не допускаются")
                               .arg(codePoint(c), shown)
                               .arg(at + 1));
}
