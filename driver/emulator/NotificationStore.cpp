#include "NotificationStore.h"

#include "driver/CRCUtils.h"

#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/Tlv.h"

#include <QJsonArray>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr uint16_t MarkingCodeTag = 1162;
constexpr uint16_t ItemTag = 1059;

void collectMarkingTags(const QByteArray &tlv, QByteArray &found)
{
    for (const Tlv::Entry &entry : Tlv::parse(tlv)) {
        if (entry.tag == MarkingCodeTag)
            found += Tlv::encode(entry.tag, entry.value);
        else if (entry.tag == ItemTag)
            collectMarkingTags(entry.value, found);
    }
}

} // namespace

uint16_t notificationChecksum(const QByteArray &data)
{
    return CRCCITT16(data.left(2) + data.mid(4));
}

const StoredNotification &NotificationStore::add(const QByteArray &body)
{
    QByteArray data(4, '\0');
    qToLittleEndian(static_cast<uint16_t>(body.size()), data.data());
    data += body;
    qToLittleEndian(notificationChecksum(data), data.data() + 2);
    FItems.push_back({++FLastNumber, data});
    return FItems.back();
}

void NotificationStore::noteDocument(const FiscalDocument &document)
{
    if (document.type != FiscalDocumentType::Receipt)
        return;
    QByteArray marking;
    collectMarkingTags(document.tlv, marking);
    if (marking.isEmpty())
        return;
    add(Tlv::uint32(1040, static_cast<uint32_t>(document.number)) + Tlv::uint32(1077, document.fiscalSign) + marking);
}

void NotificationStore::beginReading()
{
    FReadIndex = 0;
    FReadOffset = 0;
}

std::optional<NotificationBlock> NotificationStore::nextBlock()
{
    if (FReadIndex >= FItems.size())
        return std::nullopt;
    const StoredNotification &item = FItems[FReadIndex];
    NotificationBlock block{item.number, static_cast<int32_t>(item.data.size()), FReadOffset,
                            item.data.mid(FReadOffset, BlockSize)};
    FReadOffset += static_cast<int32_t>(block.bytes.size());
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
    const auto index = static_cast<std::size_t>(it - FItems.begin());
    FItems.erase(it);
    // Keep the cursor on the notification it pointed at.
    if (index < FReadIndex)
        --FReadIndex;
    else if (index == FReadIndex)
        FReadOffset = 0;
    return ConfirmResult::Confirmed;
}

QJsonObject NotificationStore::toJson() const
{
    QJsonArray items;
    for (const StoredNotification &n : FItems)
        items.append(QJsonObject{{QStringLiteral("number"), n.number},
                                 {QStringLiteral("data"), QString::fromLatin1(n.data.toHex())}});
    QJsonArray archive;
    for (const int number : FArchiveDocuments)
        archive.append(number);
    return {{QStringLiteral("notifications"), items},
            {QStringLiteral("lastNumber"), FLastNumber},
            {QStringLiteral("readIndex"), static_cast<qint64>(FReadIndex)},
            {QStringLiteral("readOffset"), FReadOffset},
            {QStringLiteral("archiveOpen"), FArchiveOpen},
            {QStringLiteral("archiveDocuments"), archive}};
}

void NotificationStore::fromJson(const QJsonObject &json)
{
    FItems.clear();
    for (const QJsonValue &value : json.value(QStringLiteral("notifications")).toArray()) {
        const QJsonObject o = value.toObject();
        FItems.push_back({o.value(QStringLiteral("number")).toInt(),
                          QByteArray::fromHex(o.value(QStringLiteral("data")).toString().toLatin1())});
    }
    FLastNumber = json.value(QStringLiteral("lastNumber")).toInt();
    FReadIndex = static_cast<std::size_t>(std::max<qint64>(json.value(QStringLiteral("readIndex")).toInteger(), 0));
    FReadOffset = json.value(QStringLiteral("readOffset")).toInt();
    FArchiveOpen = json.value(QStringLiteral("archiveOpen")).toBool();
    FArchiveDocuments.clear();
    for (const QJsonValue &value : json.value(QStringLiteral("archiveDocuments")).toArray())
        FArchiveDocuments.push_back(value.toInt());
}
