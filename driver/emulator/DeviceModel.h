#pragma once

#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/GraphicsMemory.h"
#include "driver/emulator/MarkingChecks.h"
#include "driver/emulator/NotificationStore.h"
#include "driver/emulator/PaperTape.h"
#include "driver/emulator/PrintingState.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/ServiceState.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/ShiftModel.h"
#include "driver/emulator/Tlv.h"
#include "driver/emulator/WareBase.h"
#include "driver/emulator/ZReportBuffer.h"

#include <QHash>
#include <QRandomGenerator>

class EmulatorDatabase;
struct ModelProfile;

// The whole device behind the emulated register. It is read from the database when created and when
// another program has changed the database, and written after each call in one transaction.
class DeviceModel final
{
public:
    DeviceModel(EmulatorDatabase &database, const ModelProfile &profile, QRandomGenerator &random);

    ShiftModel shift;
    ReceiptModel receipt;
    Registers registers;
    DeviceTables tables;
    FiscalStorage fiscal;
    PaperTape tape;
    NotificationStore notifications;
    ServiceState service;
    WareBase wares;
    ZReportBuffer zReportBuffer;
    MarkingChecks marking;   // codes on check and accepted: memory only, like the FN's volatile buffer
    PrintingState printing; // print buffer, test run and port lock: memory only, not kept across runs
    GraphicsMemory graphics; // loaded raster lines, barcode blocks and user font: memory only
    // The document whose tags the TLV reads walk through, one tag per read; not kept across runs.
    std::vector<Tlv::Entry> documentReading;
    std::size_t documentReadingNext = 0;

    EmulatorDatabase &database() { return FDatabase; }

    // Re-reads the state when another connection has committed since the last read or write.
    void refreshIfChanged();
    // Writes what changed (state parts, new documents, new tape entries) in one transaction.
    void save();
    // Drops unsaved changes and reads the saved state again (after a failed call).
    void reload();
    // A new register: closed shift, unregistered fiscal storage, empty registers, tape and archive.
    void resetToFactory();

private:
    void createSchema();
    void load();
    QHash<QString, QJsonObject> serialise() const;
    void applyFactoryState();

    EmulatorDatabase &FDatabase;
    QRandomGenerator &FRandom;
    int FFnTable; // the table that model parameter 72 names
    QHash<QString, QString> FSaved; // the JSON text of each part as last read or written
    qint64 FDataVersion = -1;
};
