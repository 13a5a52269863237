/*
 * Keeps the unconfirmed notifications raised by receipts with product codes, and the list of
 * documents for an archive read. Each notification is its body behind a four-byte header holding a
 * little-endian length and a checksum, numbered after FLastNumber. nextBlock hands the
 * notifications out in BlockSize pieces from a cursor that confirm keeps in place as items leave.
 * toJson and fromJson carry only counters and the cursor, while the notifications and archive
 * documents live in SQL tables. So loadRows must follow fromJson, and saveRows writes only what
 * changed since the last save.
 */
#include "NotificationStore.h"

#include "driver/CRCUtils.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/Tlv.h"
#include "driver/TagNumbers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSqlQuery>
#include <QtEndian>

#include <algorithm>

namespace {

// Walks the TLV recursively, so product codes nested inside Item entries are found too; they are
// re-encoded in the order met.
void collectMarkingTags(QByteArrayView tlv, QByteArray &found)
{
    Tlv::forEachEntry(tlv, [&found](uint16_t tag, QByteArrayView value) {
        if (tag == Tag::ProductCode)
            found += Tlv::encode(tag, value.toByteArray());
        else if (tag == Tag::Item)
            collectMarkingTags(value, found);
    });
}

} // namespace

uint16_t notificationChecksum(const QByteArray &data)
{
    // Covers the length bytes and the body but skips bytes 2 and 3, where the checksum itself
    // goes, so it gives the same value before and after the checksum is written.
    return CRCCITT16(data.left(2) + data.mid(4));
}

const StoredNotification &NotificationStore::add(const QByteArray &body)
{
    QByteArray data(4, '\0');
    // For example, a 300-byte body gives the length bytes 2C 01.
    qToLittleEndian(static_cast<uint16_t>(body.size()), data.data());
    data += body;
    qToLittleEndian(notificationChecksum(data), data.data() + 2);
    FLastNumber = RegisterLimits::incremented(FLastNumber, RegisterLimits::MaxNotificationNumber);
    FItems.push_back({FLastNumber, data});
    // Also queued in FAddedRows so that the next saveRows inserts the row.
    FAddedRows.push_back(FItems.back());
    touch();
    return FItems.back();
}

void NotificationStore::noteDocument(const FiscalDocument &document)
{
    // Only receipts raise notifications, and only those carrying at least one product code.
    if (document.type != FiscalDocumentType::Receipt)
        return;
    QByteArray marking;
    collectMarkingTags(document.tlv, marking);
    if (marking.isEmpty())
        return;
    // The body starts with tag 1040 holding the document number and tag 1077 holding the fiscal
    // sign, followed by the collected codes; serverExchangeStatus reads that first entry back.
    add(Tlv::uint32(1040, static_cast<uint32_t>(document.number)) + Tlv::uint32(1077, document.fiscalSign) + marking);
}

void NotificationStore::beginReading()
{
    FReadIndex = 0;
    FReadOffset = 0;
    touch();
}

std::optional<NotificationBlock> NotificationStore::nextBlock()
{
    // Past the last item nothing is returned until beginReading starts over.
    if (FReadIndex >= FItems.size())
        return std::nullopt;
    const StoredNotification &item = FItems[FReadIndex];
    // With 256-byte blocks, a 600-byte notification goes out at offsets 0, 256 and 512 with 256,
    // 256 and 88 bytes, and the cursor moves to the next item only after the last block.
    NotificationBlock block{item.number, static_cast<int32_t>(item.data.size()), FReadOffset,
                            item.data.mid(FReadOffset, BlockSize)};
    FReadOffset += static_cast<int32_t>(block.bytes.size());
    touch();
    if (FReadOffset >= item.data.size()) {
        ++FReadIndex;
        FReadOffset = 0;
    }
    return block;
}

