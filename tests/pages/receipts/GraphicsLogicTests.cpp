/*
 * Checks the raster and barcode helpers of the receipt graphics pages one function at a time.
 * GetLineData packs picture rows into bytes, MonochromeImage and MonochromeImage2 turn colour
 * pictures into one-bit ones, GetBlockData groups rows, and the loaders send those rows to a
 * TDriver. The Loaders fixture gives each driver test a RecordingControl whose log lists every
 * property put and method call as text; the tests script results and values on it beforehand and
 * compare the log against exact sequences. The question hook of TLoaderHooks answers from a queued
 * list, so retry and skip paths run without a dialog. The last test reads real files from a
 * temporary folder through LoadPictureFile.
 */
#include "core/receipts/FontPageLogic.h"
#include "pages/receipts/BarcodePrinting.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "pages/receipts/RasterImage.h"
#include "pages/receipts/RasterLoaders.h"

#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "tests/support/RecordingControl.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opening with WriteOnly truncates an existing file. A failed ASSERT here returns only from this
// helper, so the calling case goes on with whatever the file holds, though the failure is still
// recorded.
void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A white picture with the given pixels black.
QImage picture(int width, int height, const QList<QPoint> &black = {})
{
    // RGB32 lets setPixel take a plain qRgb, and qRgb(0, 0, 0) is the exact black that
    // OnlyColourZeroIsBlack tells apart from a near-black.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const QPoint &point : black)
        image.setPixel(point, qRgb(0, 0, 0));
    return image;
}

QByteArray bytes(std::initializer_list<int> values)
{
    // Each int is cut to a char, so values 0x80 to 0xFF keep their bit pattern and compare equal
    // to the bytes GetLineData returns.
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

TEST(RasterRows, PackColumnsIntoBitsFromTheLeastSignificant)
{
    // One case per row: the picture's width and black columns, the wide and trim flags passed to
    // GetLineData, the expected row length and the bytes the row must start with.
    struct Case
    {
        int width;
        QList<QPoint> black;
        bool wide;
        bool trim;
        int size;
        QByteArray prefix;
    };
    // Untrimmed rows are 40 bytes, or 64 when wide, whatever the width. Trimmed rows take
    // ceil(width / 8) bytes, so 10 dots give 2 and 100 give 13, but a wide trimmed 600-dot row
    // stops at 64 rather than 75. Bits fill from bit 0: column 7 is 0x80 of byte 0 and column 9 is
    // 0x02 of byte 1.
    const Case cases[] = {
        {10, {{0, 0}}, false, false, 40, bytes({0x01, 0x00})},
        {10, {{7, 0}, {9, 0}}, false, false, 40, bytes({0x80, 0x02})},
        {10, {{0, 0}, {8, 0}}, false, true, 2, bytes({0x01, 0x01})},
        {10, {{1, 0}}, true, false, 64, bytes({0x02})},
        {100, {{99, 0}}, false, true, 13, bytes({0x00})},
        {600, {{0, 0}}, true, true, 64, bytes({0x01})},
    };
    for (const Case &c : cases) {
        const QByteArray row = GetLineData(picture(c.width, 1, c.black), 0, c.wide, c.trim);
        // The width is streamed with each failure so the failing case can be told apart.
        EXPECT_EQ(row.size(), c.size) << c.width;
        EXPECT_TRUE(row.startsWith(c.prefix)) << c.width << " " << row.toHex().constData();
    }
    // Column 99 of a 100-dot picture is bit 3 of byte 12; bytes 13..39 stay empty.
    const QByteArray full = GetLineData(picture(100, 1, {{99, 0}}), 0, false, false);
    EXPECT_EQ(uchar(full[12]), 0x08);
    EXPECT_EQ(full.mid(13), QByteArray(27, '\0'));
}

TEST(RasterRows, OnlyColourZeroIsBlack)
{
    QImage image = picture(2, 1);
    // qRgb(1, 0, 0) is off black by one in red only, yet column 0 stays white, so the packed byte
    // holds just column 1's bit, 0x02.
    image.setPixel(0, 0, qRgb(1, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 0));
    EXPECT_EQ(uchar(GetLineData(image, 0, false, true)[0]), 0x02);
}

TEST(Monochrome, MeanThresholdTurnsPixelsDarkerThanTheMeanBlack)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 10, 10));
    image.setPixel(1, 0, qRgb(200, 200, 200));
    image.setPixel(2, 0, qRgb(250, 250, 250));
    // steps keeps the last value passed to the progress callback; for this 3-pixel picture that
    // value is 3.
    int steps = 0;
    MonochromeImage(image, [&](int step) { steps = step; });
    EXPECT_EQ(image.format(), QImage::Format_Mono);
    // The mean grey level is (10 + 200 + 250) / 3, about 153, so only column 0 falls below it and
    // the trimmed row is 0x01.
    EXPECT_EQ(GetLineData(image, 0, false, true), bytes({0x01}));
    EXPECT_EQ(steps, 3);

    // A pixel equal to the mean turns white: a plain grey picture ends all white.
    QImage grey(4, 2, QImage::Format_RGB32);
    grey.fill(qRgb(60, 60, 60));
    MonochromeImage(grey);
    EXPECT_EQ(GetLineData(grey, 0, false, true), bytes({0x00}));
}

