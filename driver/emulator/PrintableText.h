#pragma once

#include "driver/Exceptions.h"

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
