/*
 * Implements the emulated fiscal storage's in-memory state and its SQL archive. New documents and
 * OFD tickets first go into FPending and FNewTickets, and saveRows later writes them as rows.
 * Every lookup (find, contains, documentDate, ticket) checks those vectors before querying, so
 * unsaved records are visible at once. The rest of the state is the life state, serial, numbering,
 * registrations, collected document tags and the composite being built. It is written by record()
 * and read by fromJson, and loadRows checks that the archive rows agree with those counters.
 * Replacing the storage moves the current rows into the replaced_ tables under the old serial and
 * starts a fresh state.
 */
#include "FiscalStorage.h"

#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/TagFormat.h"
#include "driver/emulator/Tlv.h"
#include "driver/Exceptions.h"
#include "driver/TagNumbers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Returns on success. Otherwise throwIfDamaged gets the first chance to throw for the query, and
// any failure it lets through becomes an Exception carrying the database's error text.
void ensureArchive(bool ok, const QSqlQuery &query)
{
    if (ok)
        return;
    throwIfDamaged(query);
    throw Exception(
        QCoreApplication::translate("EmulatorStore", "Архив ФН эмулятора ККТ: %1").arg(query.lastError().text()));
}

// The operator's fiscal sign in a ticket.
constexpr int OfdSignLength = 18;

// The INSERT in saveRows and the copy in replace share this column order. The SELECTs in find list
// the same columns without number, and documentFromRow's indices 0-6 follow that order.
const QString DocumentColumns = QStringLiteral("number, type, date, fiscal_sign, session, operation, amount, tlv");

// The error that stops a call reading a damaged archive row: it names the file and the document. The register
// goes on with every other document, so it points to no reset.
EStoredRecordError damagedDocument(const EmulatorDatabase &database, int number, const QString &detail)
{
    return EStoredRecordError(QCoreApplication::translate("EmulatorStore",
                                                          "Документ %1 архива ФН в базе данных эмулятора ККТ «%2» не "
                                                          "читается (%3). Файл не изменён.")
                                  .arg(number)
                                  .arg(database.path(), detail));
}

QDateTime documentDateOf(const EmulatorDatabase &database, const QString &text, int number)
{
    // Only ISO date-time text is accepted; anything else throws damagedDocument naming the date
    // column.
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        throw damagedDocument(database, number,
                              QCoreApplication::translate("EmulatorStore", "поле «%1» не является датой и временем")
                                  .arg(QLatin1String("date")));
    return date;
}

// The names of a document row's numbers in the messages about them.
QString documentTypeName()
{
    return QCoreApplication::translate("EmulatorStore", "тип документа");
}

QString fiscalSignName()
{
    return QCoreApplication::translate("EmulatorStore", "фискальный признак");
}

QString shiftNumberName()
{
    return QCoreApplication::translate("EmulatorStore", "номер смены");
}

QString operationTypeName()
{
    return QCoreApplication::translate("EmulatorStore", "признак расчета");
}

QString documentAmountName()
{
    return QCoreApplication::translate("EmulatorStore", "сумма документа");
}

