#pragma once

#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/PropertyStore.h"
#include "driver/ZelfaCatalogue.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>

// How one field of a command's request or answer sits in the frame.
enum class FieldEncoding {
    Unsigned,  // little-endian unsigned integer of `size` bytes (a WordBool is 0 or 1)
    Amount,    // money in kopecks, little-endian unsigned, `size` bytes
    Text,      // IBM866 text padded with zero bytes to `size` bytes
    Date,      // day, month, year of the century: three bytes
    Time,      // hour, minute, second: three bytes
    Thousandths, // a fractional number in thousandths (a quantity), little-endian unsigned, `size` bytes
    Hundredths,  // a fractional number in hundredths (a percentage), little-endian unsigned, `size` bytes
    Millionths,  // a fractional number in millionths (a quantity at the finer precision), little-endian unsigned, `size` bytes
    TextTail,    // IBM866 text of up to `size` bytes that runs to the end of the body: only as the last field
    Ribbons,     // one flag byte: bit 0 journal, bit 1 receipt ribbon, bit 2 slip document; the property is unused
    ByteTail,    // up to `size` bytes that run to the end of the body, one character per byte: only as the last field
    HexTail,     // up to `size` bytes that run to the end of the body, as hex text: only as the last field
    // The value of the table field the request addresses (TableNumber, FieldNumber), as wide as the register's
    // table description makes that field: a number in ValueOfFieldInteger or a text in ValueOfFieldString.
    TableValue,
    Number,      // a whole number kept as decimal text (a registration number, an INN), little-endian unsigned, `size` bytes
};

struct CommandField
{
    ZelfaProperty property;
    FieldEncoding encoding;
    int size;
};

// The layout of one command the register serves, for both directions: its code, the password it carries,
// the request fields after the password and the answer fields after the error byte, each in frame order.
// `operation` is the handler that serves the command, for a typed call and for the raw exchange alike; a
// service command has none: it carries four bytes of service data in place of a password and the register
// runs it itself (ServiceCommands).
struct CommandLayout
{
    uint16_t code;
    std::optional<ZelfaOperation> operation;
    PasswordKind password; // an operation may send an operator command with the administrator's password instead
    std::span<const CommandField> request;
    std::span<const CommandField> answer;
    // The sub-command byte after the password that tells the meanings of one code apart.
    std::optional<uint8_t> selector = std::nullopt;
};

namespace CommandLayouts {

// The layout of a command this model serves, the first of a code with sub-commands: the tax inspector's
// commands need a register with fiscal memory.
const CommandLayout *find(uint16_t code, const ModelProfile &profile);
// The layout of one sub-command of a code; null when the model serves no such sub-command.
const CommandLayout *find(uint16_t code, uint8_t selector, const ModelProfile &profile);
// The layout a raw request body selects by its sub-command byte; a body too short for it gets the code's first
// layout, whose length check refuses it.
const CommandLayout *findForRequest(uint16_t code, const QByteArray &body, const ModelProfile &profile);
// Every served code, ascending.
std::span<const CommandLayout> all();
// True when some served two-byte command starts with this byte.
bool isCodePrefix(uint8_t byte);

// The request body after the command code (password, then the fields) from the properties; none when a
// value does not fit its field, so the driver refuses the call before anything is sent. A table value takes its
// width from the register's tables; a byte tail is `madeTail` when the sending operation made its bytes itself.
std::optional<QByteArray> encodeRequest(const CommandLayout &layout, int32_t password, const PropertyStore &props,
                                        const DeviceTables &tables, const QByteArray &madeTail = {});
// True when the command's request ends in bytes (a TLV, a code, a block, graphics).
bool endsInBytes(const CommandLayout &layout);
// The answer data after the error byte, from the properties the handler left.
QByteArray encodeAnswer(const CommandLayout &layout, const PropertyStore &props);

// Takes a raw request body apart into the properties: the password into the property the layout names,
// then each field. Returns 0, the length error for a body of the wrong size, or the parameter error for
// a field that holds no valid value.
int32_t decodeRequest(const CommandLayout &layout, const QByteArray &body, PropertyStore &props, const DeviceTables &tables);

// The property a command's password is carried in.
ZelfaProperty passwordProperty(PasswordKind kind);

} // namespace CommandLayouts