NotificationStore::ConfirmResult NotificationStore::confirm(int32_t number, uint16_t checksum)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [number](const StoredNotification &n) { return n.number == number; });
    if (it == FItems.end())
        return ConfirmResult::NotFound;
    if (notificationChecksum(it->data) != checksum)
        return ConfirmResult::ChecksumMismatch;
    // The position is taken before erase invalidates the iterator. With the cursor at index 3,
    // confirming index 1 moves it to 2, the same notification; confirming index 3 leaves it on the
    // following one, from offset 0.
    const auto index = static_cast<std::size_t>(it - FItems.begin());
    FRemovedRows.push_back(number);
    FItems.erase(it);
    touch();
    // Keep the cursor on the notification it pointed at.
    if (index < FReadIndex)
        --FReadIndex;
    else if (index == FReadIndex)
        FReadOffset = 0;
    return ConfirmResult::Confirmed;
}

void NotificationStore::beginArchive()
{
    FArchiveDocuments.clear();
    // FArchiveRestarted makes the next saveArchiveRows empty the table before writing the new
    // list.
    FArchiveRestarted = true;
    FArchiveOpen = true;
    touch();
}

void NotificationStore::addArchiveDocument(int number)
{
    FArchiveDocuments.push_back(number);
    touch();
}

QJsonObject NotificationStore::toJson() const
{
    // The notifications themselves are not in the record, only their count, which loadRows checks
    // against the rows it reads.
    return {{QStringLiteral("count"), static_cast<qint64>(FItems.size())},
            {QStringLiteral("lastNumber"), FLastNumber},
            {QStringLiteral("readIndex"), static_cast<qint64>(FReadIndex)},
            {QStringLiteral("readOffset"), FReadOffset},
            {QStringLiteral("archiveOpen"), FArchiveOpen},
            {QStringLiteral("archiveCount"), static_cast<qint64>(FArchiveDocuments.size())}};
}

void NotificationStore::fromJson(const QJsonObject &json)
{
    using namespace StoredRecord;
    using RegisterLimits::MaxNotificationNumber;
    FLastNumber = static_cast<int32_t>(integer(json, "lastNumber", 0, MaxNotificationNumber));
    FReadIndex = static_cast<std::size_t>(integer(json, "readIndex", 0, INT32_MAX));
    FReadOffset = static_cast<int32_t>(integer(json, "readOffset", 0, INT32_MAX));
    FArchiveOpen = boolean(json, "archiveOpen");
    FArchiveDocuments.clear();
    FArchiveRestarted = false;
    if (json.contains(QLatin1String("archiveDocuments"))) {
        // An older record kept the archive read inside itself: it moves into rows with the next write.
        for (const QJsonValue &value : array(json, "archiveDocuments"))
            FArchiveDocuments.push_back(
                static_cast<int>(integer(value, "archiveDocuments", 0, RegisterLimits::MaxDocumentNumber)));
        FArchiveRestarted = true;
        FArchiveSaved = 0;
        touch();
    } else {
        FArchiveSaved = static_cast<std::size_t>(integer(json, "archiveCount", 0, INT32_MAX));
    }
    FItems.clear();
    FAddedRows.clear();
    FRemovedRows.clear();
    // A record that still holds the notifications themselves is moved into rows the same way, and
    // loadRows then leaves the notifications table unread.
    FItemsInRecord = json.contains(QLatin1String("notifications"));
    if (FItemsInRecord) {
        for (const QJsonValue &value : array(json, "notifications")) {
            const QJsonObject o = object(value, "notifications");
            FItems.push_back({static_cast<int32_t>(integer(o, "number", 1, MaxNotificationNumber)), hex(o, "data")});
        }
        // They move into rows with the next write.
        FAddedRows = FItems;
        touch();
        return;
    }
    // Set only when the rows hold the notifications; loadRows compares it with the number of rows
    // it reads.
    FStoredCount = static_cast<std::size_t>(integer(json, "count", 0, INT32_MAX));
}

void NotificationStore::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // number is the primary key, so the INSERT OR REPLACE in saveRows overwrites a row with the
    // same number.
    StoredRecord::ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS notifications "
                                                   "(number INTEGER PRIMARY KEY, data BLOB NOT NULL)")),
                         query);
    StoredRecord::ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS archive_reading "
                                                   "(position INTEGER PRIMARY KEY, document INTEGER NOT NULL)")),
                         query);
}

