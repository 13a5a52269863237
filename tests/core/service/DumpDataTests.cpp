/*
 * Tests the memory-dump helpers. These are a table model that lays bytes out as rows of sixteen
 * hex cells behind a six-digit offset column, and a splitter into spaced hex text lines. They also
 * include saving a dump, reading a reference file and comparing the two, and the list of dumpable
 * devices. The small helpers read cell text and build counting byte runs, and every file failure
 * is expected to throw Exception.
 */
#include "core/service/DumpData.h"

#include "driver/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the display text of one cell through the model's own index.
QString cell(const TDumpTableModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

// Builds count consecutive byte values starting at first, so 16 bytes from 0xF0 end at 0xFF.
QByteArray bytes(int count, int first = 0)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data.append(char(first + i));
    return data;
}

} // namespace

TEST(DumpGrid, EmptyDumpShowsOneRowAtOffsetZeroWithEmptyCells)
{
    TDumpTableModel model;
    model.setDump({});
    // Even an empty dump gets one row. Column 0 is the offset and columns 1 to 16 hold the bytes.
    ASSERT_EQ(model.rowCount(), 1);
    ASSERT_EQ(model.columnCount(), 17);
    EXPECT_EQ(cell(model, 0, 0), QStringLiteral("000000"));
    for (int column = 1; column <= 16; ++column)
        EXPECT_TRUE(cell(model, 0, column).isEmpty()) << column;
}

TEST(DumpGrid, ShortLastRowLeavesTheCellsAfterItsLastByteEmpty)
{
    TDumpTableModel model;
    QByteArray dump = bytes(16, 0xF0);
    dump.append(char(0xAB));
    model.setDump(dump);
    // Seventeen bytes need two rows, and the second row starts at offset 0x10.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(cell(model, 0, 0), QStringLiteral("000000"));
    EXPECT_EQ(cell(model, 0, 1), QStringLiteral("F0"));
    EXPECT_EQ(cell(model, 0, 16), QStringLiteral("FF"));
    EXPECT_EQ(cell(model, 1, 0), QStringLiteral("000010"));
    EXPECT_EQ(cell(model, 1, 1), QStringLiteral("AB"));
    for (int column = 2; column <= 16; ++column)
        EXPECT_TRUE(cell(model, 1, column).isEmpty()) << column;
}

TEST(DumpGrid, HeaderNamesTheByteColumnsAndOffsetsGrowPastSixteenBits)
{
    TDumpTableModel model;
    // 0x10001 bytes fill 0x1000 full rows plus one more. The last row's offset, 0x10000, needs
    // more than four digits and still fits the six shown.
    model.setDump(QByteArray(0x10001, '\x5A'));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("00"));
    EXPECT_EQ(model.headerData(16, Qt::Horizontal).toString(), QStringLiteral("0F"));
    // The offset column has no header.
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal).toString().isEmpty());
    ASSERT_EQ(model.rowCount(), 0x1001);
    EXPECT_EQ(cell(model, 0x1000, 0), QStringLiteral("010000"));
    EXPECT_EQ(cell(model, 0x1000, 1), QStringLiteral("5A"));
}

TEST(DumpBlockLines, CutsTheBlockIntoSixteenByteLinesOfSpacedHex)
{
    const QStringList lines = DumpBlockLines(bytes(18, 0x0E));
    ASSERT_EQ(lines.size(), 2);
    // Every byte is followed by a space, even the last one on a line. Eighteen bytes give one full
    // line and one line of two.
    EXPECT_EQ(lines[0], QStringLiteral("0E 0F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D "));
    EXPECT_EQ(lines[1], QStringLiteral("1E 1F "));
    EXPECT_TRUE(DumpBlockLines({}).isEmpty());
}

TEST(DumpFiles, SavedBytesCompareEqualAndAnyDifferenceCompareDifferent)
{
    QTemporaryDir folder;
    // Forty counting bytes followed by three further values, one of them a zero byte.
    const QByteArray dump = bytes(40) + QByteArray("\x98\x00\xFF", 3);
    const QString saved = folder.filePath(QStringLiteral("dump.bin"));
    SaveDump(saved, dump);
    // The dump's length is passed as the most the reference may hold.
    EXPECT_TRUE(DumpMatchesReference(dump, ReadDumpReference(saved, dump.size())));

    struct Case
    {
        const char *name;
        QByteArray reference;
    };
    // A file one byte short and a file with one changed byte must both fail the comparison.
    const Case cases[] = {
        {"one byte shorter", dump.left(dump.size() - 1)},
        {"one byte changed", QByteArray(dump).replace(5, 1, "\x06")},
    };
    for (const Case &c : cases) {
        const QString name = folder.filePath(QString::fromLatin1(c.name));
        SaveDump(name, c.reference);
        EXPECT_FALSE(DumpMatchesReference(dump, ReadDumpReference(name, dump.size()))) << c.name;
    }
    // A longer file cannot be the dump's reference: it is refused before it is read.
    const QString longer = folder.filePath(QStringLiteral("longer.bin"));
    SaveDump(longer, dump + QByteArray(1, '\0'));
    EXPECT_THROW(ReadDumpReference(longer, dump.size()), Exception);
}

TEST(DumpFiles, FileErrorsRaiseInsteadOfComparingOrSavingNothing)
{
    QTemporaryDir folder;
    // A missing file and a path through folders that do not exist both throw instead of giving an
    // empty result.
    EXPECT_THROW(ReadDumpReference(folder.filePath(QStringLiteral("missing.bin")), 1), Exception);
    EXPECT_THROW(SaveDump(folder.filePath(QStringLiteral("no/such/folder/dump.bin")), "x"), Exception);
}

TEST(DumpDevices, ListsTheTwelveMemoriesWithTheirCodes)
{
    const TCodedItems devices = DumpDevices();
    // Codes run from 0x00 first, through 0x0A at index 10, to 0x86 last. Each text starts with its
    // code as two hex digits and h.
    ASSERT_EQ(devices.size(), 12);
    EXPECT_EQ(devices.first().code, 0x00);
    EXPECT_EQ(devices.first().text, QStringLiteral("00h Стационарная проверка ФП"));
    EXPECT_EQ(devices.at(10).code, 0x0A);
    EXPECT_EQ(devices.last().code, 0x86);
    EXPECT_EQ(devices.last().text, QStringLiteral("86h Память программ КЯ"));
}
