/*
 * Builds the wizard's warning questions and refuses empty values or malformed sender addresses
 * with a message.
 */
#include "core/wizard/InputChecks.h"

#include "driver/Exceptions.h"

namespace wizard {

TPrompt WarningQuestion(const QString &title, const QString &text, bool cancelIsDefault)
{
    return {.kind = TPromptKind::Question, .title = title, .text = text, .okCancel = true, .warning = true,
            .negativeIsDefault = cancelIsDefault};
}

void RequireValue(const QString &text, const QString &name)
{
    if (text.isEmpty())
        throw Exception(QStringLiteral("Введите значение \"%1\"!").arg(name));
}

bool IsEmailValid(const QString &email)
{
    const qsizetype at = email.indexOf(u'@');
    // Examples: "a@b" passes, and "@b" and "a@" fail. "a@@" passes, because only the first at sign
    // is tested.
    return at > 0 && at < email.size() - 1;
}

void RequireValidEmail(const QString &email)
{
    if (!IsEmailValid(email))
        throw Exception(QStringLiteral("Введен некорректный E-mail отправителя"));
}

} // namespace wizard
