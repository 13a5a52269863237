/*
 * Emulated fiscal-storage operations that hand out notifications and build a document archive;
 * registerArchiveOperations binds them to their operation codes. Every handler first passes its
 * command to ctx.sendCommand and returns any nonzero result unchanged, before it touches the
 * device model. Notifications are read in a pass: beginning it publishes the unconfirmed count and
 * the first number, then blocks are pulled and each is confirmed by number and checksum. The
 * archive is begun, then filled one document number at a time by FNReadArchiveItem, then written
 * by FNSaveArchive. Those last two answer WrongOperation while the store reports no open archive.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/Tlv.h"
#include "driver/TagNumbers.h"

#include <QSaveFile>

using namespace Emulator;

namespace {

// The values FNArchiveType may hold; saveArchive rejects any other with InvalidParameters.
enum ArchiveType { CrptArchive = 0, TextArchive = 1 };

int32_t beginReadNotifications(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::BeginReadNotifications))
        return result;
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    NotificationStore &store = model(ctx).notifications;
    store.beginReading();
    ctx.props.set<ZelfaProperty::NotificationCount>(static_cast<int32_t>(store.unconfirmed().size()));
    ctx.props.set<ZelfaProperty::NotificationNumber>(store.firstNumber());
    return ResultCodes::Ok;
}

int32_t readNotificationBlock(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ReadNotificationBlock))
        return result;
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    // An empty result means no block is left. The data property is cleared and FNNoData returned,
    // so a caller reading until FNNoData sees no stale block.
    const std::optional<NotificationBlock> block = model(ctx).notifications.nextBlock();
    if (!block) {
        ctx.props.set<ZelfaProperty::DataBlock>(QString());
        return ResultCodes::FNNoData;
    }
    ctx.props.set<ZelfaProperty::NotificationNumber>(block->number);
    ctx.props.set<ZelfaProperty::NotificationSize>(block->size);
    ctx.props.set<ZelfaProperty::DataOffset>(block->offset);
    // Byte strings travel in text properties one character per byte.
    ctx.props.set<ZelfaProperty::DataBlock>(QString::fromLatin1(block->bytes));
    return ResultCodes::Ok;
}

int32_t confirmNotification(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::NotificationNumber>();
    const int32_t checksum = ctx.props.get<ZelfaProperty::CheckSum>();
    if (const int32_t result = ctx.sendCommand(Command::ConfirmNotification))
        return result;
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    // The checksum is narrowed to 16 bits only after this range check, so 70000 is refused rather
    // than taken as 4464.
    if (checksum < 0 || checksum > 0xFFFF)
        return ResultCodes::InvalidParameters;
    switch (model(ctx).notifications.confirm(number, static_cast<uint16_t>(checksum))) {
    case NotificationStore::ConfirmResult::Confirmed: return ResultCodes::Ok;
    case NotificationStore::ConfirmResult::NotFound: return ResultCodes::FNNoData;
    case NotificationStore::ConfirmResult::ChecksumMismatch: return ResultCodes::InvalidParameters;
    }
    // Reached only for a result outside the three enumerators.
    return ResultCodes::InvalidParameters;
}

int32_t beginReadArchive(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::BeginReadArchive))
        return result;
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    model(ctx).notifications.beginArchive();
    return ResultCodes::Ok;
}

int32_t readArchiveItem(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::ReadArchiveItem))
        return result;
    DeviceModel &m = model(ctx);
    if (!m.notifications.archiveOpen())
        return ResultCodes::WrongOperation;
    // Only a number the fiscal storage holds is collected; any other answers FNNoData and leaves
    // the collected list as it was.
    if (!m.fiscal.contains(m.database(), number))
        return ResultCodes::FNNoData;
    m.notifications.addArchiveDocument(number);
    return ResultCodes::Ok;
}

bool hasMarking(const FiscalDocument &document)
{
    // A lambda cannot name itself, so it receives itself as self in order to recurse. A
    // ProductCode tag at the top level, or inside any nested Item value at any depth, counts as
    // marking.
    const auto contains = [](const auto &self, const QByteArray &tlv) -> bool {
        for (const Tlv::Entry &entry : Tlv::parse(tlv))
            if (entry.tag == Tag::ProductCode || (entry.tag == Tag::Item && self(self, entry.value)))
                return true;
        return false;
    };
    return contains(contains, document.tlv);
}

QByteArray archiveEntry(const FiscalDocument &document, int archiveType)
{
    // A text entry is one Latin-1 line: number;type;ISO date;TLV in upper-case hex, ended by CRLF.
    // TLV bytes 01 AB appear as 01AB.
    if (archiveType == TextArchive)
        return QStringLiteral("%1;%2;%3;%4\r\n")
            .arg(document.number)
            .arg(document.type)
            .arg(StoredRecord::isoText(document.date), QString::fromLatin1(document.tlv.toHex().toUpper()))
            .toLatin1();
    // A CRPT entry is the document's TLV bytes as stored, with no separator between documents.
    return document.tlv;
}

// The driver writes the archive file itself, from the documents read since FNBeginReadArchive.
int32_t saveArchive(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    const QString fileName = ctx.props.get<ZelfaProperty::FileName>();
    const int32_t archiveType = ctx.props.get<ZelfaProperty::FNArchiveType>();
    if (!m.notifications.archiveOpen())
        return ResultCodes::WrongOperation;
    // Checked after the open archive, so a closed archive reports WrongOperation even when the
    // parameters are also bad.
    if (fileName.isEmpty() || (archiveType != CrptArchive && archiveType != TextArchive))
        return ResultCodes::InvalidParameters;
    const bool markingOnly = ctx.props.get<ZelfaProperty::MarkingOnly>();
    QByteArray contents;
    // Documents appear in the order they were collected; a number that find no longer returns is
    // left out without an error.
    for (const int number : m.notifications.archiveDocuments()) {
        const std::optional<FiscalDocument> document = m.fiscal.find(m.database(), number);
        if (document && (!markingOnly || hasMarking(*document)))
            contents += archiveEntry(*document, archiveType);
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a failure leaves an
    // existing file as it was; every failure answers InvalidParameters.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return ResultCodes::InvalidParameters;
    return ResultCodes::Ok;
}

} // namespace

void registerArchiveOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNBeginReadNotifications, beginReadNotifications);
    table.add(ZelfaOperation::FNReadNotificationBlock, readNotificationBlock);
    table.add(ZelfaOperation::FNConfirmNotificationRead, confirmNotification);
    table.add(ZelfaOperation::FNBeginReadArchive, beginReadArchive);
    table.add(ZelfaOperation::FNReadArchiveItem, readArchiveItem);
    table.add(ZelfaOperation::FNSaveArchive, saveArchive);
}
