/*
 * Hands out a dumped memory area in 32-byte blocks. start keeps the bytes in memory until saveRows
 * writes them as the one dump_area row. Until that write, takeNextBlock slices the memory copy;
 * after it, each block is read with substr. fromJson restores the counters but drops any bytes
 * still in memory, so a restored stream reads its blocks from the row.
 */
#include "ReadCursors.h"

#include <QSqlQuery>

#include <limits>

using StoredRecord::ensure;

void DumpStream::start(int deviceCode, const QByteArray &bytes)
{
    FActive = true;
    FDeviceCode = deviceCode;
    FSize = bytes.size();
    FBlocksSent = 0;
    FUnsavedBytes = bytes;
    touch();
}

QByteArray DumpStream::takeNextBlock(QSqlDatabase &db)
{
    // Block 3 starts at byte 96, and SQLite's substr counts from 1, hence the bound offset + 1.
    const qsizetype offset = qsizetype(FBlocksSent) * BlockSize;
    QByteArray block;
    if (FUnsavedBytes) {
        block = FUnsavedBytes->mid(offset, BlockSize);
    } else {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT substr(bytes, ?, ?) FROM dump_area"));
        query.addBindValue(offset + 1);
        query.addBindValue(BlockSize);
        ensure(query.exec(), query);
        // When no row exists the block comes back empty, but the block count still advances.
        if (query.next())
            block = query.value(0).toByteArray();
    }
    ++FBlocksSent;
    touch();
    return block;
}

void DumpStream::stop()
{
    *this = DumpStream();
}

QJsonObject DumpStream::toJson() const
{
    return {{QStringLiteral("active"), FActive},
            {QStringLiteral("deviceCode"), FDeviceCode},
            {QStringLiteral("size"), static_cast<qint64>(FSize)},
            {QStringLiteral("blocksSent"), FBlocksSent}};
}

void DumpStream::fromJson(const QJsonObject &json)
{
    FActive = StoredRecord::boolean(json, "active");
    FDeviceCode = static_cast<int>(StoredRecord::integer(json, "deviceCode", 0, 255));
    FSize = StoredRecord::integer(json, "size", 0, std::numeric_limits<int>::max());
    // The bound on blocksSent uses blockCount of the size just read, so the size must be read
    // first: a size of 70 allows up to 3 blocks.
    FBlocksSent = static_cast<int>(StoredRecord::integer(json, "blocksSent", 0, blockCount()));
    FUnsavedBytes.reset();
}

void DumpStream::saveRows(QSqlDatabase &db)
{
    if (!FUnsavedBytes)
        return;
    QSqlQuery query(db);
    // The old row is deleted first, so the table holds a single area.
    ensure(query.exec(QStringLiteral("DELETE FROM dump_area")), query);
    query.prepare(QStringLiteral("INSERT INTO dump_area (bytes) VALUES (?)"));
    query.addBindValue(*FUnsavedBytes);
    ensure(query.exec(), query);
    FUnsavedBytes.reset();
}

void DumpStream::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS dump_area (bytes BLOB NOT NULL)")), query);
}

void DumpStream::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("DELETE FROM dump_area")), query);
}
