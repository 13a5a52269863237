/*
 * Declares one registration function per group of emulated-register operations, plus an inline
 * registerEmulatorOperations that runs all twenty-seven of them against the same OperationTable.
 * OperationTable is only forward-declared here, so code that builds or fills a table includes its
 * own header. Each definition shown adds its handlers with table.add, taking them from its file's
 * anonymous namespace.
 */
#pragma once

class OperationTable;

// Each group of operations of the emulated register registers its handlers here.
void registerConnectionOperations(OperationTable &table);
void registerConnectionSetupOperations(OperationTable &table);
void registerStatusOperations(OperationTable &table);
void registerTableOperations(OperationTable &table);
void registerRegisterOperations(OperationTable &table);
void registerReceiptOperations(OperationTable &table);
void registerFiscalStorageOperations(OperationTable &table);
void registerTagOperations(OperationTable &table);
void registerPrintOperations(OperationTable &table);
void registerFNServiceOperations(OperationTable &table);
void registerArchiveOperations(OperationTable &table);
void registerServiceOperations(OperationTable &table);
void registerLegacyReceiptOperations(OperationTable &table);
void registerPrintPageOperations(OperationTable &table);
void registerDeviceStatusOperations(OperationTable &table);
void registerFNReceiptOperations(OperationTable &table);
void registerOfdExchangeOperations(OperationTable &table);
void registerReportOperations(OperationTable &table);
void registerWareOperations(OperationTable &table);
void registerGraphicsOperations(OperationTable &table);
void registerMarkingOperations(OperationTable &table);
void registerFNDocumentOperations(OperationTable &table);
void registerNorbixOperations(OperationTable &table);
void registerPeripheralOperations(OperationTable &table);
void registerDumpOperations(OperationTable &table);
void registerTaxInspectorOperations(OperationTable &table);
void registerReceiptDatabaseOperations(OperationTable &table);

// Runs every group on one table in the declared order. A group left out of this list keeps its
// operations out of the table even though its function exists. If two groups ever added the same
// operation, OperationTable::add decides which one stays, so the order matters only then.
inline void registerEmulatorOperations(OperationTable &table)
{
    registerConnectionOperations(table);
    registerConnectionSetupOperations(table);
    registerStatusOperations(table);
    registerTableOperations(table);
    registerRegisterOperations(table);
    registerReceiptOperations(table);
    registerFiscalStorageOperations(table);
    registerTagOperations(table);
    registerPrintOperations(table);
    registerFNServiceOperations(table);
    registerArchiveOperations(table);
    registerServiceOperations(table);
    registerLegacyReceiptOperations(table);
    registerPrintPageOperations(table);
    registerDeviceStatusOperations(table);
    registerFNReceiptOperations(table);
    registerOfdExchangeOperations(table);
    registerReportOperations(table);
    registerWareOperations(table);
    registerGraphicsOperations(table);
    registerMarkingOperations(table);
    registerFNDocumentOperations(table);
    registerNorbixOperations(table);
    registerPeripheralOperations(table);
    registerDumpOperations(table);
    registerTaxInspectorOperations(table);
    registerReceiptDatabaseOperations(table);
}
