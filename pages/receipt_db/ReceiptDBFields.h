#pragma once

#include "toolkit/PageBuilder.h"

class TDriver;

// The fields both receipt-database pages share: the storage's serial number and the database folder,
// both optional, with the label that says so.
void AddReceiptDBFields(TPageBuilder &form);
// DBFilePath and SerialNumber as typed (empty texts let the driver use its own setting and the register).
void PutReceiptDBQuery(TDriver &driver, const TPageControls &controls);
// The document text memo: both scroll bars, no wrapping.
TFieldRow ReceiptDBMemoRow(const QString &caption);
void StyleReceiptDBMemo(const TPageControls &controls);
