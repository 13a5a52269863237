#include "PrintingState.h"

#include <algorithm>

std::size_t PrintingState::printedCount() const
{
    return static_cast<std::size_t>(std::count_if(buffer.begin(), buffer.end(), [](const PrintBufferLine &l) { return l.printed; }));
}

void PrintingState::trim()
{
    while (buffer.size() > BufferCapacity) {
        const auto oldestPrinted = std::find_if(buffer.begin(), buffer.end(), [](const PrintBufferLine &l) { return l.printed; });
        if (oldestPrinted == buffer.end())
            break;
        buffer.erase(oldestPrinted);
    }
}
