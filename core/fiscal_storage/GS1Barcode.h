#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// GS (1Dh): ends a variable-length value in a GS1 element string.
inline constexpr char GroupSeparator = '\x1D';

// One GS1 application identifier of the bracket decoder; the value is fixed-length when min = max.
struct TAIREc final
{
    std::string_view id;
    int32_t min = 0;
    int32_t max = 0;
};

// Looks the identifier up in the table from its first row. Returns false when it is unknown; the record then
// holds the table's last row.
bool GetAI(std::string_view text, TAIREc &record);

// Turns a raw GS1 element string (variable values ended by GS, 1Dh) into the bracket form "(01)...(21)...".
// An empty text and a text that already starts with "(" come back unchanged; characters that complete no
// known identifier are dropped.
std::string GS1DecodeBraces(std::string_view text);