// Reads one row of type, date, fiscal_sign, session, operation, amount and tlv at indices 0-6. The
// number comes from the caller, because the SELECT does not return it.
FiscalDocument documentFromRow(const EmulatorDatabase &database, const SqlStatement &query, int number)
{
    // Columns left empty by older files read as 0; anything but an integer where a number belongs, or a number
    // outside what the register writes there, is a damaged row.
    using StoredRecord::columnInteger;
    FiscalDocument d;
    d.number = number;
    try {
        // Range errors from columnInteger and columnMoney are rewrapped with the file path and the
        // document number. The type must fit in a byte and must also be a known type.
        d.type = static_cast<int>(columnInteger(query, 0, 0, RegisterLimits::MaxByte, documentTypeName));
        d.fiscalSign = static_cast<uint32_t>(columnInteger(query, 2, 0, UINT32_MAX, fiscalSignName));
        if (!query.isNull(3))
            d.session = static_cast<int>(columnInteger(query, 3, 0, RegisterLimits::MaxShiftNumber, shiftNumberName));
        if (!query.isNull(4))
            d.operationType = static_cast<int>(columnInteger(query, 4, 0, 4, operationTypeName));
        if (!query.isNull(5))
            d.amount = StoredRecord::columnMoney(query, 5, Currency(), RegisterLimits::MaxCash, documentAmountName);
    } catch (const EStoredRecordError &e) {
        throw damagedDocument(database, number, e.message());
    }
    if (!FiscalDocumentType::isKnown(d.type))
        throw damagedDocument(database, number,
                              QCoreApplication::translate("EmulatorStore", "неизвестный тип документа %1").arg(d.type));
    // The date is read outside the try block because documentDateOf already throws a
    // damagedDocument.
    d.date = documentDateOf(database, query.text(1), number);
    d.tlv = query.bytes(6);
    // A cut document would read as one without its last tags.
    const qsizetype wholeTags = Tlv::forEachEntry(d.tlv, [](uint16_t, QByteArrayView) {});
    if (wholeTags != d.tlv.size())
        throw damagedDocument(database, number,
                              QCoreApplication::translate("EmulatorStore", "теги документа обрываются на байте %1 из %2")
                                  .arg(wholeTags)
                                  .arg(d.tlv.size()));
    return d;
}

// Runs a kept document query with its values bound: the document it found, if any.
std::optional<FiscalDocument> documentOf(const EmulatorDatabase &database, SqlStatement &query, int number)
{
    // The queries select by a primary key, so at most one row comes back; with no row, the result
    // stays nullopt.
    std::optional<FiscalDocument> document;
    forEachRow(query, [&](const SqlStatement &row) { document = documentFromRow(database, row, number); });
    return document;
}

// A JSON array of records, each written by `write`.
template <typename Item, typename Write>
QByteArray arrayText(const std::vector<Item> &items, Write &&write)
{
    // The opening bracket is one byte, so a size above 1 means an item is already written and a
    // comma goes first. With no items, the result is [].
    QByteArray text("[");
    for (const Item &item : items) {
        if (text.size() > 1)
            text.append(',');
        StoredRecord::Writer writer;
        write(writer, item);
        text.append(writer.take());
    }
    return text.append(']');
}

QByteArray registrationsText(const std::vector<Registration> &registrations)
{
    // These keys must match the ones registrationsFromJson reads.
    return arrayText(registrations, [](StoredRecord::Writer &w, const Registration &r) {
        w.integer("document", r.documentNumber)
            .text("date", StoredRecord::isoText(r.date))
            .integer("fiscalSign", r.fiscalSign)
            .text("inn", r.inn)
            .text("rnm", r.rnm)
            .integer("taxType", r.taxType)
            .integer("workMode", r.workMode)
            .integer("workModeEx", r.workModeEx)
            .integer("reasonCode", r.reasonCode)
            .integer("reasonCodeEx", r.reasonCodeEx);
    });
}

std::vector<Registration> registrationsFromJson(const QJsonObject &json)
{
    using namespace StoredRecord;
    using RegisterLimits::MaxByte;
    // Byte-sized fields are limited to 0..MaxByte, and StoredRecord::integer enforces the range.
    const auto byte = [](const QJsonObject &o, const char *key) { return static_cast<int>(integer(o, key, 0, MaxByte)); };
    std::vector<Registration> registrations;
    for (const QJsonValue &value : array(json, "registrations")) {
        const QJsonObject o = object(value, "registrations");
        // The brace list fills Registration in field order, which is the same order
        // registrationsText writes.
        registrations.push_back({static_cast<int>(integer(o, "document", 0, RegisterLimits::MaxDocumentNumber)),
                                 dateTime(o, "date"), static_cast<uint32_t>(integer(o, "fiscalSign", 0, UINT32_MAX)),
                                 StoredRecord::text(o, "inn"), StoredRecord::text(o, "rnm"), byte(o, "taxType"), byte(o, "workMode"),
                                 byte(o, "workModeEx"), byte(o, "reasonCode"),
                                 // The reasons' 32 bits, carried in a signed number as the register answers them.
                                 static_cast<int>(integer(o, "reasonCodeEx", INT32_MIN, INT32_MAX))});
    }
    return registrations;
}

} // namespace

