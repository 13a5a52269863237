/*
 * Rewrites raw GS1 element strings into the bracket form. GS1DecodeBraces scans the text one
 * character at a time, growing an identifier accumulator until GetAI finds it in the
 * ApplicationIdentifiers table. sliceValue then measures the value from that row's min and max
 * lengths and the GS separators, and the scan resumes after the value. The table is constant and
 * no function keeps state.
 */
#include "GS1Barcode.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The application identifiers the decoder knows, by ascending id; "369" and "7023" appear twice, as shipped.
constexpr std::array<TAIREc, 156> ApplicationIdentifiers = {{
    {"00", 18, 18}, {"01", 14, 14}, {"02", 14, 14}, {"03", 14, 14}, {"04", 16, 16},
    {"10", 1, 20}, {"11", 6, 6}, {"12", 6, 6}, {"13", 6, 6}, {"14", 6, 6}, {"15", 6, 6}, {"16", 6, 6},
    {"17", 6, 6}, {"18", 6, 6}, {"19", 6, 6}, {"20", 2, 2}, {"21", 1, 20}, {"22", 1, 20},
    {"240", 1, 30}, {"241", 1, 30}, {"242", 1, 6}, {"243", 1, 20}, {"250", 1, 30}, {"251", 1, 30},
    {"253", 1, 17}, {"254", 1, 20}, {"255", 1, 12}, {"30", 8, 8},
    {"310", 6, 6}, {"311", 6, 6}, {"312", 6, 6}, {"313", 6, 6}, {"314", 6, 6}, {"315", 6, 6}, {"316", 6, 6},
    {"320", 6, 6}, {"321", 6, 6}, {"322", 6, 6}, {"323", 6, 6}, {"324", 6, 6}, {"325", 6, 6}, {"326", 6, 6},
    {"327", 6, 6}, {"328", 6, 6}, {"329", 6, 6}, {"330", 6, 6}, {"331", 6, 6}, {"332", 6, 6}, {"333", 6, 6},
    {"334", 6, 6}, {"335", 6, 6}, {"336", 6, 6}, {"337", 6, 6},
    {"340", 6, 6}, {"341", 6, 6}, {"342", 6, 6}, {"343", 6, 6}, {"344", 6, 6}, {"345", 6, 6}, {"346", 6, 6},
    {"347", 6, 6}, {"348", 6, 6}, {"349", 6, 6}, {"350", 6, 6}, {"351", 6, 6}, {"352", 6, 6}, {"353", 6, 6},
    {"354", 6, 6}, {"355", 6, 6}, {"356", 6, 6}, {"357", 6, 6},
    {"360", 6, 6}, {"361", 6, 6}, {"362", 6, 6}, {"363", 6, 6}, {"364", 6, 6}, {"365", 6, 6}, {"366", 6, 6},
    {"367", 6, 6}, {"368", 6, 6}, {"369", 6, 6}, {"369", 6, 6},
    {"37", 1, 8}, {"390", 1, 15}, {"391", 4, 18}, {"392", 1, 15}, {"393", 4, 18}, {"394", 4, 4},
    {"400", 1, 30}, {"401", 1, 30}, {"402", 17, 17}, {"403", 1, 30},
    {"410", 13, 13}, {"411", 13, 13}, {"412", 13, 13}, {"413", 13, 13}, {"414", 13, 13}, {"415", 13, 13},
    {"416", 13, 13}, {"420", 1, 20}, {"421", 4, 12}, {"422", 3, 3}, {"423", 4, 15}, {"424", 3, 3},
    {"425", 3, 15}, {"426", 3, 3}, {"427", 1, 3},
    {"7001", 13, 13}, {"7002", 1, 30}, {"7003", 10, 10}, {"7004", 1, 4}, {"7005", 1, 12}, {"7006", 6, 6},
    {"7007", 6, 12}, {"7008", 1, 3}, {"7009", 1, 10}, {"7010", 1, 2}, {"7020", 1, 20}, {"7021", 1, 20},
    {"7022", 1, 20}, {"7023", 1, 30}, {"7023", 1, 30}, {"703", 4, 30},
    {"710", 1, 20}, {"711", 1, 20}, {"712", 1, 20}, {"713", 1, 20},
    {"8001", 14, 14}, {"8002", 1, 20}, {"8003", 15, 30}, {"8004", 1, 30}, {"8005", 6, 6}, {"8006", 18, 18},
    {"8007", 1, 34}, {"8008", 9, 12}, {"8010", 1, 30}, {"8011", 1, 12}, {"8012", 1, 20}, {"8017", 18, 18},
    {"8018", 18, 18}, {"8019", 1, 10}, {"8020", 1, 25}, {"8110", 1, 70}, {"8111", 4, 4}, {"8112", 1, 70},
    {"8200", 1, 70}, {"90", 1, 30},
    {"91", 1, 90}, {"92", 1, 90}, {"93", 1, 90}, {"94", 1, 90}, {"95", 1, 90}, {"96", 1, 90}, {"97", 1, 90},
    {"98", 1, 90}, {"99", 1, 90},
}};

