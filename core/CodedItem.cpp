/*
 * Finds the position of a code among coded items.
 */
#include "core/CodedItem.h"

#include <algorithm>

qsizetype CodedItemIndex(const TCodedItems &items, int32_t code)
{
    const auto found = std::find_if(items.begin(), items.end(), [code](const TCodedItem &item) { return item.code == code; });
    // An absent code gives 0, the same as a match on the first entry.
    return found == items.end() ? 0 : found - items.begin();
}