TEST(Monochrome, NeighbourRuleKeepsTheFirstEdgesAndWhitensTheLast)
{
    // 4x4, all dark grey but one interior pixel black: the black one is darker than its neighbours.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(40, 40, 40));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    // The corner is black as well, so bit 0 of row 0 shows that the first row keeps its colour.
    image.setPixel(0, 0, qRgb(0, 0, 0));
    MonochromeImage2(image);
    EXPECT_EQ(image.format(), QImage::Format_Mono);
    // Row 0 keeps its colours until marked: (0,0) black, the dark greys black too.
    EXPECT_EQ(GetLineData(image, 0, false, true), bytes({0x0F}));
    // Row 1: column 0 kept (dark grey, black), (1,1) black by the rule, (2,1) grey equal to its
    // neighbours' mean → white, column 3 is the last → white.
    EXPECT_EQ(GetLineData(image, 1, false, true), bytes({0x03}));
    // The last row ends white except its untouched first column.
    EXPECT_EQ(GetLineData(image, 3, false, true), bytes({0x01}));
}

TEST(RasterBlocks, CoverRowsUpToTheLastAndMarkIt)
{
    const QImage image = picture(16, 5, {{0, 0}, {1, 4}});
    struct Case
    {
        int first, maxRows;
        bool isLast;
        int rowCount;
        QByteArray data;
    };
    const Case cases[] = {
        {1, 2, false, 2, bytes({0x01, 0x00, 0x00, 0x00})},
        {4, 3, true, 2, bytes({0x00, 0x00, 0x02, 0x00})},
        {5, 1, true, 1, bytes({0x02, 0x00})},
        {1, 0, false, 0, {}},
    };
    for (const Case &c : cases) {
        const TBlockData block = GetBlockData(image, false, c.first, c.maxRows);
        EXPECT_EQ(block.isLast, c.isLast) << c.first;
        EXPECT_EQ(block.rowCount, c.rowCount) << c.first;
        EXPECT_EQ(block.data, c.data) << c.first;
    }
}

// Shared by the driver tests: control records everything the driver puts and calls, and driver
// sends through control.
class Loaders : public ::testing::Test
{
protected:
    // Counts log entries equal to entry in full, so "put LineNumber=1" is not also counted for
    // "put LineNumber=10".
    int count(const QString &entry) const { return static_cast<int>(control->log().count(entry)); }
    // The question callback appends each question to questions and answers with the next queued
    // value, or false once the queue is empty. The lambda is mutable so takeFirst works on its own
    // captured copy of answers. The other two hooks are left empty.
    TLoaderHooks answering(QList<bool> answers)
    {
        return {[this, answers](const QString &question) mutable {
                    questions.append(question);
                    return answers.isEmpty() ? false : answers.takeFirst();
                },
                {}, {}};
    }

    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
    // Declared after control because its initializer reads control, and members are initialized in
    // declaration order.
    TDriver driver{control};
    QStringList questions;
};

TEST_F(Loaders, LineLoaderStopsAt200RowsAndRetriesOnYes)
{
    LoadImageLines(driver, picture(8, 300), false, answering({}));
    EXPECT_EQ(count(QStringLiteral("call LoadLineData")), 200);
    EXPECT_TRUE(control->log().contains(QStringLiteral("put LineNumber=200")));
    EXPECT_FALSE(control->log().contains(QStringLiteral("put LineNumber=201")));

    control->clearLog();
    control->scriptResults(QStringLiteral("LoadLineData"), {5});
    control->setValue(QStringLiteral("ResultCode"), 5);
    control->setValue(QStringLiteral("ResultCodeDescription"), QStringLiteral("Сбой"));
    LoadImageLines(driver, picture(8, 2), false, answering({true}));
    EXPECT_EQ(count(QStringLiteral("call LoadLineData")), 3);
    EXPECT_EQ(count(QStringLiteral("put LineNumber=1")), 2);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("Error 5: Сбой\n\rContinue?"));

    control->clearLog();
    control->scriptResults(QStringLiteral("LoadLineData"), {5});
    LoadImageLines(driver, picture(8, 2), false, answering({false}));
    EXPECT_EQ(count(QStringLiteral("call LoadLineData")), 1);
}