bool FiscalDocumentType::isKnown(int type)
{
    // Does a linear search over the eight types that documentFromRow accepts from the archive.
    static constexpr int Known[] = {Registration, OpenShift,       Receipt,           CloseShift,
                                    CloseFiscalMode, Reregistration, CalculationStateReport, CorrectionReceipt};
    return std::find(std::begin(Known), std::end(Known), type) != std::end(Known);
}

void FiscalStorage::cancelDocument()
{
    // Abandons the open document together with everything collected for it: the plain tags and the
    // composite.
    FOpenDocument = NoDocument;
    FDocumentTags.clear();
    FCompositeTag = 0;
    FComposite.clear();
    touch();
}

void FiscalStorage::addDocumentTags(const QByteArray &tlv)
{
    // If checkPrintableTags throws, nothing is appended and FDocumentTags stays as it was.
    checkPrintableTags(tlv);
    FDocumentTags.append(tlv);
    touch();
}

QByteArray FiscalStorage::takeDocumentTags()
{
    // Tags kept by an earlier release that took control characters go into no document.
    if (const std::optional<QString> unprintable = unprintableTag(FDocumentTags))
        throw EStoredStateRefused(QCoreApplication::translate("Emulator",
                                                              "Теги документа, сохранённые в базе данных эмулятора, "
                                                              "не могут войти в документ (%1). Документ можно "
                                                              "отменить, чек — аннулировать.")
                                      .arg(*unprintable));
    // The check above throws before anything is cleared, so refused tags stay until cancelDocument
    // or dropDocumentTags removes them.
    QByteArray tags = FDocumentTags;
    FDocumentTags.clear();
    touch();
    return tags;
}

void FiscalStorage::dropDocumentTags()
{
    FDocumentTags.clear();
    touch();
}

void FiscalStorage::beginComposite(int tag)
{
    // Starting a composite discards any composite already in progress, along with its members.
    FCompositeTag = tag;
    FComposite.clear();
    touch();
}

void FiscalStorage::checkCompositeLength() const
{
    // An earlier release let a composite grow past what a tag's length carries.
    if (FComposite.size() > RegisterLimits::MaxTagLength)
        throw EStoredStateRefused(QCoreApplication::translate("Emulator",
                                                              "Составной тег %1 из %2 байт, сохранённый в базе "
                                                              "данных эмулятора, длиннее %3 байт, которые вмещает "
                                                              "тег. Его можно начать заново (FNBeginSTLVTag).")
                                      .arg(FCompositeTag)
                                      .arg(FComposite.size())
                                      .arg(RegisterLimits::MaxTagLength));
}

// Returns false, with nothing changed, when no composite has begun or when the member would push
// it past MaxTagLength. A composite that is already too long from stored state makes
// checkCompositeLength throw instead.
bool FiscalStorage::addToComposite(const QByteArray &tlv)
{
    if (FCompositeTag == 0)
        return false;
    checkCompositeLength();
    if (FComposite.size() + tlv.size() > RegisterLimits::MaxTagLength)
        return false;
    checkPrintableTags(tlv);
    FComposite.append(tlv);
    touch();
    return true;
}

std::optional<QByteArray> FiscalStorage::takeComposite(int tag)
{
    // A request for another tag number returns nullopt and keeps the composite as it is.
    if (FCompositeTag == 0 || FCompositeTag != tag)
        return std::nullopt;
    checkCompositeLength();
    // The members become the value of one TLV under the composite's tag, and then the builder
    // resets.
    QByteArray result = Tlv::encode(static_cast<uint16_t>(tag), FComposite);
    FCompositeTag = 0;
    FComposite.clear();
    touch();
    return result;
}

