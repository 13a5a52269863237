#include "driver/emulator/CodePage866.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace CodePage866 {

namespace {

constexpr int ByteCount = 256;
constexpr uint8_t Blank = 0x20;
constexpr uint8_t Delete = 0x7F;

// The characters Unicode marks ignorable by default: Qt's converter leaves them out of the bytes instead
// of putting its substitute byte in their place.
constexpr std::pair<char32_t, char32_t> InvisibleRanges[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool isInvisible(char32_t c)
{
    return std::any_of(std::begin(InvisibleRanges), std::end(InvisibleRanges),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

constexpr int NoByte = -1;

struct Tables
{
    std::array<char16_t, ByteCount> characterOf{};
    // Character to byte in pages of 256 characters by the character's high byte; page 0 holds no byte.
    std::array<uint16_t, 256> pageOf{};
    std::vector<std::array<int16_t, 256>> bytePages;
    char substitute = '?';

    Tables() { bytePages.emplace_back().fill(NoByte); }

    void add(char16_t c, uint8_t byte)
    {
        uint16_t &page = pageOf[c >> 8];
        if (page == 0) {
            page = static_cast<uint16_t>(bytePages.size());
            bytePages.emplace_back().fill(NoByte);
        }
        bytePages[page][c & 0xFF] = byte;
    }

    // The byte of a character of the code page; NoByte for any other.
    int find(char16_t c) const { return bytePages[pageOf[c >> 8]][c & 0xFF]; }

    bool prints(char16_t c) const
    {
        const int byte = find(c);
        return byte >= Blank && byte != Delete;
    }
};

const Tables &tables()
{
    static const Tables built = [] {
        QStringDecoder decoder("IBM866");
        QStringEncoder encoder("IBM866");
        QByteArray everyByte(ByteCount, Qt::Uninitialized);
        for (int byte = 0; byte < ByteCount; ++byte)
            everyByte[byte] = static_cast<char>(byte);
        const QString decoded = decoder.isValid() ? decoder.decode(everyByte) : QString();
        if (!encoder.isValid() || decoded.size() != ByteCount)
            throw Exception(QCoreApplication::translate("Emulator", "Нет кодировки IBM866"));
        Tables tables;
        for (int byte = 0; byte < ByteCount; ++byte) {
            tables.characterOf[byte] = decoded.at(byte).unicode();
            tables.add(decoded.at(byte).unicode(), static_cast<uint8_t>(byte));
        }
        // What the converter puts for a character it has no byte for.
        const QByteArray outside = encoder.encode(QStringView(u"\u4E00"));
        if (!outside.isEmpty())
            tables.substitute = outside.front();
        return tables;
    }();
    return built;
}

} // namespace

QByteArray encode(QStringView text)
{
    const Tables &code = tables();
    const qsizetype size = text.size();
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (const int byte = code.find(c); byte >= 0) {
            *out++ = static_cast<char>(byte);
            continue;
        }
        char32_t character = c;
        if (QChar::isHighSurrogate(c)) {
            // The converter keeps a high surrogate at the end for a pair that never comes.
            if (i + 1 == size)
                break;
            if (QChar::isLowSurrogate(text[i + 1].unicode()))
                character = QChar::surrogateToUcs4(c, text[++i].unicode());
        }
        if (!isInvisible(character))
            *out++ = code.substitute;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    const Tables &code = tables();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(code.characterOf[static_cast<uint8_t>(byte)]);
    return text;
}

qsizetype firstUnprintable(QStringView text)
{
    const Tables &code = tables();
    // A surrogate has no byte: a character beyond the basic plane stops the search at its first half.
    const auto *found = std::find_if_not(text.begin(), text.end(), [&code](QChar c) { return code.prints(c.unicode()); });
    return found == text.end() ? -1 : found - text.begin();
}

} // namespace CodePage866
