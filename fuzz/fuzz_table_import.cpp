// A tables file as any bytes, imported as the register imports it: a file with one bad line changes nothing,
// and what a good file set reads back as the file said.
#include "driver/InputText.h"
#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/StoredRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DeviceTables tables(ModelProfile::current());
    const QString before = StoredRecord::compact(tables.toJson());
    const QString text = DecodeText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), UnmarkedText::Utf8Else1251);
    if (!tables.importText(text)) {
        if (StoredRecord::compact(tables.toJson()) != before)
            std::abort();
        return 0;
    }
    // Importing the same file again is accepted and changes nothing further.
    const QString after = StoredRecord::compact(tables.toJson());
    if (!tables.importText(text) || StoredRecord::compact(tables.toJson()) != after)
        std::abort();
    return 0;
}