// Empties both tables without touching the lists held in memory.
void NotificationStore::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    StoredRecord::ensure(query.exec(QStringLiteral("DELETE FROM notifications")), query);
    StoredRecord::ensure(query.exec(QStringLiteral("DELETE FROM archive_reading")), query);
}

void NotificationStore::loadRows(QSqlDatabase &db)
{
    using StoredRecord::columnInteger;
    // The table is read only when fromJson did not already fill the list from an older record.
    if (!FArchiveRestarted) {
        SqlStatement &documents =
            EmulatorDatabase::statement(db, QStringLiteral("SELECT document FROM archive_reading ORDER BY position"));
        forEachRow(documents, [&](const SqlStatement &row) {
            FArchiveDocuments.push_back(static_cast<int>(columnInteger(row, 0, 0, RegisterLimits::MaxDocumentNumber, [] {
                return QCoreApplication::translate("EmulatorStore", "номер документа");
            })));
        });
        if (FArchiveDocuments.size() != FArchiveSaved)
            throw EStoredRecordError(
                QCoreApplication::translate("EmulatorStore", "документов чтения архива %1 вместо %2")
                    .arg(FArchiveDocuments.size())
                    .arg(FArchiveSaved));
    }
    if (!FItemsInRecord) {
        SqlStatement &notifications =
            EmulatorDatabase::statement(db, QStringLiteral("SELECT number, data FROM notifications ORDER BY number"));
        forEachRow(notifications, [&](const SqlStatement &row) {
            const auto number = static_cast<int32_t>(columnInteger(row, 0, 1, RegisterLimits::MaxNotificationNumber, [] {
                return QCoreApplication::translate("EmulatorStore", "номер уведомления");
            }));
            FItems.push_back({number, row.bytes(1)});
        });
        if (FItems.size() != FStoredCount)
            throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "уведомлений %1 вместо %2")
                                         .arg(FItems.size())
                                         .arg(FStoredCount));
    }
    // Each is numbered after the last: one past the counter would be written over by the next.
    for (const StoredNotification &n : FItems)
        if (n.number > FLastNumber)
            throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "уведомление %1 после последнего номера %2")
                                         .arg(n.number)
                                         .arg(FLastNumber));
}

void NotificationStore::saveRows(QSqlDatabase &db)
{
    // Inserts run before deletes, so a notification added and confirmed between two saves is
    // written and then removed, not left in the table.
    for (const StoredNotification &n : FAddedRows) {
        EmulatorDatabase::statement(db, QStringLiteral("INSERT OR REPLACE INTO notifications (number, data) VALUES (?, ?)"))
            .bind(0, n.number)
            .bindBlob(1, n.data)
            .run();
    }
    for (const int32_t number : FRemovedRows) {
        EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM notifications WHERE number = ?")).bind(0, number).run();
    }
    FAddedRows.clear();
    FRemovedRows.clear();
    // After a save the table holds every notification, so the next load reads them from rows and
    // expects FItems.size() of them.
    FItemsInRecord = false;
    FStoredCount = FItems.size();
    saveArchiveRows(db);
}

void NotificationStore::saveArchiveRows(QSqlDatabase &db)
{
    // After beginArchive or a moved older record the table is emptied and rewritten from position
    // 0; otherwise only documents added since the last save are appended.
    if (FArchiveRestarted) {
        EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM archive_reading")).run();
        FArchiveSaved = 0;
        FArchiveRestarted = false;
    }
    for (; FArchiveSaved < FArchiveDocuments.size(); ++FArchiveSaved) {
        EmulatorDatabase::statement(db, QStringLiteral("INSERT INTO archive_reading (position, document) VALUES (?, ?)"))
            .bind(0, static_cast<qint64>(FArchiveSaved))
            .bind(1, FArchiveDocuments[FArchiveSaved])
            .run();
    }
}