int FiscalStorage::acknowledgeOldest(int count, const QDateTime &now, QRandomGenerator &random)
{
    // Acknowledges at most the unsent documents, oldest first. With FFirstUnsent 5, three unsent
    // documents and count 10, tickets go to 5, 6 and 7, FFirstUnsent becomes 8 and the method
    // returns 3. A negative count acknowledges nothing.
    const int acknowledged = std::clamp(count, 0, unsentCount());
    for (int i = 0; i < acknowledged; ++i) {
        // Each ticket's sign is OfdSignLength bytes, each drawn from the given generator.
        QByteArray sign(OfdSignLength, '\0');
        for (char &byte : sign)
            byte = static_cast<char>(random.bounded(256));
        FNewTickets.push_back({FFirstUnsent++, now, sign});
    }
    if (acknowledged > 0)
        touch();
    return acknowledged;
}

std::optional<OfdTicket> FiscalStorage::ticket(const EmulatorDatabase &database, int document) const
{
    // Tickets that saveRows has not yet written are checked first.
    for (const OfdTicket &t : FNewTickets)
        if (t.document == document)
            return t;
    SqlStatement &query = database.statement(QStringLiteral("SELECT date, sign FROM ofd_tickets WHERE document = ?"));
    query.bind(0, document);
    std::optional<OfdTicket> ticket;
    forEachRow(query, [&](const SqlStatement &row) {
        // Unlike document dates, the stored date text is parsed here without a validity check.
        ticket = OfdTicket{document, QDateTime::fromString(row.text(0), Qt::ISODate), row.bytes(1)};
    });
    return ticket;
}

const FiscalDocument &FiscalStorage::storeDocument(FiscalDocument document, uint32_t fiscalSign)
{
    // The number assigned is one past the last, held within MaxDocumentNumber by
    // RegisterLimits::incremented.
    FLastDocument = RegisterLimits::incremented(FLastDocument, RegisterLimits::MaxDocumentNumber);
    document.number = FLastDocument;
    document.fiscalSign = fiscalSign;
    // The caller's TLV is framed with the date-time and document number first and the fiscal sign
    // last. Storing also ends any open document.
    document.tlv = Tlv::unixTime(Tag::DateTime, document.date) + Tlv::uint32(Tag::DocumentNumber, static_cast<uint32_t>(document.number))
                   + document.tlv + Tlv::uint32(Tag::FiscalSign, fiscalSign);
    FOpenDocument = NoDocument;
    FPending.push_back(std::move(document));
    touch();
    // The reference points into FPending, so it stays valid only until FPending next grows or
    // saveRows clears it.
    return FPending.back();
}

void FiscalStorage::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // IF NOT EXISTS lets this run again on an existing file. The replaced_ tables add the storage
    // serial to the key, so several storages' document numbers can coexist.
    ensureArchive(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS fn_documents (number INTEGER PRIMARY KEY, "
                                            "type INTEGER NOT NULL, date TEXT NOT NULL, fiscal_sign INTEGER NOT NULL, "
                                            "session INTEGER, operation INTEGER, amount INTEGER, tlv BLOB)")),
                  query);
    ensureArchive(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ofd_tickets (document INTEGER PRIMARY KEY, "
                                            "date TEXT NOT NULL, sign BLOB NOT NULL)")),
                  query);
    ensureArchive(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS replaced_fn_documents (fn TEXT NOT NULL, "
                                            "number INTEGER NOT NULL, type INTEGER NOT NULL, date TEXT NOT NULL, "
                                            "fiscal_sign INTEGER NOT NULL, session INTEGER, operation INTEGER, amount INTEGER, "
                                            "tlv BLOB, PRIMARY KEY (fn, number))")),
                  query);
    ensureArchive(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS replaced_ofd_tickets (fn TEXT NOT NULL, "
                                            "document INTEGER NOT NULL, date TEXT NOT NULL, sign BLOB NOT NULL, "
                                            "PRIMARY KEY (fn, document))")),
                  query);
}

// Deletes the rows of all four tables but does not change the in-memory state.
void FiscalStorage::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensureArchive(query.exec(QStringLiteral("DELETE FROM fn_documents")), query);
    ensureArchive(query.exec(QStringLiteral("DELETE FROM ofd_tickets")), query);
    ensureArchive(query.exec(QStringLiteral("DELETE FROM replaced_fn_documents")), query);
    ensureArchive(query.exec(QStringLiteral("DELETE FROM replaced_ofd_tickets")), query);
}

