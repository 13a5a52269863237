#pragma once

#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/GraphicsMemory.h"
#include "driver/emulator/LegacyFiscalMemory.h"
#include "driver/emulator/MarkingChecks.h"
#include "driver/emulator/NorbixPayments.h"
#include "driver/emulator/NotificationStore.h"
#include "driver/emulator/PaperTape.h"
#include "driver/emulator/PeripheralState.h"
#include "driver/emulator/PrintingState.h"
#include "driver/emulator/ReadCursors.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/ServiceState.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/ShiftModel.h"
#include "driver/emulator/Tlv.h"
#include "driver/emulator/WareBase.h"
#include "driver/emulator/ZReportBuffer.h"

#include <QHash>
#include <QRandomGenerator>

#include <array>
#include <functional>
#include <optional>

struct ModelProfile;

// The register's file was reset by another program since this model last read it: what the model held is gone from
// the file, and the call that found it out is not done. The model reads the file afresh at its next call.
class ERegisterReplaced final : public Exception
{
public:
    using Exception::Exception;
    // Another program reset the register in the file at path.
    static ERegisterReplaced resetByAnotherProgram(const QString &path);
};

// The whole device behind the emulated register, kept in an SQLite file that several programs share.
//
// Each call that writes is one write transaction (BEGIN IMMEDIATE, so writers in all processes take turns):
// it reads what other connections changed, runs the handler, writes what the handler changed, and commits;
// a failure rolls back the file and reloads the parts the handler touched. A call that only reads does the
// same in a read transaction, which waits for no writer. Each state part is one JSON
// record with a version, plus rows of its own for what grows or is written piecemeal (receipt lines,
// notifications, OFD tickets, documents, registers); a part's mutators mark it changed, and only changed parts are written. Every write stamps
// its parts with the next value of a single revision counter, a row of the state table beside them (so
// the write touches no page of its own for it); a call reads that one row and reloads only the parts
// stamped after the revision it last saw. The archive is appended; the tape too, a record's worth at a time.
class DeviceModel final
{
public:
    // The model of the device on the database, with nothing read yet: load() reads it.
    DeviceModel(EmulatorDatabase &database, const ModelProfile &profile, QRandomGenerator &random);
    // Once the device has loaded: claims the database (its first writes), then moves an older file to this layout and
    // writes what the load found missing. Does nothing on a claimed database.
    void claimFile();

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
    NorbixPayments norbix;
    MarkingChecks marking;   // codes on check and accepted: memory only, like the FN's volatile buffer
    PrintBuffer printBuffer; // rows of the store, read and written as each call goes
    PrintingState printing;  // test run: memory only, not kept across runs
    GraphicsMemory graphics; // loaded raster lines, barcode blocks and user font: memory only
    PeripheralState peripherals; // drawer and presenter: memory only
    FirmwareUpdateProgress firmwareUpdate;
    LegacyFiscalMemory legacyMemory; // fiscal memory and EKLZ of the legacy profile
    DumpStream dumpStream;
    DocumentCursor documentCursor;   // the receipt database's walk through a shift: memory only
    // The document whose tags the TLV reads walk through, one tag per read; not kept across runs.
    std::vector<Tlv::Entry> documentReading;
    std::size_t documentReadingNext = 0;

    EmulatorDatabase &database() { return FDatabase; }

    // Reads the stored device. On a database not claimed yet it only reads: tables an older file lacks read as empty,
    // and records an older layout kept elsewhere read as this layout keeps them; claimFile() then writes. On a claimed
    // one it also writes what the file lacks at once (its tables, the records added since, a new device in an empty
    // file). Throws EStoredRecordError when a stored record cannot be read, having written nothing to an unclaimed file.
    void load();
    // The id of the file's last reset (DamagedStore, or resetToFactory) as the last state read carried it: empty for a
    // file never reset, none when the revision record could not be read. It rides on the revision every call reads: a
    // call that finds another id than the one it knew throws ERegisterReplaced.
    const std::optional<QString> &resetId() const { return FResetId; }
    // Drops what the model holds and reads the whole stored device again in one read transaction, as a start does,
    // then runs check in it: for a register whose file was found damaged, to see whether it still is. Throws
    // EStoredRecordError while it is, ERegisterReplaced when the file was reset since.
    void reread(const std::function<void()> &check);
    // The tables createTables makes in a new file, by name; and made in memory, with the statements that make them.
    static constexpr std::array<const char *, 13> LayoutTables{
        "archive_reading", "device_state",          "dump_area",            "fn_documents", "notifications",
        "ofd_tickets",     "port_locks",            "print_buffer",         "receipt_items", "register_values",
        "replaced_fn_documents", "replaced_ofd_tickets", "tape"};
    struct LayoutTable
    {
        QString name;
        QString sql;
    };
    static std::vector<LayoutTable> layoutTables();