TEST_F(Loaders, ExtendedLoaderLoadsEveryRowFromTheFirstLine)
{
    // ModelParamValue false is the block capability's answer, so rows go one per LoadLineDataEx
    // call.
    control->setValue(QStringLiteral("ModelParamValue"), false);
    LoadImageExtended(driver, picture(8, 300), 5, answering({}));
    EXPECT_EQ(count(QStringLiteral("call LoadLineDataEx")), 300);
    EXPECT_TRUE(control->log().contains(QStringLiteral("put LineNumber=304")));
}

TEST_F(Loaders, BlockLoaderSendsRowsPerCommandAndSkipsAFailedBlockOnYes)
{
    // CapLoadBlockGraphics, MaxCmdLength 130 (three rows a command), FirstDrawLine 1.
    control->scriptValues(QStringLiteral("ModelParamValue"), {true, QStringLiteral("130"), QStringLiteral("1")});
    control->scriptResults(QStringLiteral("LoadLineDataEx"), {5});
    LoadImageExtended(driver, picture(8, 7, {{0, 3}}), 1, answering({true}));
    QStringList lineNumbers;
    for (const QString &entry : control->putsAndCalls())
        if (entry.startsWith(QStringLiteral("put LineNumber")))
            lineNumbers.append(entry);
    EXPECT_EQ(lineNumbers, (QStringList{QStringLiteral("put LineNumber=1"), QStringLiteral("put LineNumber=4"),
                                        QStringLiteral("put LineNumber=7")}));
    EXPECT_EQ(count(QStringLiteral("call LoadLineDataEx")), 3);
    EXPECT_EQ(questions.size(), 1);

    control->clearLog();
    // With the model parameter at 40, LoadBlockGraphics throws before any row is sent.
    control->scriptValues(QStringLiteral("ModelParamValue"), {QStringLiteral("40")});
    EXPECT_THROW(LoadBlockGraphics(driver, picture(8, 3), answering({})), Exception);
    EXPECT_EQ(count(QStringLiteral("call LoadLineDataEx")), 0);
}

TEST_F(Loaders, OneCommandLoaderSendsAllRows)
{
    // Three untrimmed 40-byte rows go in one LineData. Rows 0 and 1 give 80 zero bytes, and row 2
    // starts with 0x01 for its black column 0, then 39 zeros.
    LoadImageAtOnce(driver, picture(8, 3, {{0, 2}}), 7);
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put LineNumber=7"),
                           QStringLiteral("put LineData=") + BytesToLineData(QByteArray(80, '\0') + bytes({0x01}) + QByteArray(39, '\0')),
                           QStringLiteral("call WideLoadLineData")}));
}

TEST_F(Loaders, Loader512SendsTrimmedBlocksAndResendsAFailedOne)
{
    control->setValue(QStringLiteral("ModelParamValue"), QStringLiteral("255")); // (255 - 12) / 13 = 18 rows
    // The first LoadGraphics512 succeeds and the second returns 5.
    control->scriptResults(QStringLiteral("LoadGraphics512"), {0, 5});
    LoadImage512(driver, picture(100, 30), 3, true, answering({true}));
    QStringList blockPuts;
    for (const QString &entry : control->putsAndCalls())
        if (entry.startsWith(QStringLiteral("put FirstLineNumber")) || entry.startsWith(QStringLiteral("put LineNumber"))
            || entry.startsWith(QStringLiteral("put LineLength")) || entry.startsWith(QStringLiteral("put GraphBufferType")))
            blockPuts.append(entry);
    const QStringList first{QStringLiteral("put FirstLineNumber=3"), QStringLiteral("put LineLength=13"),
                            QStringLiteral("put LineNumber=18"), QStringLiteral("put GraphBufferType=1")};
    const QStringList second{QStringLiteral("put FirstLineNumber=21"), QStringLiteral("put LineLength=13"),
                             QStringLiteral("put LineNumber=12"), QStringLiteral("put GraphBufferType=1")};
    EXPECT_EQ(blockPuts, first + second + second);
    EXPECT_EQ(count(QStringLiteral("call LoadGraphics512")), 3);
}