void FiscalStorage::replace(QSqlDatabase &db, const QString &newSerial)
{
    // The order matters. The one-entry date cache is dropped, pending rows are saved so they are
    // copied too, the rows are copied under the old serial, and only then are the current tables
    // emptied.
    FReadDate.reset();
    saveRows(db);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO replaced_fn_documents (fn, %1) SELECT ?, %1 FROM fn_documents").arg(DocumentColumns));
    query.addBindValue(FSerial);
    ensureArchive(query.exec(), query);
    query.prepare(QStringLiteral("INSERT INTO replaced_ofd_tickets (fn, document, date, sign) "
                                 "SELECT ?, document, date, sign FROM ofd_tickets"));
    query.addBindValue(FSerial);
    ensureArchive(query.exec(), query);
    ensureArchive(query.exec(QStringLiteral("DELETE FROM fn_documents")), query);
    ensureArchive(query.exec(QStringLiteral("DELETE FROM ofd_tickets")), query);

    // Keeps the old storage's serial, last number and registrations. The object is then reset to
    // its defaults, keeps only that list and takes the new serial.
    FReplaced.push_back({FSerial, FLastDocument, FRegistrations});
    std::vector<ReplacedStorage> replaced = std::move(FReplaced);
    *this = FiscalStorage();
    FReplaced = std::move(replaced);
    FSerial = newSerial;
    touch();
}

