#pragma once

class OperationTable;

// Each group of operations of the emulated register registers its handlers here.
void registerConnectionOperations(OperationTable &table);

inline void registerEmulatorOperations(OperationTable &table)
{
    registerConnectionOperations(table);
}