// No identifier is longer, so a longer accumulator can never complete one before the next GS.
constexpr size_t LongestIdentifier = 4;

// The span of one value: length characters starting at the value's start are copied to the result.
struct ValueSlice final
{
    size_t length = 0;
    size_t next = 0;       // where the scan goes on
    bool endsText = false; // the value ran to the end of the text, decoding stops
};

// Where a value that starts at `start` ends, by the identifier's lengths; never reads past the text.
ValueSlice sliceValue(std::string_view text, size_t start, const TAIREc &ai)
{
    const size_t size = text.size();
    const auto maxLength = static_cast<size_t>(ai.max);
    // A fixed-length value takes max characters without looking for GS, or fewer where the text
    // ends first. Decoding then stops because the scan position has reached the end.
    if (ai.min == ai.max) {
        const size_t length = std::min(maxLength, size - start);
        return {length, start + length, false};
    }
    // A GS closer to the identifier than min - 1 characters belongs to the value.
    for (size_t length = static_cast<size_t>(std::max(ai.min - 1, 0)); length <= maxLength; ++length) {
        const size_t position = start + length;
        if (position >= size)
            return {size - start, size, true};
        if (text[position] == GroupSeparator)
            return {length, position + 1, false};
    }
    // When no GS appears within max characters, the value is cut at max. The next character is
    // then read as the start of an identifier, and no separator is consumed.
    return {maxLength, start + maxLength, false};
}

} // namespace

bool GetAI(std::string_view text, TAIREc &record)
{
    // A linear scan from the first row. The duplicated rows are identical, so the first match
    // decides.
    for (const TAIREc &row : ApplicationIdentifiers) {
        record = row;
        if (row.id == text)
            return true;
    }
    return false;
}

std::string GS1DecodeBraces(std::string_view text)
{
    if (text.empty() || text.front() == '(')
        return std::string(text);

    std::string result;
    std::string identifier;
    size_t position = 0;
    while (position < text.size()) {
        const char character = text[position];
        ++position;
        // A GS, including a leading one, clears the accumulator, so characters before it can no
        // longer join an identifier.
        if (character == GroupSeparator) {
            identifier.clear();
            continue;
        }
        // Once the accumulator holds five characters without a match, every further character is
        // dropped until the next GS.
        if (identifier.size() > LongestIdentifier)
            continue;
        identifier += character;
        TAIREc ai;
        // The whole accumulator is compared after each character, so the first prefix found in the
        // table is taken: reading 0 then 1 matches 01 at once.
        if (!GetAI(identifier, ai))
            continue;
        const ValueSlice value = sliceValue(text, position, ai);
        result += '(';
        result += identifier;
        result += ')';
        // Example: 01 with 14 digits, then 21ABC, a GS and 17250101, gives (01) with the 14
        // digits, then (21)ABC, then (17)250101.
        result += text.substr(position, value.length);
        identifier.clear();
        // A value that ran to the end of the text ends decoding. Otherwise the scan resumes at
        // next, past any GS that was consumed.
        if (value.endsText)
            break;
        position = value.next;
    }
    return result;
}
