#include "DeviceModel.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/PortLocks.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/SqlStatement.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace {

using StoredRecord::ensure;

// The state table's row that holds the revision counter rather than a part.
const QString RevisionPart = QStringLiteral("revision");

// A new fiscal memory with the model's default tax inspector password.
LegacyFiscalMemory newLegacyMemory(const ModelProfile &profile)
{
    LegacyFiscalMemory memory;
    memory.setTaxPassword(profile.parameters.value(36).value.toInt());
    return memory;
}

} // namespace

ERegisterReplaced ERegisterReplaced::resetByAnotherProgram(const QString &path)
{
    return ERegisterReplaced(QCoreApplication::translate("EmulatorStore", "Другая программа сбросила эмулятор ККТ в "
                                                                          "файле «%1» в заводское состояние; команда не "
                                                                          "выполнена.")
                                 .arg(path));
}

DeviceModel::DeviceModel(EmulatorDatabase &database, const ModelProfile &profile, QRandomGenerator &random)
    : tables(profile), printBuffer(database), FDatabase(database), FRandom(random), FProfile(profile),
      FFnTable(profile.parameters.value(TableModelParameter::FiscalStorage).value.toInt()),
      FParts{{{"shift", &shift},     {"receipt", &receipt},             {"registers", &registers},
              {"tables", &tables},   {"fiscal", &fiscal},               {"notifications", &notifications},
              {"service", &service}, {"wares", &wares},                 {"zReportBuffer", &zReportBuffer},
              {"norbix", &norbix},   {"legacyMemory", &legacyMemory},   {"dumpStream", &dumpStream},
              {"firmwareUpdate", &firmwareUpdate}, {"tape", &tape}}}
{
}

void DeviceModel::load()
{
    if (!FDatabase.claimed()) {
        readUnclaimed();
        return;
    }
    createSchema(FDatabase);
    // The first operation reads the stored device, or writes a new one into an empty file.
    operation({});
}

void DeviceModel::claimFile()
{
    if (FDatabase.claimed())
        return;
    FDatabase.claim();
    createSchema(FDatabase);
    // Reads only what another program wrote since the load; writes what the load found missing.
    operation({});
}

void DeviceModel::readUnclaimed()
{
    QSqlDatabase db = FDatabase.connection();
    readAsThisLayout(db);
    FDatabase.beginRead();
    const QScopedValueRollback inTransaction(FInTransaction, true);
    try {
        refresh(db, false);
    } catch (...) {
        FDatabase.rollback();
        throw;
    }
    FDatabase.rollback();
}

