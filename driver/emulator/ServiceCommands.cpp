/*
 * Handles the raw service commands that have no operation of their own, answering from the model's
 * service state, and resets the in-memory part of the register on a restart. runServiceCommand
 * dispatches on the command code, fills the answer data where a command has some, and returns
 * nullopt for any other code. The DFU entry and the reboot operation both end in restartRegister.
 */
#include "driver/emulator/ServiceCommands.h"

#include "driver/CommandCodes.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/PeripheralOperations.h"
#include "driver/emulator/ResultCodes.h"

using namespace Emulator;

namespace {

// The key update's answer byte: keys updated, or 254 when there is nothing to update on this register.
constexpr char KeysUpdated = 2;
constexpr char NothingToUpdate = char(254);

int32_t updateOkpKeys(OperationContext &ctx, QByteArray &answerData)
{
    ServiceState &service = model(ctx).service;
    // The first update on a register with fiscal storage answers 2 and marks the keys updated.
    // Every later call, and any call without fiscal storage, answers 254.
    if (!hasFiscalStorage(ctx) || service.okpKeysUpdated()) {
        answerData = QByteArray(1, NothingToUpdate);
        return ResultCodes::Ok;
    }
    service.setOkpKeysUpdated();
    answerData = QByteArray(1, KeysUpdated);
    return ResultCodes::Ok;
}

// The register's clock goes to the time of the last fiscal document (after a clock that ran ahead).
int32_t setLastDocumentDate(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    const std::optional<FiscalDocument> last =
        hasFiscalStorage(ctx) ? m.fiscal.find(m.database(), m.fiscal.lastDocumentNumber()) : std::nullopt;
    if (!last)
        return ResultCodes::FNNoData;
    // The offset moves by the gap from now to the document's time. With now at 12:00 and the
    // document at 11:30, secsTo gives −1800 and the clock goes back half an hour.
    m.service.setClockOffset(m.service.clockOffset() + ctx.device.now().secsTo(last->date));
    return ResultCodes::Ok;
}

int32_t setEthernetSpeed(OperationContext &ctx, const QByteArray &body)
{
    // The first byte must be 1 and the second 0 or 1, where 1 selects 100 Mbit. A body shorter
    // than two bytes is refused before any byte is read.
    if (body.size() < 2 || static_cast<uint8_t>(body.at(0)) != 1 || static_cast<uint8_t>(body.at(1)) > 1)
        return ResultCodes::InvalidParameters;
    model(ctx).service.setEthernet100Mbit(body.at(1) == 1);
    return ResultCodes::Ok;
}

// The register leaves for its loader and comes back as after a restart.
int32_t enterDfu(OperationContext &ctx)
{
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    restartRegister(model(ctx));
    return ResultCodes::Ok;
}

} // namespace

std::optional<int32_t> runServiceCommand(OperationContext &ctx, uint16_t code, const QByteArray &body,
                                         QByteArray &answerData)
{
    switch (code) {
    case Command::FormatSDCard: formatSDCard(ctx); return ResultCodes::Ok;
    case Command::BoardFirmwareVersion: answerData = QByteArrayLiteral(" 1.0.0 "); return ResultCodes::Ok;
    case Command::OkpKeysUpdate: return updateOkpKeys(ctx, answerData);
    case Command::LastDocumentDate: return setLastDocumentDate(ctx);
    case Command::EthernetSpeed: return setEthernetSpeed(ctx, body);
    case Command::EnterDFU: return enterDfu(ctx);
    // nullopt tells the caller the code is not a service command, so it can be handled elsewhere.
    default: return std::nullopt;
    }
}

void restartRegister(DeviceModel &model)
{
    // The pending date is dropped, so a ConfirmDate after a restart fails with WrongOperation.
    // Document reading and its cursor start over, and notification reading begins again.
    model.service.setPendingDate({});
    model.documentReading.clear();
    model.documentReadingNext = 0;
    model.notifications.beginReading();
}
