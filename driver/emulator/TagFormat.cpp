/*
 * Decides how each tag's value is read. A lookup built once combines the register's described
 * tags, converted from their type codes, with explicit lists of other tags; any tag not in it is
 * plain bytes. tagValueText renders a value by its tag's format, falling back to hex whenever the
 * length does not fit. The printability checks walk TLV data, descending into structure tags up to
 * MaxStructureDepth: one throws on the first unprintable text, the other returns it as a message.
 * checkStoredTags verifies that stored TLV data parses to its last byte.
 */
#include "driver/emulator/TagFormat.h"

#include "driver/emulator/PrintableText.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/emulator/TagDescriptions.h"
#include "driver/emulator/Tlv.h"
#include "driver/HexConversion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>

namespace {

// A type code of the register's numbering (as TagDescription gives it) as the format it encodes.
TagFormat formatOfType(int type)
{
    // Codes 4 and 11 both map to Fvln. Code 9 and any unlisted code map to Bytes.
    switch (type) {
    case 0: return TagFormat::Byte;
    case 1:
    case 2:
    case 5: return TagFormat::Integer;
    case 3: return TagFormat::Money;
    case 4:
    case 11: return TagFormat::Fvln;
    case 6: return TagFormat::UnixTime;
    case 7: return TagFormat::Text;
    case 8: return TagFormat::Structure;
    default: return TagFormat::Bytes;
    }
}

const QHash<uint16_t, TagFormat> &formats()
{
    // The local static is built once on first use, and that initialisation is thread-safe in C++.
    // The explicit lists run after the described tags, so QHash::insert lets a listed format
    // replace a described one.
    static const QHash<uint16_t, TagFormat> table = [] {
        QHash<uint16_t, TagFormat> t;
        // The tags the register describes (the pages' tags and their members), by the type it gives them.
        forEachDescribedTag([&t](uint16_t tag, int type) { t.insert(tag, formatOfType(type)); });
        // The others it knows, most of them written by the register itself.
        const auto set = [&t](TagFormat format, std::initializer_list<uint16_t> tags) {
            for (const uint16_t tag : tags)
                t.insert(tag, format);
        };
        set(TagFormat::Byte, {1001, 1002, 1054, 1055, 1056, 1062, 1101, 1108, 1109, 1110, 1126, 1193, 1199, 1207, 1209,
                              1212, 1214, 1221, 2102, 2106, 2109, 2110});
        set(TagFormat::Integer, {1038, 1040, 1042, 1077, 1097, 1205, 1290, 1293, 1294});
        set(TagFormat::Money, {1031, 1043, 1079, 1081, 1102, 1103, 1104, 1105, 1106, 1107, 1115, 1116, 1119, 1120,
                               1200, 1215, 1216, 1217, 1229});
        set(TagFormat::UnixTime, {1012, 1098});
        set(TagFormat::Text, {1009, 1013, 1017, 1018, 1021, 1036, 1037, 1041, 1046, 1048, 1060, 1187, 1197, 1203,
                              1230, 1231});
        set(TagFormat::Structure, {1059, 1174, 1291});
        return t;
    }();
    return table;
}

QString moneyText(uint64_t kopecks)
{
    // Renders kopecks as a decimal amount: 12345 gives "123.45", and 5 gives "0.05".
    return QStringLiteral("%1.%2").arg(kopecks / 100).arg(kopecks % 100, 2, 10, QLatin1Char('0'));
}

QString fvlnText(const QByteArray &value)
{
    // The first byte is the number of decimal places, and the rest is the number. The caller
    // guarantees at least two bytes. Decimals 2 and number 12345 give "123.45". Decimals 3 and
    // number 5 pad "5" to "0005", giving "0.005".
    const int decimals = static_cast<uint8_t>(value.at(0));
    QString digits = QString::number(Tlv::number(value.mid(1)));
    if (decimals == 0)
        return digits;
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
    return digits.left(digits.size() - decimals) + QLatin1Char('.') + digits.right(decimals);
}

void checkPrintableTagsAt(QByteArrayView tlv, int depth)
{
    // Text found at any depth up to MaxStructureDepth is checked, and checkPrintable throws on the
    // first failure. Structures nested deeper are not inspected.
    Tlv::forEachEntry(tlv, [depth](uint16_t tag, QByteArrayView value) {
        if (tagFormat(tag) == TagFormat::Text)
            checkPrintable(Tlv::decodeText(value.toByteArray()));
        else if (tagFormat(tag) == TagFormat::Structure && depth < MaxStructureDepth)
            checkPrintableTagsAt(value, depth + 1);
    });
}

} // namespace

