#pragma once

#include "core/Prompt.h"

#include <QString>

#include <functional>

namespace wizard {

// Answers an OK/Cancel question for the page's logic: true unless the user cancelled.
using QuestionAsker = std::function<bool(const TPrompt &question)>;
// The wizard's questions: the warning icon, OK and Cancel.
TPrompt WarningQuestion(const QString &title, const QString &text, bool cancelIsDefault);

// Raises "Введите значение "<name>"!" for an empty text.
void RequireValue(const QString &text, const QString &name);
// The first at sign stands neither first nor last; a text without one is invalid.
bool IsEmailValid(const QString &email);
// Raises "Введен некорректный E-mail отправителя" for an invalid address.
void RequireValidEmail(const QString &email);

} // namespace wizard