void FiscalStorage::saveRows(QSqlDatabase &db)
{
    // Tickets use INSERT OR REPLACE, so writing one for the same document again overwrites it.
    // Documents use a plain INSERT, so a number already in fn_documents conflicts with its primary
    // key.
    if (!FNewTickets.empty()) {
        SqlStatement &insert = EmulatorDatabase::statement(
            db, QStringLiteral("INSERT OR REPLACE INTO ofd_tickets (document, date, sign) VALUES (?, ?, ?)"));
        for (const OfdTicket &t : FNewTickets)
            insert.bind(0, t.document).bind(1, StoredRecord::isoText(t.date)).bindBlob(2, t.fiscalSignOFD).run();
        FNewTickets.clear();
    }
    if (FPending.empty())
        return;
    SqlStatement &insert = EmulatorDatabase::statement(
        db, QStringLiteral("INSERT INTO fn_documents (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(DocumentColumns));
    // The binding order follows DocumentColumns. The fiscal sign and the scaled amount are bound
    // as qint64 so they keep their full range.
    for (const FiscalDocument &d : FPending)
        insert.bind(0, d.number)
            .bind(1, d.type)
            .bind(2, StoredRecord::isoText(d.date))
            .bind(3, static_cast<qint64>(d.fiscalSign))
            .bind(4, d.session)
            .bind(5, d.operationType)
            .bind(6, static_cast<qint64>(d.amount.scaled()))
            .bindBlob(7, d.tlv)
            .run();
    FPending.clear();
}

std::optional<FiscalDocument> FiscalStorage::find(const EmulatorDatabase &database, int number) const
{
    // Pending documents are found before the database is queried.
    for (const FiscalDocument &d : FPending)
        if (d.number == number)
            return d;
    SqlStatement &query = database.statement(QStringLiteral("SELECT type, date, fiscal_sign, session, operation, amount, tlv "
                                                            "FROM fn_documents WHERE number = ?"));
    query.bind(0, number);
    return documentOf(database, query, number);
}

bool FiscalStorage::contains(const EmulatorDatabase &database, int number) const
{
    if (std::any_of(FPending.begin(), FPending.end(), [number](const FiscalDocument &d) { return d.number == number; }))
        return true;
    SqlStatement &query = database.statement(QStringLiteral("SELECT 1 FROM fn_documents WHERE number = ?"));
    query.bind(0, number);
    bool found = false;
    forEachRow(query, [&](const SqlStatement &) { found = true; });
    return found;
}

std::optional<QDateTime> FiscalStorage::documentDate(const EmulatorDatabase &database, int number) const
{
    for (const FiscalDocument &d : FPending)
        if (d.number == number)
            return d.date;
    // FReadDate remembers the last date read from the database, so repeated lookups of one number
    // query it only once. Dates of pending documents bypass this cache.
    if (FReadDate && FReadDate->first == number)
        return FReadDate->second;
    SqlStatement &query = database.statement(QStringLiteral("SELECT date FROM fn_documents WHERE number = ?"));
    query.bind(0, number);
    std::optional<QDateTime> date;
    forEachRow(query, [&](const SqlStatement &row) { date = documentDateOf(database, row.text(0), number); });
    if (date)
        FReadDate.emplace(number, *date);
    return date;
}

std::optional<FiscalDocument> FiscalStorage::find(const EmulatorDatabase &database, const QString &serial, int number) const
{
    // The current serial reads the live archive; any other serial reads the rows that replace
    // moved under it.
    if (serial == FSerial)
        return find(database, number);
    SqlStatement &query = database.statement(QStringLiteral("SELECT type, date, fiscal_sign, session, operation, amount, tlv "
                                                            "FROM replaced_fn_documents WHERE fn = ? AND number = ?"));
    query.bind(0, serial).bind(1, number);
    return documentOf(database, query, number);
}

void FiscalStorage::loadRows(QSqlDatabase &db)
{
    // The counters beside the archive agree with it, as every call writes both together: looked up by the keys,
    // so that a reload after another program's sale reads no document.
    SqlStatement &bounds = EmulatorDatabase::statement(
        db, QStringLiteral("SELECT (SELECT MIN(number) FROM fn_documents), (SELECT MAX(number) FROM fn_documents), "
                           "(SELECT MAX(document) FROM ofd_tickets)"));
    qint64 first = 0;
    qint64 last = 0;
    qint64 lastTicket = 0;
    forEachRow(bounds, [&](const SqlStatement &row) {
        first = row.isNull(0) ? 0 : row.integer(0);
        last = row.isNull(1) ? 0 : row.integer(1);
        lastTicket = row.isNull(2) ? 0 : row.integer(2);
    });
    // The archive must run from 1 to FLastDocument, or be empty with FLastDocument 0. Rows 1..57
    // pass with FLastDocument 57 and fail with 58. Only the lowest and highest numbers are
    // compared.
    if (last != FLastDocument || first != (last == 0 ? 0 : 1))
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "в архиве ФН документы %1..%2, а последний документ %3")
                                     .arg(first)
                                     .arg(last)
                                     .arg(FLastDocument));
    // Unsaved tickets count too. No ticket may name a document at or after FFirstUnsent.
    for (const OfdTicket &ticket : FNewTickets)
        lastTicket = std::max<qint64>(lastTicket, ticket.document);
    if (lastTicket >= FFirstUnsent)
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "квитанция ОФД на документ %1, а не отправлен документ %2")
                                     .arg(lastTicket)
                                     .arg(FFirstUnsent));
}

QByteArray FiscalStorage::record() const
{
    // Each replaced storage is written with its own registrations array, under the keys fromJson
    // reads.
    const QByteArray replaced = arrayText(FReplaced, [](StoredRecord::Writer &w, const ReplacedStorage &storage) {
        w.text("serial", storage.serial)
            .integer("lastDocument", storage.lastDocument)
            .json("registrations", registrationsText(storage.registrations));
    });
    // Tickets and documents live in rows, not in this record, and the keys here must match those
    // fromJson reads.
    return StoredRecord::Writer()
        .integer("lifeState", FLifeState)
        .text("serial", FSerial)
        .integer("lastDocument", FLastDocument)
        .integer("firstUnsent", FFirstUnsent)
        .integer("openDocument", FOpenDocument)
        .json("registrations", currentRegistrationsText())
        .hex("documentTags", FDocumentTags)
        .integer("compositeTag", FCompositeTag)
        .hex("composite", FComposite)
        .json("replaced", replaced)
        .take();
}