TEST_F(Loaders, BlackLineLongerThanTheLineWidthIsRefusedBeforeAnyData)
{
    control->setValue(QStringLiteral("ModelParamValue"), QStringLiteral("0"));
    // 576 dots make 576 / 8 = 72 bytes a line, so 73 is refused and no LineData reaches the log.
    control->setValue(QStringLiteral("PrintWidth"), 576);
    EXPECT_THROW(PrintBlackLine(driver, 20, 73), Exception);
    EXPECT_FALSE(control->log().join('\n').contains(QStringLiteral("LineData")));

    control->clearLog();
    PrintBlackLine(driver, 20, 72);
    EXPECT_EQ(control->putsAndCalls().mid(3), (QStringList{QStringLiteral("call GetFontMetrics"),
                                                           QStringLiteral("put LineData=") + BytesToLineData(QByteArray(72, char(0xFF))),
                                                           QStringLiteral("put LineNumber=20"), QStringLiteral("call PrintLine")}));
}

// Reuses the Loaders fixture under its own name.
class BarcodeSteps : public Loaders
{
};

TEST_F(BarcodeSteps, FileDataGoesInNumberedBlocksOf64Bytes)
{
    // 130 bytes split into blocks of 64, 64 and 2, numbered from 0. Each block is sent as spaced
    // hex with a trailing space.
    LoadBarcodeBlocks(driver, QByteArray(130, 'A'));
    const QString hex64 = QStringLiteral("41 ").repeated(64);
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put BlockType=0"), QStringLiteral("put BlockNumber=0"), QStringLiteral("put BlockDataHex=") + hex64,
                           QStringLiteral("call LoadBlockData"), QStringLiteral("put BlockType=0"), QStringLiteral("put BlockNumber=1"),
                           QStringLiteral("put BlockDataHex=") + hex64, QStringLiteral("call LoadBlockData"),
                           QStringLiteral("put BlockType=0"), QStringLiteral("put BlockNumber=2"),
                           QStringLiteral("put BlockDataHex=41 41 "), QStringLiteral("call LoadBlockData")}));

    control->clearLog();
    // The second LoadBlockData returns 7, which throws EAbort and leaves the third block unsent.
    control->scriptResults(QStringLiteral("LoadBlockData"), {0, 7});
    EXPECT_THROW(LoadBarcodeBlocks(driver, QByteArray(130, 'A')), EAbort);
    EXPECT_EQ(count(QStringLiteral("call LoadBlockData")), 2);
}

TEST_F(BarcodeSteps, ParametersAndSamplesAreWrittenInOrder)
{
    T2DBarcodeParams params;
    params.barcodeType = 131;
    params.startBlock = 2;
    params.alignment = 1;
    params.delayedPrint = true;
    // Fields left at their defaults are written too, each as a put in this fixed order, with no
    // call at the end.
    Set2DBarcodeParams(driver, params);
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put BarcodeType=131"), QStringLiteral("put BarcodeStartBlockNumber=2"),
                           QStringLiteral("put BarcodeParameter1=0"), QStringLiteral("put BarcodeParameter2=0"),
                           QStringLiteral("put BarcodeParameter3=6"), QStringLiteral("put BarcodeParameter4=0"),
                           QStringLiteral("put BarcodeParameter5=2"), QStringLiteral("put BarcodeAlignment=1"),
                           QStringLiteral("put DelayedPrint=true")}));

    control->clearLog();
    // Default PDF417 parameters: the data goes as hex before the parameters, then one
    // LoadAndPrint2DBarcode call.
    PrintPDF417(driver, QByteArray("\x01\xFF", 2), TPDF417Params{});
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put BarcodeType=0"), QStringLiteral("put BlockDataHex=01 FF "),
                           QStringLiteral("put BarcodeParameter1=0"), QStringLiteral("put BarcodeParameter2=0"),
                           QStringLiteral("put BarcodeParameter3=3"), QStringLiteral("put BarcodeParameter4=3"),
                           QStringLiteral("put BarcodeParameter5=0"), QStringLiteral("put BarcodeAlignment=0"),
                           QStringLiteral("call LoadAndPrint2DBarcode")}));

    control->clearLog();
    // A cut first feeds 10 lines on the receipt ribbon alone, then cuts.
    CutPaper(driver);
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put UseJournalRibbon=false"), QStringLiteral("put UseReceiptRibbon=true"),
                           QStringLiteral("put UseSlipDocument=false"), QStringLiteral("put StringQuantity=10"),
                           QStringLiteral("call FeedDocument"), QStringLiteral("put CutType=true"), QStringLiteral("call CutCheck")}));

    EXPECT_EQ(SampleBarcodes().size(), 17);
    // Types 3 and 4 share captions, and type 5 has none.
    EXPECT_EQ(TwoDBarcodeParameterCaptions(4), TwoDBarcodeParameterCaptions(3));
    EXPECT_TRUE(TwoDBarcodeParameterCaptions(5).isEmpty());
    EXPECT_EQ(TwoDBarcodeTypes().last().code, 131);
}

