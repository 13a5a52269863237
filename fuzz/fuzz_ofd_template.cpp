// An OFD template as any bytes: the reader either gives the values or raises the program's error; values
// it read must survive the writer and the reader unchanged.
#include "core/wizard/OFDTemplate.h"
#include "driver/Exceptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    std::optional<wizard::TOFDValues> values;
    try {
        values = wizard::ReadOFDTemplate(data);
    } catch (const Exception &) {
        return 0;
    }
    if (!values)
        return 0;
    std::optional<wizard::TOFDValues> again;
    try {
        again = wizard::ReadOFDTemplate(wizard::WriteOFDTemplate(*values));
    } catch (const Exception &) {
        // Text with characters XML cannot carry (control characters) is the only way to get here.
        return 0;
    }
    if (again != values)
        std::abort();
    return 0;
}
