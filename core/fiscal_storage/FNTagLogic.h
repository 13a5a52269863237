#pragma once

#include "driver/Currency.h"

#include <QString>
#include <QStringList>

#include <array>

// Phone lists of the agent tags: split as a comma-delimited list whose items also end at a blank or a
// control character; a double-quoted part is one item; a comma at the very end adds one empty item.
// Every item is trimmed. An empty text gives no item.
QStringList SplitPhoneList(const QString &text);

// The agent sign byte from the seven agent check boxes (bit 0 first).
int AgentSign(const std::array<bool, 7> &bits);

// The non-clearable totals page's lines.
QStringList NonClearableSummLines(const std::array<Currency, 4> &summs);
// Extended read of type 1-5: the heading, then the correction lines (type 5) or the sixteen payment lines
// and their total.
QStringList NonClearableSummExLines(int checkType, const std::array<Currency, 16> &summs);
