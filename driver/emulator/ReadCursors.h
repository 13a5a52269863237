#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QByteArray>

#include <cstddef>
#include <optional>
#include <vector>

// A memory area being handed out block by block after a dump request. It belongs to the register: kept in
// its store, so a download goes on when the driver object that asked for it is gone. The area's bytes are a
// row of their own, written once, and each block is read from there.
class DumpStream final : public StatePart
{
public:
    static constexpr int BlockSize = 32;

    bool active() const { return FActive; }
    int deviceCode() const { return FDeviceCode; }
    int blocksSent() const { return FBlocksSent; }
    int blockCount() const { return static_cast<int>((FSize + BlockSize - 1) / BlockSize); }
    void start(int deviceCode, const QByteArray &bytes);
    // The next block of the area; the stream must be active with blocks left.
    QByteArray takeNextBlock(QSqlDatabase &db);
    void stop();

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;
    void saveRows(QSqlDatabase &db) override;
    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

private:
    bool FActive = false;
    int FDeviceCode = 0;
    qsizetype FSize = 0;
    int FBlocksSent = 0;
    std::optional<QByteArray> FUnsavedBytes; // the area of a stream started since the last write
};

// The documents of one shift that the receipt database walks through, oldest first; memory only.
struct DocumentCursor
{
    bool active = false;
    std::vector<int> documents;
    std::size_t next = 0;
};