const QByteArray &FiscalStorage::currentRegistrationsText() const
{
    // The registrations text is rebuilt only when nothing has been built yet or when the list
    // differs from the copy it was built from. An empty list yields [], so the cache holds in that
    // case too.
    if (FRegistrationsText.isEmpty() || FWrittenRegistrations != FRegistrations) {
        FRegistrationsText = registrationsText(FRegistrations);
        FWrittenRegistrations = FRegistrations;
    }
    return FRegistrationsText;
}

QJsonObject FiscalStorage::toJson() const
{
    // Goes through record() so the JSON matches the stored text exactly.
    return StoredRecord::parse(record());
}

void FiscalStorage::fromJson(const QJsonObject &json)
{
    using namespace StoredRecord;
    // A reload may follow a rollback or another program's reset, which number documents anew.
    FReadDate.reset();
    using RegisterLimits::MaxDocumentNumber;
    // Each counter is range-checked as it is read. firstUnsent may reach MaxDocumentNumber + 1,
    // which is its value when every document of a full archive is acknowledged.
    FLifeState = static_cast<int>(integer(json, "lifeState", 0, RegisterLimits::MaxByte));
    FSerial = text(json, "serial");
    FLastDocument = static_cast<int>(integer(json, "lastDocument", 0, MaxDocumentNumber));
    FFirstUnsent = static_cast<int>(integer(json, "firstUnsent", 1, MaxDocumentNumber + 1));
    FOpenDocument = static_cast<int>(integer(json, "openDocument", 0, RegisterLimits::MaxByte));
    FRegistrations = registrationsFromJson(json);
    // A registration must name a document number no later than FLastDocument.
    for (const Registration &registration : FRegistrations)
        if (registration.documentNumber > FLastDocument)
            throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "регистрация в документе %1 после последнего документа %2")
                                         .arg(registration.documentNumber)
                                         .arg(FLastDocument));
    FDocumentTags = hex(json, "documentTags");
    FCompositeTag = static_cast<int>(integer(json, "compositeTag", 0, RegisterLimits::MaxTag));
    FComposite = hex(json, "composite");
    // Every release kept whole tags, and a composite's members only while one is being built. Text with control
    // characters and a composite past a tag's length were taken by earlier releases: they load, and the calls that
    // would put them into a document refuse them (takeDocumentTags, takeComposite).
    checkStoredTags(FDocumentTags, "documentTags");
    checkStoredTags(FComposite, "composite");
    // Members without a begun composite are refused, while a begun composite with no members is
    // allowed.
    if (FCompositeTag == 0 && !FComposite.isEmpty())
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "составной тег %1 из %2 байт недопустим")
                                     .arg(FCompositeTag)
                                     .arg(FComposite.size()));
    // The OFD acknowledges only documents the storage has written.
    if (FFirstUnsent > FLastDocument + 1)
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "«%1» = %2 после последнего документа %3")
                                     .arg(QLatin1String("firstUnsent"))
                                     .arg(FFirstUnsent)
                                     .arg(FLastDocument));
    // A record from before storages could be replaced holds the only storage the register has had.
    FReplaced.clear();
    if (json.contains(QLatin1String("replaced"))) {
        for (const QJsonValue &value : array(json, "replaced")) {
            const QJsonObject o = object(value, "replaced");
            FReplaced.push_back({text(o, "serial"), static_cast<int>(integer(o, "lastDocument", 0, MaxDocumentNumber)),
                                 registrationsFromJson(o)});
        }
    }
    // Unsaved documents and tickets are dropped, because a reload takes its state only from the
    // record and the rows.
    FPending.clear();
    FNewTickets.clear();
    // An older record kept the OFD tickets inside itself: they move into rows with the next write.
    if (json.contains(QLatin1String("tickets"))) {
        for (const QJsonValue &value : array(json, "tickets")) {
            const QJsonObject o = object(value, "tickets");
            FNewTickets.push_back({static_cast<int>(integer(o, "document", 1, MaxDocumentNumber)), dateTime(o, "date"),
                                   hex(o, "sign")});
        }
        touch();
    }
}