std::vector<DeviceModel::LayoutTable> DeviceModel::layoutTables()
{
    std::vector<LayoutTable> tables;
    const QString name = QStringLiteral("emulator-layout-%1").arg(reinterpret_cast<quintptr>(&tables));
    {
        QSqlDatabase layout = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        layout.setDatabaseName(QStringLiteral(":memory:"));
        if (!layout.open())
            throw Exception(layout.lastError().text());
        createTables(layout);
        QSqlQuery made(layout);
        ensure(made.exec(QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'table'")), made);
        while (made.next())
            tables.push_back({made.value(0).toString(), made.value(1).toString()});
        made.finish();
        layout.close();
    }
    QSqlDatabase::removeDatabase(name);
    return tables;
}

void DeviceModel::readAsThisLayout(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // The file's tables, read once.
    QStringList fileTables;
    ensure(query.exec(QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table'")), query);
    while (query.next())
        fileTables << query.value(0).toString();
    query.finish();
    const auto inFile = [&](const QString &table) { return fileTables.contains(table); };
    // Records an earlier layout kept elsewhere read as createSchema moves them: parts from before they had versions
    // at revision 0, the revision counter from its table of its own, the registers from rows per kind.
    QStringList standIns;
    if (inFile(QStringLiteral("device_state"))) {
        ensure(query.exec(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('device_state', 'main') "
                                         "WHERE name = 'version'")),
               query);
        const bool versions = query.next() && query.value(0).toInt() != 0;
        query.finish();
        const bool revisionTable = inFile(QStringLiteral("state_revision"));
        if (!versions || revisionTable) {
            QString view = QStringLiteral("CREATE TEMP VIEW device_state AS SELECT part, json, %1 AS version "
                                          "FROM main.device_state")
                               .arg(versions ? QStringLiteral("version") : QStringLiteral("0"));
            if (revisionTable)
                view += QStringLiteral(" UNION ALL SELECT 'revision', NULL, revision FROM "
                                       "(SELECT revision FROM main.state_revision LIMIT 1) WHERE NOT EXISTS "
                                       "(SELECT 1 FROM main.device_state WHERE part = 'revision')");
            standIns << view;
        }
    }
    const QStringList moved = Registers::readEarlierLayout(db);
    standIns << moved;
    // A table this layout has and the file lacks reads as empty: made as createSchema makes it in a new file, once in
    // memory, only when one is missing.
    const bool everyTable = std::all_of(LayoutTables.begin(), LayoutTables.end(),
                                        [&](const char *table) { return inFile(QLatin1String(table)); });
    for (const LayoutTable &table : everyTable ? std::vector<LayoutTable>() : layoutTables()) {
        const bool replaced = std::any_of(standIns.begin(), standIns.end(), [&](const QString &standIn) {
            return standIn.startsWith(QStringLiteral("CREATE TEMP VIEW %1 ").arg(table.name));
        });
        if (!replaced && !inFile(table.name))
            standIns << QString(table.sql).replace(0, int(qstrlen("CREATE TABLE")), QStringLiteral("CREATE TEMP TABLE"));
    }
    for (const QString &standIn : standIns)
        ensure(query.exec(standIn), query);
}

void DeviceModel::createSchema(EmulatorDatabase &database)
{
    database.transaction([](QSqlDatabase &db) { createTables(db); });
}

void DeviceModel::createTables(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS device_state (part TEXT PRIMARY KEY, json TEXT, "
                                     "version INTEGER NOT NULL DEFAULT 0)")),
           query);
    // A file from before parts had versions: every part counts as written at revision 0.
    ensure(query.exec(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('device_state') WHERE name = 'version'")),
           query);
    if (query.next() && query.value(0).toInt() == 0)
        ensure(query.exec(QStringLiteral("ALTER TABLE device_state ADD COLUMN version INTEGER NOT NULL DEFAULT 0")),
               query);
    // The revision counter is a row of the state table, part 'revision' with the counter as its version, so
    // that a write that stamps a part writes the counter in the same page. A file that kept it in a table of
    // its own moves it over.
    ensure(query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'state_revision'")), query);
    const bool oldRevisionTable = query.next() && query.value(0).toInt() != 0;
    query.finish(); // an unfinished read of the schema would lock a table that a migration below drops
    if (oldRevisionTable) {
        ensure(query.exec(QStringLiteral("INSERT INTO device_state (part, json, version) "
                                         "SELECT 'revision', NULL, revision FROM state_revision WHERE true "
                                         "ON CONFLICT(part) DO NOTHING")),
               query);
        ensure(query.exec(QStringLiteral("DROP TABLE state_revision")), query);
    }
    PaperTape::createSchema(db);
    FiscalStorage::createSchema(db);
    ReceiptModel::createSchema(db);
    NotificationStore::createSchema(db);
    PortLocks::createSchema(db);
    PrintBuffer::createSchema(db);
    DumpStream::createSchema(db);
    Registers::createSchema(db);
}

std::optional<qint64> DeviceModel::readRevision(bool readResetId, std::optional<QString> &resetId) const
{
    // The reset id rides on the revision's row, so that a call reads no more than the revision it always reads.
    SqlStatement &query =
        FDatabase.statement(QStringLiteral("SELECT version, json FROM device_state WHERE part = 'revision'"));
    std::optional<qint64> revision;
    resetId = QString(); // no row: never reset
    forEachRow(query, [&](const SqlStatement &row) {
        const QString text = row.text(0);
        revision = ReadInteger(text, 0, std::numeric_limits<qint64>::max());
        if (readResetId || !revision || *revision != FKnownRevision)
            resetId = row.isNull(1) ? QString() : row.text(1);
        if (!revision)
            throw StoredRecord::unreadable(
                FDatabase.path(), RevisionPart,
                QCoreApplication::translate("EmulatorStore", "версия %1 не является неотрицательным целым числом").arg(text));
    });
    return revision;
}

void DeviceModel::loadPart(const NamedPart &part, const QByteArray &json, QSqlDatabase &db)
{
    try {
        part.part->markSaved(); // what is read is what is stored; an older record marks itself for rewriting
        part.part->fromJson(StoredRecord::parse(json));
        part.part->loadRows(db);
    } catch (const EStoredFileError &) {
        throw;
    } catch (const EStoredRecordError &e) {
        throw StoredRecord::unreadable(FDatabase.path(), QString::fromLatin1(part.name), e.message());
    }
}

void DeviceModel::refresh(QSqlDatabase &db, bool reloadChanged)
{
    std::optional<QString> resetId;
    std::optional<qint64> storedRevision;
    try {
        storedRevision = readRevision(reloadChanged || !FResetId, resetId);
    } catch (const EStoredRecordError &) {
        // A model that knew no reset id keeps the one of the state it met damage in.
        if (!FResetId)
            FResetId = resetId;
        throw;
    }
    const qint64 revision = storedRevision.value_or(0);
    if (revision == FKnownRevision && !reloadChanged)
        return;
    // A reset writes a new revision with its id: another id than the one this model read means that the register it
    // holds is gone from the file. The next read takes the whole file as it is now.
    if (FResetId && resetId && *resetId != *FResetId) {
        FResetId = resetId;
        FKnownRevision = -2;
        throw ERegisterReplaced::resetByAnotherProgram(FDatabase.path());
    }
    FResetId = resetId;
    const bool first = FKnownRevision < 0;
    if (first)
        FFileLayout = FDatabase.layout();
    // Only the parts to be read bring their text along; the first load reads every part, whatever its version.
    SqlStatement &query = FDatabase.statement(
        QStringLiteral("SELECT part, version, CASE WHEN ? OR version > ? THEN json END FROM device_state "
                       "WHERE part <> 'revision'"));
    query.bind(0, first || reloadChanged);
    query.bind(1, FKnownRevision);
    std::vector<const NamedPart *> stored;
    forEachRow(query, [&](const SqlStatement &row) {
        const QString name = row.text(0);
        const auto it = std::find_if(FParts.begin(), FParts.end(),
                                     [&](const NamedPart &p) { return name == QLatin1String(p.name); });
        if (it == FParts.end())
            return;
        stored.push_back(&*it);
        // A part is written with the revision it makes: any other version is a damaged record, not an old one.
        const QString versionText = row.text(1);
        const std::optional<qint64> version = ReadInteger(versionText, 0, std::numeric_limits<qint64>::max());
        if (version && *version > revision && !storedRevision)
            throw StoredRecord::unreadable(FDatabase.path(), RevisionPart,
                                           QCoreApplication::translate("EmulatorStore",
                                                                       "записи нет, а запись «%1» записана в версии %2")
                                               .arg(StoredRecord::recordTitle(name))
                                               .arg(*version));
        if (!version || *version > revision)
            throw StoredRecord::unreadable(FDatabase.path(), name,
                                           QCoreApplication::translate("EmulatorStore", "версия %1 вне диапазона 0..%2")
                                               .arg(versionText)
                                               .arg(revision));
        if (first || *version > FKnownRevision || (reloadChanged && it->part->changed()))
            loadPart(*it, row.bytes(2), db);
    });
    if (first && stored.empty()) {
        applyFactoryState();
    } else if (first && stored.size() != FParts.size()) {
        for (const NamedPart &part : FParts) {
            if (std::find(stored.begin(), stored.end(), &part) != stored.end())
                continue;
            // In a file of an earlier layout, parts added since start new, and are written with this first
            // operation; a file of this layout has every record.
            const bool addedSince = part.part == &norbix || part.part == &dumpStream || part.part == &firmwareUpdate
                                    || part.part == &tape || part.part == &legacyMemory;
            if (addedSince && FFileLayout < EmulatorDatabase::StoreLayout) {
                if (part.part == &legacyMemory)
                    legacyMemory = newLegacyMemory(FProfile);
                else
                    part.part->markChanged();
                continue;
            }
            throw EStoredRecordError(
                EStoredRecordError::Stopped::Start,
                QCoreApplication::translate(
                    "EmulatorStore",
                    "в базе данных «%1» нет записи «%2». "
                    "Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.")
                    .arg(FDatabase.path(), StoredRecord::recordTitle(QString::fromLatin1(part.name))));
        }
    }
    FKnownRevision = revision;
}

bool DeviceModel::write(QSqlDatabase &db)
{
    // Every write stamps the revision after the last: past the largest there is none, and the call is refused.
    if (FKnownRevision == std::numeric_limits<qint64>::max() && anyPartChanged())
        throw EAccumulationOverflow();
    bool wrote = false;
    for (const NamedPart &part : FParts) {
        if (!part.part->changed())
            continue;
        // The rows go first: a part may move into them what its record held until now.
        part.part->saveRows(db);
        SqlStatement &record = FDatabase.statement(QStringLiteral(
            "INSERT INTO device_state (part, json, version) VALUES (?, ?, ?) "
            "ON CONFLICT(part) DO UPDATE SET json = excluded.json, version = excluded.version"));
        record.bindText(0, part.name);
        record.bindText(1, part.part->record());
        record.bind(2, FKnownRevision + 1);
        record.run();
        wrote = true;
    }
    if (wrote) {
        SqlStatement &revision = FDatabase.statement(QStringLiteral(
            "INSERT INTO device_state (part, json, version) VALUES ('revision', NULL, ?) "
            "ON CONFLICT(part) DO UPDATE SET version = excluded.version"));
        revision.bind(0, FKnownRevision + 1);
        revision.run();
    }
    return wrote;
}

int32_t DeviceModel::operation(const std::function<int32_t()> &work)
{
    QSqlDatabase db = FDatabase.connection();
    FDatabase.beginWrite();
    const QScopedValueRollback inTransaction(FInTransaction, true);
    int32_t result = 0;
    try {
        if (FKnownRevision < 0 || FKnownFile != FDatabase.dataVersion())
            refresh(db, false);
        if (work)
            result = work();
        const bool wrote = write(db);
        // An older file has moved to this layout once its first operation has written what it lacked.
        const bool moved = FFileLayout < EmulatorDatabase::StoreLayout;
        if (moved)
            FDatabase.setLayout(EmulatorDatabase::StoreLayout);
        FDatabase.commit();
        if (moved)
            FFileLayout = EmulatorDatabase::StoreLayout;
        if (wrote) {
            for (const NamedPart &part : FParts)
                part.part->markSaved();
            ++FKnownRevision;
        }
        FKnownFile = FDatabase.dataVersion();
    } catch (...) {
        FKnownFile.reset();
        FDatabase.rollback();
        restoreAfterFailure();
        throw;
    }
    return result;
}

std::optional<int32_t> DeviceModel::read(const std::function<std::optional<int32_t>()> &work)
{
    // Edits made outside an operation are written by the next one.
    if (anyPartChanged())
        return std::nullopt;
    QSqlDatabase db = FDatabase.connection();
    FDatabase.beginRead();
    const QScopedValueRollback inTransaction(FInTransaction, true);
    std::optional<int32_t> result;
    try {
        refresh(db, false);
        if (!anyPartChanged())
            result = work();
        else
            FKnownRevision = -2; // the factory state a reload made is the write path's to make again
        if (result)
            ensureUnchanged();
    } catch (...) {
        FDatabase.rollback();
        restoreAfterFailure();
        throw;
    }
    // Nothing was written: ending the read transaction either way only lets go of its snapshot.
    FDatabase.rollback();
    return result;
}

std::optional<int32_t> DeviceModel::withoutStore(const std::function<int32_t()> &work)
{
    if (anyPartChanged())
        return std::nullopt;
    try {
        const int32_t result = work();
        ensureUnchanged();
        return result;
    } catch (...) {
        restoreAfterFailure();
        throw;
    }
}

void DeviceModel::ensureUnchanged() const
{
    if (anyPartChanged())
        throw std::logic_error("A call that does not write changed the stored device");
}

bool DeviceModel::anyPartChanged() const
{
    return std::any_of(FParts.begin(), FParts.end(), [](const NamedPart &part) { return part.part->changed(); });
}

void DeviceModel::save()
{
    operation({});
}

void DeviceModel::restoreAfterFailure() noexcept
{
    FKnownFile.reset();
    try {
        QSqlDatabase db = FDatabase.connection();
        FDatabase.beginRead();
        try {
            refresh(db, true);
            FDatabase.rollback();
            return;
        } catch (const std::exception &) {
            FDatabase.rollback();
        }
    } catch (const std::exception &) {
        // The first error is the one to report.
    }
    // The next operation reads the whole device again.
    FKnownRevision = -2;
}

void DeviceModel::eraseRows(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // The revision counter stays: another program must still see that the parts it knows changed. One lost or
    // damaged goes on from the newest part it stamped.
    ensure(query.exec(QStringLiteral(
               "INSERT INTO device_state (part, json, version) SELECT 'revision', NULL, IFNULL(MAX(version), 0) "
               "FROM device_state WHERE part <> 'revision' AND typeof(version) = 'integer' AND version >= 0 "
               "ON CONFLICT(part) DO UPDATE SET version = excluded.version "
               "WHERE typeof(device_state.version) <> 'integer' OR device_state.version < 0")),
           query);
    ensure(query.exec(QStringLiteral("DELETE FROM device_state WHERE part <> 'revision'")), query);
    PaperTape::clear(db);
    FiscalStorage::clear(db);
    ReceiptModel::clear(db);
    NotificationStore::clear(db);
    PrintBuffer::clear(db);
    DumpStream::clear(db);
    Registers::clear(db);
}

void DeviceModel::resetToFactory()
{
    QString resetId;
    operation([&] {
        QSqlDatabase db = FDatabase.connection();
        eraseRows(db);
        applyFactoryState();
        // The revision this write stamps: past every id a reset wrote before.
        resetId = QStringLiteral("{\"reset\":%1}").arg(FKnownRevision + 1);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE device_state SET json = ? WHERE part = 'revision'"));
        query.addBindValue(resetId);
        ensure(query.exec(), query);
        return 0;
    });
    FResetId = resetId;
}

void DeviceModel::reread(const std::function<void()> &check)
{
    for (const NamedPart &part : FParts)
        part.part->markSaved();
    FKnownRevision = -2;
    FKnownFile.reset();
    QSqlDatabase db = FDatabase.connection();
    FDatabase.beginRead();
    const QScopedValueRollback inTransaction(FInTransaction, true);
    try {
        refresh(db, false);
        check();
    } catch (...) {
        FDatabase.rollback();
        throw;
    }
    FDatabase.rollback();
}

void DeviceModel::applyFactoryState()
{
    shift = ShiftModel();
    receipt = ReceiptModel();
    registers = Registers();
    tables = DeviceTables(FProfile);
    fiscal = FiscalStorage();
    notifications = NotificationStore();
    marking = MarkingChecks();
    peripherals = PeripheralState();
    firmwareUpdate = FirmwareUpdateProgress();
    service = ServiceState();
    wares = WareBase();
    zReportBuffer = ZReportBuffer();
    norbix = NorbixPayments();
    legacyMemory = newLegacyMemory(FProfile);
    dumpStream = DumpStream();
    documentCursor = DocumentCursor();
    tape = PaperTape();
    fiscal.setSerial(newFiscalStorageSerial());
    tables.store(FFnTable, 1, 4, fiscal.serial());
    for (const NamedPart &part : FParts)
        part.part->markChanged();
}

QString DeviceModel::newFiscalStorageSerial() const
{
    const auto used = [this](const QString &serial) {
        const auto &replaced = fiscal.replaced();
        return serial == fiscal.serial() || std::any_of(replaced.begin(), replaced.end(), [&](const ReplacedStorage &s) {
                   return s.serial == serial;
               });
    };
    QString serial;
    do
        serial = QStringLiteral("99990789%1").arg(FRandom.bounded(100000000), 8, 10, QLatin1Char('0'));
    while (used(serial));
    return serial;
}

bool DeviceModel::replaceFiscalStorage()
{
    return operation([this] {
        if (fiscal.lifeState() != FiscalStorage::PostFiscalMode || fiscal.openDocument() != FiscalStorage::NoDocument)
            return 0;
        QSqlDatabase db = FDatabase.connection();
        fiscal.replace(db, newFiscalStorageSerial());
        tables.store(FFnTable, 1, 4, fiscal.serial());
        return 1;
    }) != 0;
}
