#pragma once

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ResultCodes.h"

#include <QCoreApplication>

#include <optional>

// Steps that several groups of operations share.
namespace Emulator {

// The operations' texts, translated in the "Emulator" context.
class Texts final
{
    Q_DECLARE_TR_FUNCTIONS(Emulator)
};

// A status flag at its bit position.
inline uint32_t bit(bool value, int position) { return value ? (1u << position) : 0u; }

inline DeviceModel &model(OperationContext &ctx) { return ctx.device.model(); }
inline bool hasFiscalStorage(OperationContext &ctx) { return ctx.device.profile().hasFiscalStorage(); }

// Date and Time as the driver answers a moment: the day in Date, the time of day in Time.
void setDateAndTime(OperationContext &ctx, const QDateTime &moment);

// Prints a text line on the receipt tape in the given font.
void print(OperationContext &ctx, const QString &text, int font = 1);
// "name.......value" across the width of font 1.
void printPair(OperationContext &ctx, const QString &name, const QString &value);
QString money(Currency amount);
// The name a report prints for a receipt type, in the order of their registers: sale, purchase, sale
// return, purchase return.
QString receiptTypeName(int type);

// The state a fiscal document needs: a registered storage (on a model that has one) and no open document.
int32_t checkFiscalMode(OperationContext &ctx);
// Document tags go into an open receipt or a fiscal-storage document that has been begun.
bool documentOpen(OperationContext &ctx);
// A receipt needs an open shift within its 24 hours; a closed shift is opened on the way, as registers do.
int32_t ensureShiftForReceipt(OperationContext &ctx);
// Opens the shift (with its fiscal document); the caller has checked the state.
void openShift(OperationContext &ctx);
// A receipt of the type opens only when its close could be kept: its counts (Registers::ensureReceiptCountable)
// and, with a fiscal storage, a number for its document beside the one the shift closing keeps. Throws
// EAccumulationOverflow, naming what is full, when it could not; called in the open shift. With no type (a correction
// begun before its build gives it), what every receipt needs: the count of all receipts and the document number.
void ensureReceiptCanClose(OperationContext &ctx, std::optional<ReceiptType> type);
// A fiscal-storage document is begun or stored only when a number is left for it: throws EAccumulationOverflow,
// naming the last number, when none is. Beside the shift closing (a document of the open shift, or the shift's
// opening), one more stays for the shift's closing report, so that no document number refuses the shift closing.
// Nothing to check without a fiscal storage.
void ensureDocumentNumberLeft(OperationContext &ctx, bool besideShiftClosing);

// Stores a fiscal document (when the model has a fiscal storage) with the document tags sent for it, and
// answers its number and fiscal sign in DocumentNumber and FiscalSign. While a shift is open, the last document
// number is its closing report's: any other document that would take it throws EAccumulationOverflow.
void storeFiscalDocument(OperationContext &ctx, FiscalDocument document);

// A shift closing on a fiscalized register with fiscal memory writes the shift's totals into it.
void recordLegacyShift(OperationContext &ctx);

} // namespace Emulator
