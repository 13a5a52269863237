#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <optional>
#include <vector>

struct FiscalDocument;

// A sale notification as the fiscal storage keeps it until the marking server's copy is confirmed.
struct StoredNotification
{
    int32_t number = 0;
    QByteArray data; // bytes 1-2 the body length, 3-4 the checksum, then the body
};

// One block of a notification as FNReadNotificationBlock hands it out.
struct NotificationBlock
{
    int32_t number = 0;
    int32_t size = 0;
    int32_t offset = 0;
    QByteArray bytes;
};

// The unconfirmed sale notifications of the fiscal storage, the read cursor over them, and the range of
// documents being read for an FN archive. Each notification is a row of its own.
class NotificationStore final : public StatePart
{
public:
    static constexpr int BlockSize = 100;

    // Numbers the body and keeps it as a notification with its checksum; returns the stored notification. Throws
    // EAccumulationOverflow, nothing kept, when the numbers have run out.
    const StoredNotification &add(const QByteArray &body);
    // A receipt with marked goods (tag 1162) makes a notification of its marking tags.
    void noteDocument(const FiscalDocument &document);

    const std::vector<StoredNotification> &unconfirmed() const { return FItems; }
    int32_t firstNumber() const { return FItems.empty() ? 0 : FItems.front().number; }

    void beginReading();
    // The next block, or nothing when every notification has been handed out.
    std::optional<NotificationBlock> nextBlock();

    enum class ConfirmResult { Confirmed, NotFound, ChecksumMismatch };
    ConfirmResult confirm(int32_t number, uint16_t checksum);

    // FN archive reading: the documents read since FNBeginReadArchive, in order. Each is a row of its own,
    // so a read writes one row however many came before it.
    void beginArchive();
    bool archiveOpen() const { return FArchiveOpen; }
    void addArchiveDocument(int number);
    const std::vector<int> &archiveDocuments() const { return FArchiveDocuments; }

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;
    void loadRows(QSqlDatabase &db) override;
    void saveRows(QSqlDatabase &db) override;
    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

private:
    void saveArchiveRows(QSqlDatabase &db);

    std::vector<StoredNotification> FItems;
    int32_t FLastNumber = 0;
    std::size_t FReadIndex = 0;
    int32_t FReadOffset = 0;
    bool FArchiveOpen = false;
    std::vector<int> FArchiveDocuments;
    // Rows to write with the next save; the stored count is what the rows must number when read.
    std::vector<StoredNotification> FAddedRows;
    std::vector<int32_t> FRemovedRows;
    std::size_t FStoredCount = 0;
    bool FItemsInRecord = false; // an older record kept its notifications inside itself
    // Archive documents [0, FArchiveSaved) are rows; a new archive read drops the rows first.
    std::size_t FArchiveSaved = 0;
    bool FArchiveRestarted = false;
};

// The checksum of a notification: over its bytes without bytes 3-4.
uint16_t notificationChecksum(const QByteArray &data);