TagFormat tagFormat(uint16_t tag)
{
    // A tag not in the lookup is Bytes, so its value is shown as hex.
    return formats().value(tag, TagFormat::Bytes);
}

QString tagValueText(uint16_t tag, const QByteArray &value)
{
    // A value whose length does not fit its format is shown as the bytes it holds, never misread.
    switch (tagFormat(tag)) {
    case TagFormat::Byte:
        // Byte needs exactly one byte. Integer and Money need one to eight bytes, which fits the
        // uint64 number.
        return value.size() == 1 ? QString::number(static_cast<uint8_t>(value.at(0))) : BytesToHex(value);
    case TagFormat::Integer:
        return !value.isEmpty() && value.size() <= 8 ? QString::number(Tlv::number(value)) : BytesToHex(value);
    case TagFormat::Money:
        return !value.isEmpty() && value.size() <= 8 ? moneyText(Tlv::number(value)) : BytesToHex(value);
    case TagFormat::Fvln:
        // FVLN needs one decimals byte plus one to eight number bytes, with at most 19 decimals.
        return value.size() >= 2 && value.size() <= 9 && static_cast<uint8_t>(value.at(0)) <= 19 ? fvlnText(value)
                                                                                                   : BytesToHex(value);
    case TagFormat::UnixTime:
        if (value.size() != 4)
            return BytesToHex(value);
        // Exactly four bytes are read as seconds since the epoch and shown in UTC.
        return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(Tlv::number(value)), Qt::UTC)
            .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case TagFormat::Text:
        return Tlv::decodeText(value);
    case TagFormat::Structure:
    case TagFormat::Bytes:
        break;
    }
    return BytesToHex(value);
}

void checkPrintableTags(QByteArrayView tlv)
{
    checkPrintableTagsAt(tlv, 0);
}

void checkStoredTags(QByteArrayView tlv, const char *field)
{
    // forEachEntry returns how many bytes its entries consumed. Fewer than the field's size means
    // the last entry is cut short. A ten-byte field whose entries end at byte 7 is reported as 7
    // of 10.
    const qsizetype whole = Tlv::forEachEntry(tlv, [](uint16_t, QByteArrayView) {});
    if (whole != tlv.size())
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "теги поля «%1» обрываются на байте %2 из %3")
                                     .arg(QString::fromUtf8(field))
                                     .arg(whole)
                                     .arg(tlv.size()));
}

namespace {

std::optional<QString> unprintableTagAt(QByteArrayView tlv, int depth)
{
    std::optional<QString> found;
    Tlv::forEachEntry(tlv, [&](uint16_t tag, QByteArrayView value) {
        // Once a text fails, the remaining entries are skipped, so the first failure in walk order
        // is the one reported.
        if (found)
            return;
        if (tagFormat(tag) == TagFormat::Text) {
            try {
                checkPrintable(Tlv::decodeText(value.toByteArray()));
            } catch (const EUnprintableText &e) {
                // The message names the tag, then the checker's reason.
                found = QCoreApplication::translate("Emulator", "тег %1: %2").arg(tag).arg(e.message());
            }
        } else if (tagFormat(tag) == TagFormat::Structure && depth < MaxStructureDepth) {
            // A nested structure that holds only printable text returns nullopt, so the walk goes
            // on to the next entry.
            found = unprintableTagAt(value, depth + 1);
        }
    });
    return found;
}

} // namespace

std::optional<QString> unprintableTag(QByteArrayView tlv)
{
    return unprintableTagAt(tlv, 0);
}
