#pragma once

#include "driver/Exceptions.h"
#include "driver/emulator/StoredRecord.h"

#include <QString>

// Text that reaches a document (paper or fiscal) and holds a character the register cannot print: a
// control character, or one outside its code page (CP866). The call fails with the parameter error.
class EUnprintableText final : public Exception
{
public:
    using Exception::Exception;
};

// Throws EUnprintableText naming the first character the register cannot print and its position (from 1).
void checkPrintable(const QString &text);

// The same check of a field read back from the store: text the call would have refused is a damaged record, the
// error naming the field.
void checkStoredPrintable(const QString &text, const char *field);
// The damaged record of a stored field whose text failed the check with error.
EStoredRecordError unprintableStoredField(const char *field, const EUnprintableText &error);
