#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// Documents nest a structure one or two levels deep; a stored document is outside input all the same, and
// nesting as deep as its length allows would overflow the stack. Deeper structures are read as plain values.
inline constexpr int MaxStructureDepth = 8;

// How the fiscal data format encodes a tag's value.
enum class TagFormat {
    Byte,      // an unsigned byte (flags, signs, rates)
    Integer,   // a little-endian unsigned integer (numbers, counters, bit masks)
    Money,     // VLN: an amount in kopecks
    Fvln,      // the decimal point position, then the little-endian digits' value
    UnixTime,  // seconds since 1970, the register's wall-clock time taken as UTC
    Text,      // code page 866
    Structure, // STLV: tags nested in the value
    Bytes      // a byte string, and every tag this table does not know
};

TagFormat tagFormat(uint16_t tag);
// One value as the document text shows it; a structure's own value shows as its bytes.
QString tagValueText(uint16_t tag, const QByteArray &value);
// Throws EUnprintableText for the first text tag in the TLV, those nested in structures included, that holds
// a character the register cannot print; the position is the character's within that tag's text.
void checkPrintableTags(QByteArrayView tlv);
// Tags read back from the store are whole entries, as every release's calls kept them; throws EStoredRecordError
// naming the field otherwise. Their text is not checked here: earlier releases took control characters in tags, and
// such tags are refused where they would go into a document (unprintableTag).
void checkStoredTags(QByteArrayView tlv, const char *field);
// The first text tag in the TLV, those nested in structures included, that holds a character the register cannot
// print: "тег N: " and what checkPrintable says of it. Nothing when every text prints.
std::optional<QString> unprintableTag(QByteArrayView tlv);
