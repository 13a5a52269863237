#pragma once

#include "driver/Currency.h"
#include "driver/emulator/ReceiptModel.h"

#include <QByteArray>

#include <cstdint>

class OperationContext;

// Receipt steps that the plain, extended and legacy operations share.
namespace Emulator {

// How a close treats the open receipt: which command, how many payment amounts (Summ1 ..) it carries,
// and what it takes off or adds to the whole receipt.
struct ReceiptClosing
{
    uint16_t command = 0;
    int paymentCount = 16;
    double discountPercent = 0.0;  // of the receipt's total, 0 up to below 100
    Currency discount;
    Currency charge;
    QByteArray extraTags;  // receipt-level tags the closing command carries (tax amounts, other payments)
};

// Closes the open receipt with the payments, change, registers, fiscal document and tape; sets Change.
int32_t closeReceipt(OperationContext &ctx, const ReceiptClosing &closing);
// Adds a goods line, opening a receipt of the type when none is open.
int32_t addItem(OperationContext &ctx, ReceiptType type, uint16_t command, ReceiptItem item);
// A goods line from StringForPrinting, Price, Quantity, Department and the first tax given.
ReceiptItem itemFromProperties(OperationContext &ctx);
// Exchanges the command and answers NotInMode unless a receipt is open.
int32_t requireReceipt(OperationContext &ctx, uint16_t command);
// Takes the item's amount back off its department in the open receipt.
int32_t stornoItem(OperationContext &ctx, uint16_t command, ReceiptItem item);

// The shift-closing report: prints it, stores its fiscal document and closes the shift.
int32_t closeShiftReport(OperationContext &ctx);

} // namespace Emulator
