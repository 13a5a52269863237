/*
 * Maps a table number to the model's own number by a linear scan of the given logical tables.
 */
#include "LogicalTables.h"

int32_t CorrectTableNumber(int32_t table, std::span<const TLogicalTable> logicalTables,
                           const std::function<int32_t(int32_t modelParameter)> &readModelParameter)
{
    // The first matching entry wins, and the driver is asked only on a match.
    for (const TLogicalTable &logical : logicalTables)
        if (logical.number == table)
            return readModelParameter(logical.modelParameter);
    return table;
}
