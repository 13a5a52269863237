#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// One defined bit of RegistrationReasonCodeEx; the text is the untranslated UTF-8 source.
struct TReasonCodeEntry
{
    int Bit;
    const char *Text;
};

// Bits 0 to 21 and 31, in bit order.
std::span<const TReasonCodeEntry> ReasonCodeTable();
// The bits that have a text (0 to 21 and 31).
inline constexpr uint32_t DefinedReasonCodesMask = 0x803FFFFFu;

// The text of one bit; empty for a bit without one.
QString ReasonCodeExText(int bit);
// The dialog's caption of one bit: its 1-based number, ". " and the text.
QString ReasonCodeExCaption(int bit);
// The texts of the defined bits set in `mask`, in table order.
QStringList ReasonCodesExTexts(uint32_t mask);

// The older single registration reason: 0 empty, 1 to 4 their texts, any other "Неизвестный код".
QString ReasonCodeToStr(int code);
