/*
 * Maps reason and FFD codes to their names, checks INN check digits with weighted sums and
 * compares four-part versions.
 */
#include "core/wizard/RegUtils.h"

#include <array>

namespace {

// Gives the digit's value, 0 to 9, or no value for any other character; the index must lie inside
// the text.
std::optional<int> digitAt(const QString &text, qsizetype index)
{
    const char16_t character = text.at(index).unicode();
    if (character < u'0' || character > u'9')
        return std::nullopt;
    return character - u'0';
}

} // namespace

QString GetReasonName(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Замена ФН");
    case 2:
        return QStringLiteral("Замена ОФД");
    case 3:
        return QStringLiteral("Изменение реквизитов");
    case 4:
        return QStringLiteral("Изменение настроек ККТ");
    default:
        return {};
    }
}

QString GetFFDName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("ФФД 1.0 beta");
    case 1:
        return QStringLiteral("ФФД 1.0 new");
    case 2:
        return QStringLiteral("ФФД 1.05");
    case 3:
        return QStringLiteral("ФФД 1.1");
    case 4:
        return QStringLiteral("ФФД 1.2");
    default:
        return {};
    }
}

std::optional<int> INNCheckDigit(const QString &inn, int position)
{
    // The weights come from the table's tail: position 10 gives count 9 and weights from index 2
    // (2, 4, 10, …), position 11 starts at index 1 and position 12 at index 0.
    static constexpr std::array<int, 11> Weights = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    const int count = position - 1;
    // The text must hold every digit before the position.
    if (count < 1 || count > int(Weights.size()) || count > inn.size())
        return std::nullopt;
    // The digit just before the position always gets the last weight.
    const int firstWeight = int(Weights.size()) - count;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const std::optional<int> digit = digitAt(inn, i);
        if (!digit)
            return std::nullopt;
        sum += *digit * Weights[firstWeight + i];
    }
    // A remainder of 10 becomes check digit 0.
    return sum % 11 % 10;
}

bool CheckINN(const QString &inn)
{
    const auto digitMatches = [&inn](int position) {
        const std::optional<int> expected = INNCheckDigit(inn, position);
        return expected && digitAt(inn, position - 1) == expected;
    };
    // A 10-digit INN has one check digit, at position 10, and a 12-digit one has two, at 11 and
    // 12; getting no value from INNCheckDigit, or a non-digit in a check place, fails the match.
    if (inn.size() == 10)
        return digitMatches(10);
    if (inn.size() == 12)
        return digitMatches(11) && digitMatches(12);
    return false;
}

int CompareVersions(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                    uint32_t b1, uint32_t b2, uint32_t b3, uint32_t b4)
{
    const std::array<uint32_t, 4> a = {a1, a2, a3, a4};
    const std::array<uint32_t, 4> b = {b1, b2, b3, b4};
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}