    // Runs work as one operation on the stored device (see above); returns what work returns.
    int32_t operation(const std::function<int32_t()> &work);
    // Runs work that only reads the stored device in a read transaction, which takes no write lock; none
    // when the device must be written first (a reload that found it erased) or work declines, having
    // found that it has to write after all. Throws std::logic_error when work changes a stored part.
    std::optional<int32_t> read(const std::function<std::optional<int32_t>()> &work);
    // Runs work that touches only what is not stored (the register's volatile memory), outside any
    // transaction; none, without running it, while edits made outside an operation wait to be written.
    // Throws std::logic_error when work changes a stored part.
    std::optional<int32_t> withoutStore(const std::function<int32_t()> &work);
    // Writes what changed outside an operation (a test's own edits of the model).
    void save();
    // True while an operation or a read runs its work.
    bool inTransaction() const { return FInTransaction; }
    // A new register: closed shift, unregistered fiscal storage, empty registers, tape and archive. The file gets a
    // reset id of its own, so that every other program learns of the reset at its next call.
    void resetToFactory();
    // Fits a new fiscal storage in place of one whose archive is closed, and writes it; false when the
    // storage in place is not closed (a register takes out only a closed storage).
    bool replaceFiscalStorage();

private:
    struct NamedPart
    {
        const char *name;
        StatePart *part;
    };

    static void createSchema(EmulatorDatabase &database);
    static void createTables(QSqlDatabase &db);
    // On a connection that may not write the file: temporary stand-ins for what createSchema would add or move.
    static void readAsThisLayout(QSqlDatabase &db);
    void readUnclaimed();
    static void eraseRows(QSqlDatabase &db);
    // The revision counter, none when the file has no revision row; and the id of the file's last reset (empty for a
    // file never reset), read from the row only when the revision is not the one known or readResetId. The id is read
    // before the counter is checked: damage in the counter leaves it known.
    std::optional<qint64> readRevision(bool readResetId, std::optional<QString> &resetId) const;
    // Reads the parts another connection wrote since the last known revision, and with reloadChanged
    // also those changed in memory (after a rollback).
    void refresh(QSqlDatabase &db, bool reloadChanged);
    void loadPart(const NamedPart &part, const QByteArray &json, QSqlDatabase &db);
    // Writes the changed parts stamped with the next revision; returns whether any part was written.
    bool write(QSqlDatabase &db);
    bool anyPartChanged() const;
    // Throws when a call that was to leave the stored device alone changed it.
    void ensureUnchanged() const;
    void restoreAfterFailure() noexcept;
    void applyFactoryState();
    // A fiscal storage serial of the register's own series that no storage of this register has had.
    QString newFiscalStorageSerial() const;

    EmulatorDatabase &FDatabase;
    QRandomGenerator &FRandom;
    const ModelProfile &FProfile;
    int FFnTable; // the table that model parameter 72 names
    std::array<NamedPart, 14> FParts;
    qint64 FKnownRevision = -1; // below 0: nothing read yet
    int FFileLayout = 0;        // as read with the whole device, until this model writes its own
    // The file as it was when this model last knew it whole (after its own write): while no other connection
    // wrote since, the next write needs no look at the revision.
    std::optional<EmulatorDatabase::DataVersion> FKnownFile;
    bool FInTransaction = false;
    std::optional<QString> FResetId;
};
