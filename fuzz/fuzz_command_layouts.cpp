// Raw command bodies as the exchange page may send them: any bytes decode without crashing, and what a
// served command's body decodes to is sent by a typed call as a body that decodes to the same values.
#include "driver/emulator/CommandLayouts.h"
#include "fuzz/FuzzRequire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const CommandLayout> layouts = CommandLayouts::all();
    const CommandLayout &layout = layouts[bytes[0] % layouts.size()];
    const QByteArray body(reinterpret_cast<const char *>(bytes + 1), static_cast<qsizetype>(size - 1));

    PropertyStore decoded;
    if (CommandLayouts::decodeRequest(layout, body, decoded) != 0)
        return 0;
    const int32_t password = decoded.value(CommandLayouts::passwordProperty(layout.password)).toInt();
    const QByteArray bytesTail = CommandLayouts::endsInBytes(layout)
                                     ? decoded.value(layout.request.back().property).toString().toLatin1()
                                     : QByteArray();
    const std::optional<QByteArray> sent = CommandLayouts::encodeRequest(layout, password, decoded, bytesTail);
    require(sent.has_value());
    require(sent->size() == body.size());
    PropertyStore again;
    require(CommandLayouts::decodeRequest(layout, *sent, again) == 0);
    for (const CommandField &field : layout.request) {
        require(again.value(field.property) == decoded.value(field.property));
        // The flag byte holds more properties than the one it is listed under.
        if (field.encoding == FieldEncoding::Ribbons) {
            require(again.get<ZelfaProperty::UseJournalRibbon>() == decoded.get<ZelfaProperty::UseJournalRibbon>());
            require(again.get<ZelfaProperty::UseSlipDocument>() == decoded.get<ZelfaProperty::UseSlipDocument>());
        }
    }
    return 0;
}
