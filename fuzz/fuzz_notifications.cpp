// Notification checks and the archive writer over notifications as the driver may hand them.
#include "core/fiscal_storage/FNNotificationArchive.h"
#include "core/fiscal_storage/FNNotificationReader.h"
#include "driver/Exceptions.h"
#include "fuzz/FuzzRequire.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {


// Blocks with the offsets and sizes the driver reports, consistent or not: the reader must stay
// within the announced size and complete only with exactly that many bytes.
QByteArray readInBlocks(FuzzedDataProvider &input, const QByteArray &data)
{
    TNotificationBlockReader reader;
    const int32_t announced = input.ConsumeBool() ? int32_t(data.size()) : input.ConsumeIntegral<int32_t>();
    qsizetype position = 0;
    while (reader.State() == TNotificationBlockReader::TState::Reading && input.remaining_bytes() > 0) {
        const qsizetype length = input.ConsumeIntegralInRange<qsizetype>(0, data.size() - position);
        const int32_t offset = input.ConsumeBool() ? int32_t(position) : input.ConsumeIntegral<int32_t>();
        reader.AddBlock(offset, announced, 1, data.sliced(position, length));
        position += length;
        require(reader.Data().size() <= std::max(announced, 0));
    }
    if (reader.State() == TNotificationBlockReader::TState::Complete)
        require(reader.Data().size() == announced);
    return reader.Data();
}

// Either the bytes as given, or with their checksum made to match so the writer is reached;
// sometimes stretched past what a record's 16-bit length can hold.
QByteArray nextNotification(FuzzedDataProvider &input)
{
    const bool fixChecksum = input.ConsumeBool();
    const bool stretch = input.ConsumeIntegralInRange<int>(0, 15) == 0;
    const std::string bytes = input.ConsumeRandomLengthString(512);
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    if (stretch && !data.isEmpty())
        data = data.repeated(MaxNotificationSize / data.size() + 1);
    if (fixChecksum && data.size() >= NotificationHeaderSize)
        qToLittleEndian(NotificationCRC(data), data.data() + 2);
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider input(bytes, size);
    TFNNotificationArchive archive(QString::fromStdString(input.ConsumeRandomLengthString(300)),
                                   QString::fromLatin1(input.ConsumeRandomLengthString(30)),
                                   QString::fromLatin1(input.ConsumeRandomLengthString(30)),
                                   input.ConsumeIntegral<uint32_t>());
    bool allValid = true;
    qsizetype expectedSize = NotificationArchiveLayout::HeaderSize;
    const int count = input.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < count; ++i) {
        const int32_t number = input.ConsumeIntegral<int32_t>();
        QByteArray data = nextNotification(input);
        if (input.ConsumeBool())
            data = readInBlocks(input, data);
        const TNotificationStatus status = CheckNotification(data);
        require((status == TNotificationStatus::TooShort) == (data.size() < NotificationHeaderSize));
        bool refused = false;
        try {
            archive.Add(number, data);
        } catch (const Exception &) {
            refused = true;
        }
        require(refused == (status != TNotificationStatus::Valid));
        allValid = allValid && !refused;
        expectedSize += 4 + data.size();
    }

    QByteArray file;
    try {
        file = archive.Build();
    } catch (const Exception &) {
        require(count == 0 || !allValid);
        return 0;
    }
    require(count > 0 && allValid);
    require(file.size() == expectedSize);
    require(qFromLittleEndian<int32_t>(file.constData() + 367) == count);
    return 0;
}