TEST_F(BarcodeSteps, FontMemoLinesPadTheNameAndStopAtARefusedFont)
{
    // The name follows one leading space and is padded to 24 characters, so the colon sits in the
    // same column for every name.
    EXPECT_EQ(FontMemoLine(QStringLiteral("Ширина"), QStringLiteral("576")),
              QStringLiteral(" Ширина                  : 576"));
    control->setValue(QStringLiteral("FontCount"), 3);
    control->setValue(QStringLiteral("PrintWidth"), 576);
    control->setValue(QStringLiteral("CharWidth"), 12);
    // With FontCount 3 and GetFontMetrics answering 0, 0, 0 then 8, the list stops before a third
    // font.
    control->scriptResults(QStringLiteral("GetFontMetrics"), {0, 0, 0, 8});
    const QStringList lines = AllFontsLines(driver);
    // The count, then two fonts of six lines: a separator, the number, three metrics and characters per line.
    EXPECT_EQ(lines.size(), 2 + 2 * 6);
    // Characters per line is PrintWidth / CharWidth = 576 / 12 = 48.
    EXPECT_EQ(lines.last(), FontMemoLine(QStringLiteral("Символов в строке"), QStringLiteral("48")));
    // Bits 0, 2 and 18 give 1 + 4 + 0x40000 = 0x40005.
    EXPECT_EQ(BitsValue({0, 2, 18}), 0x40005);
    // The file name is joined onto the given folder with ".." left unresolved.
    EXPECT_EQ(GetSmallFontFileName(QStringLiteral("/opt/tavrix")), QStringLiteral("/opt/tavrix/../Fonts/font_9.spf"));
}

} // namespace

// The picture loader reads a picture file of up to 16 MiB; anything else is refused with one message naming the
// file (and the limit, for a larger file).
TEST(PictureFiles, OnlyAPictureWithinTheLimitIsRead)
{
    // 16 MiB is 16777216 bytes, the figure the refusal of the huge file must quote.
    constexpr qint64 Limit = 16 * 1024 * 1024;
    QTemporaryDir folder;
    const QImage image = picture(8, 4);
    // A valid 8x4 PNG is made once in memory and written by the first case.
    QByteArray png;
    {
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    // Produces single-byte code page text, which is not a picture.
    QStringEncoder to1251("windows-1251");
    // Each case names its file, creates it at the given path and says whether LoadPictureFile
    // should read it.
    const struct {
        const char *name;
        std::function<void(const QString &)> make;
        bool read;
    } cases[] = {
        {"picture", [&](const QString &path) { writeFileBytes(path, png); }, true},
        {"garbage", [](const QString &path) { writeFileBytes(path, QByteArray(300, '\xC7')); }, false},
        {"empty", [](const QString &path) { writeFileBytes(path, {}); }, false},
        {"huge",
         [&](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // resize sets the length one byte over the limit without writing any content.
             ASSERT_TRUE(file.resize(Limit + 1));
         },
         false},
        {"folder", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }, false},
        {"NUL", [](const QString &path) { writeFileBytes(path, QByteArray(64, '\0')); }, false},
        {"code page 1251", [&](const QString &path) { writeFileBytes(path, to1251.encode(QStringLiteral("Картинка"))); }, false},
    };
    for (const auto &c : cases) {
        // Each case gets its own path in the temporary folder, named after the case.
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        c.make(path);
        // A case that reads must not throw and must give the 8x4 size. A case that throws must be
        // one meant to fail, and its message must name the path.
        try {
            EXPECT_EQ(LoadPictureFile(path).size(), image.size()) << c.name;
            EXPECT_TRUE(c.read) << c.name;
        } catch (const Exception &e) {
            EXPECT_FALSE(c.read) << c.name << ": " << e.what();
            EXPECT_TRUE(e.message().contains(path)) << c.name << ": " << e.what();
            if (QLatin1String(c.name) == QLatin1String("huge")) {
                EXPECT_TRUE(e.message().contains(QString::number(Limit))) << e.what();
            }
        }
    }
}
