#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/NotificationStore.h"
#include "driver/emulator/PaperTape.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/ServiceState.h"
#include "driver/emulator/ShiftModel.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/emulator/WareBase.h"
#include "driver/emulator/ZReportBuffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A record that a loader accepts is written back in a form the same loader accepts again.
void load(StatePart &part, const QJsonObject &record)
{
    try {
        part.fromJson(record);
    } catch (const EStoredRecordError &) {
        return;
    }
    try {
        part.fromJson(part.toJson());
    } catch (const EStoredRecordError &) {
        std::abort();
    }
}

} // namespace

// The text of a stored state record, as read back from the emulator's database: every part's loader must
// refuse what it cannot read with its own error, never crash or accept what it would not write.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QJsonObject record;
    try {
        record = StoredRecord::parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const EStoredRecordError &) {
        return 0;
    }
    ShiftModel shift;
    ReceiptModel receipt;
    Registers registers;
    DeviceTables tables(ModelProfile::current());
    FiscalStorage fiscal;
    NotificationStore notifications;
    ServiceState service;
    WareBase wares;
    ZReportBuffer zReportBuffer;
    PaperTape tape;
    for (StatePart *part : std::initializer_list<StatePart *>{&shift, &receipt, &registers, &tables, &fiscal,
                                                             &notifications, &service, &wares, &zReportBuffer, &tape})
        load(*part, record);
    try {
        const ReceiptItem item = ReceiptModel::itemFromJson(record);
        // The department indexes the per-department totals of the receipt.
        if (item.department < 1 || item.department > 16)
            std::abort();
    } catch (const EStoredRecordError &) {
    }
    return 0;
}
