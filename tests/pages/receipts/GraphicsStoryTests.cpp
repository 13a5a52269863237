/*
 * Drives the graphics, barcode, font and bit-field pages through their named controls on an
 * emulated register. Each test checks what comes out: the tape as text entries, the prompts'
 * errors and questions, table fields and result codes. GraphicsStory writes its input files into a
 * temporary folder, and scripts set on the emulated device make chosen operations fail.
 * RecordedGraphics instead checks the exact order of puts and calls the driver logs.
 */
#include "pages/receipts/fmu2DBarcode.h"
#include "pages/receipts/fmuFont.h"
#include "pages/receipts/fmuMinimizeEF.h"
#include "pages/receipts/fmuPDF417.h"
#include "pages/receipts/fmuPrintBarcode.h"
#include "pages/receipts/fmuPrintBarcodePrinter.h"
#include "pages/receipts/fmuPrintCheckAttributeParams.h"
#include "pages/receipts/fmuPrintImage.h"
#include "pages/receipts/fmuPrintImage2.h"
#include "pages/receipts/fmuPrintLine.h"

#include "driver/emulator/ResultCodes.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Graphics and barcode pages on an emulated register whose tape is read back.
class GraphicsStory : public DriverPageTest
{
protected:
    GraphicsStory()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT works only in functions returning
    // void. The path is returned even when opening failed.
    QString writeFile(const QString &name, const QByteArray &data)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // Removed with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

// The same pages on a recording control: every put and call in order.
class RecordedGraphics : public DriverPageTest
{
};

} // namespace

TEST_F(GraphicsStory, PictureIsConvertedLoadedAndDrawn)
{
    QImage image(24, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    // One dark pixel per row, on a diagonal that wraps at column 24, so each of the 30 rows has
    // data.
    for (int y = 0; y < 30; ++y)
        image.setPixel(y % 24, y, qRgb(20, 20, 20));
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(image.save(path, "BMP"));

    TfmPrintImage page;
    page.OpenPicture(path);
    // Opening the picture sets the line range to its height, 1 to 30.
    EXPECT_EQ(Named<QSpinBox>(page, "seFirstLineNumber").value(), 1);
    EXPECT_EQ(Named<QSpinBox>(page, "seLastLineNumber").value(), 30);
    Click(page, "btnMonochrome1");
    EXPECT_EQ(page.Picture().format(), QImage::Format_Mono);
    Click(page, "btnLoadImage");
    Click(page, "btnDrawEx");
    Named<QSpinBox>(page, "seVertScale").setValue(2);
    Click(page, "btnDrawScale");
    // Each draw adds one tape entry, and the scaled one shows the vertical scale of 2 as 2x1.
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("<графика: линии 1-30, загружено 30>"),
                                   QStringLiteral("<графика: линии 1-30, загружено 30, масштаб 2x1>")}));
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join('\n').toStdString();

    // A file that is not a picture makes OpenPicture throw.
    EXPECT_THROW(page.OpenPicture(writeFile(QStringLiteral("broken.bmp"), "not a picture")), Exception);
}

TEST_F(GraphicsStory, FailedLoadAsksWhetherToGoOn)
{
    QImage image(8, 3, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString path = folder.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(image.save(path, "PNG"));
    // The queued no makes the load stop at its first failure.
    prompts.answerQuestion(false);
    TfmPrintImage page;
    page.OpenPicture(path);
    Driver();
    // Only LoadLineData is scripted to fail, with InvalidParameters, whose number the question
    // shows as 51.
    device->scriptResults(ZelfaOperation::LoadLineData, {ResultCodes::InvalidParameters});
    Click(page, "btnLoadImage");
    const QStringList questions = prompts.questions();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Error 51: "))) << questions[0].toStdString();
    // No line of 1 to 3 is loaded, since the first one failed and the answer stopped the load.
    EXPECT_EQ(device->model().graphics.loadedLines(1, 3), 0);
}

TEST_F(GraphicsStory, LinePagePrintsHexAndBlackLines)
{
    TfmPrintLine page;
    Named<QLineEdit>(page, "edtLineDataHex").setText(QStringLiteral("FF 00 "));
    Named<QSpinBox>(page, "seLineNumber").setValue(3);
    Click(page, "btnPrintLine");
    Named<QSpinBox>(page, "seBlackLineLength").setValue(4);
    Click(page, "btnPrintBlackLine");
    // 1000 bytes are refused with an error prompt and nothing printed, so the tape holds two
    // entries.
    Named<QSpinBox>(page, "seBlackLineLength").setValue(1000);
    Click(page, "btnPrintBlackLine");
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("<графика: линия 3 x 2 байт: FF 00>"),
                                   QStringLiteral("<графика: линия 20 x 4 байт: FF FF FF FF>")}));
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Неверная длина линии")});
}

// The register's line width and the page's check count the same bytes: 72 fit, 73 do not.
TEST_F(GraphicsStory, BlackLineFitsTheWidthTheRegisterReports)
{
    TfmPrintLine page;
    Named<QSpinBox>(page, "seLineNumber").setValue(1);
    Named<QSpinBox>(page, "seBlackLineLength").setValue(72);
    Click(page, "btnPrintBlackLine");
    Named<QSpinBox>(page, "seBlackLineLength").setValue(73);
    Click(page, "btnPrintBlackLine");
    // Only the 72-byte line reaches the tape.
    ASSERT_EQ(tape().size(), 1);
    EXPECT_TRUE(tape()[0].contains(QStringLiteral(" x 72 байт: "))) << tape()[0].toStdString();
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Неверная длина линии")});
}

TEST_F(GraphicsStory, BarcodePagesPrintTheCodeBeforeTheCut)
{
    TfmPrintBarcode barcode;
    barcode.Initialize();
    Named<QLineEdit>(barcode, "edtBarcode").setText(QStringLiteral("4600000000003"));
    // The cut box starts ticked, so this first print is followed by a feed of 10 and a partial
    // cut. The QR code printed as graphics after unticking the box gets neither.
    Click(barcode, "btnPrintBarcodeLine");
    Named<QComboBox>(barcode, "cbBarcodeType").setCurrentIndex(3);
    Named<QCheckBox>(barcode, "chbCutPaper").setChecked(false);
    Click(barcode, "btnPrintBarcodeGraph");
    Click(barcode, "btnPrintBarcodeLine"); // a QR code exists only as graphics

    EXPECT_EQ(tape(), (QStringList{QStringLiteral("<штрих-код: Code128A 4600000000003>"), QStringLiteral("<подача 10>"),
                                   QStringLiteral("<неполная отрезка>"), QStringLiteral("<штрих-код: QR Code 4600000000003>")}));

    TfmPrintBarcodePrinter printer;
    printer.Initialize();
    Named<QCheckBox>(printer, "chbPrintMaxWidth").setChecked(false);
    Driver();
    // The first two PrintBarcodeUsingPrinter calls succeed and the third fails.
    device->scriptResults(ZelfaOperation::PrintBarcodeUsingPrinter, {0, 0, ResultCodes::InvalidParameters});
    const qsizetype before = tape().size();
    Click(printer, "btnPrintAllBarcodes");
    const QStringList printed = tape().mid(before);
    // Two samples of a separator, a caption and a code; the third stops the sheet, without a cut.
    ASSERT_EQ(printed.size(), 8);
    // Entries run separator, caption, code for each sample. Indices 1 and 2 are the first caption
    // and code, 5 is the second code, and 6 and 7 are the third sample's separator and caption,
    // printed before its code fails.
    EXPECT_EQ(printed[1], QStringLiteral("[1] UPC-A: "));
    EXPECT_EQ(printed[2], QStringLiteral("<штрих-код: тип 0: 123456789012>"));
    EXPECT_EQ(printed[5], QStringLiteral("<штрих-код: тип 1: 123456789012>"));
    EXPECT_FALSE(printed.contains(QStringLiteral("<неполная отрезка>")));
}

TEST_F(GraphicsStory, TwoDimensionalCodesFromFileAndString)
{
    Tfm2DBarcode page;
    page.OpenDataFile(writeFile(QStringLiteral("data.bin"), QByteArray(130, 'Z')));
    EXPECT_EQ(Named<QLineEdit>(page, "edtFileStatus").text(), QStringLiteral("Файл открыт, длина 130 байт"));
    Named<QSpinBox>(page, "seStartBlockNumber").setValue(3);
    // Loading the 130 bytes from start block 3 puts the data length in seBarcodeDataLength and
    // sets the start block back to 0.
    Click(page, "btnLoadData");
    EXPECT_EQ(Named<QSpinBox>(page, "seBarcodeDataLength").value(), 130);
    EXPECT_EQ(Named<QSpinBox>(page, "seStartBlockNumber").value(), 0);
    Click(page, "btnPrintFromFile");
    Named<QComboBox>(page, "cbBarcodeType").setCurrentIndex(4);
    EXPECT_EQ(Named<QLabel>(page, "lblParameter1").text(), QStringLiteral("Версия, 0=авто:"));
    Named<QLineEdit>(page, "edtBarcode").setText(QStringLiteral("https://example.org"));
    Click(page, "btnPrintFromString");

    TfmPDF417 pdf;
    pdf.OpenDataFile(writeFile(QStringLiteral("pdf.bin"), QByteArray("PDF")));
    Click(pdf, "btnPrint");

    // The tape shows at most the first 32 bytes of the data, and the string code is the 19 bytes
    // of the URL. Only the PDF417 page's print feeds and cuts.
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("<штрих-код: PDF417, 130 байт: ") + QStringLiteral("Z").repeated(32) + QStringLiteral(">"),
                                   QStringLiteral("<штрих-код: ЕГАИС, 19 байт: https://example.org>"),
                                   QStringLiteral("<штрих-код: PDF417, 3 байт: PDF>"), QStringLiteral("<подача 10>"),
                                   QStringLiteral("<неполная отрезка>")}));
}

// 497 bytes fit the largest PDF417 symbol at error-correction level 7, not at level 8.
TEST_F(GraphicsStory, PDF417DataBeyondTheLargestSymbolAtItsLevelIsRefused)
{
    TfmPDF417 pdf;
    pdf.OpenDataFile(writeFile(QStringLiteral("pdf.bin"), QByteArray(497, 'Q')));
    Named<QSpinBox>(pdf, "seErrorCorrectionLevel").setValue(8);
    Click(pdf, "btnPrint");
    // At level 8 the register answers InvalidParameters and prints nothing.
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::InvalidParameters);
    EXPECT_TRUE(tape().isEmpty());
    Named<QSpinBox>(pdf, "seErrorCorrectionLevel").setValue(7);
    Click(pdf, "btnPrint");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(tape().value(0), QStringLiteral("<штрих-код: PDF417, 497 байт: ") + QStringLiteral("Q").repeated(32) + QStringLiteral(">"));
}

TEST_F(GraphicsStory, BitPagesReadModifyAndWriteTheirField)
{
    TfmPrintCheckAttributeParams attributes;
    // Table 17, row 1, field 12 holds 5, bits 0 and 2, which the read shows as ticks in boxes 0
    // and 2.
    Driver().WriteTableInt(17, 1, 12, 5);
    Click(attributes, "btnRead");
    EXPECT_EQ(Named<QLineEdit>(attributes, "edtValue").text(), QStringLiteral("5"));
    EXPECT_TRUE(Named<QCheckBox>(attributes, "chbBit0").isChecked());
    EXPECT_FALSE(Named<QCheckBox>(attributes, "chbBit1").isChecked());
    EXPECT_TRUE(Named<QCheckBox>(attributes, "chbBit2").isChecked());
    Named<QCheckBox>(attributes, "chbBit1").click();
    // Ticking box 1 adds 2, so the field text shows 7 at once.
    EXPECT_EQ(Named<QLineEdit>(attributes, "edtValue").text(), QStringLiteral("7"));
    EXPECT_EQ(Driver().ReadTableInt(17, 1, 12), 5); // nothing is written before "Записать"
    Click(attributes, "btnWrite");
    EXPECT_EQ(Driver().ReadTableInt(17, 1, 12), 7);

    TfmMinimizeEF minimize;
    Driver().WriteTableInt(17, 1, 28, 0x3C1); // bits 6 to 9 have no box
    Click(minimize, "btnRead");
    // 0x3C1 is 961: bits 0, 6, 7, 8 and 9.
    EXPECT_EQ(Named<QLineEdit>(minimize, "edtValue").text(), QStringLiteral("961"));
    Click(minimize, "btnWrite");
    // Writing back from the boxes drops bits 6 to 9, leaving 1.
    EXPECT_EQ(Driver().ReadTableInt(17, 1, 28), 1);
}

TEST_F(GraphicsStory, FontPageShowsMetricsAndLoadsTheUserFont)
{
    TfmFont page;
    // Reads the memo afresh on each call, since each click replaces or extends its text.
    const auto memo = [&page] { return Named<QPlainTextEdit>(page, "Memo").toPlainText(); };
    Named<QSpinBox>(page, "seFontType").setValue(2);
    Click(page, "btnGetFontMetrics");
    EXPECT_TRUE(memo().contains(QStringLiteral(" Ширина символа в точках : 24"))) << memo().toStdString();
    Click(page, "btnAllFonts");
    EXPECT_TRUE(memo().contains(QStringLiteral(" Номер шрифта            : 7")));

    // A file that does not exist leaves an error text in the memo rather than throwing.
    page.LoadFontFile(folder.filePath(QStringLiteral("missing.spf")));
    EXPECT_EQ(memo(), QStringLiteral("Ошибка загрузки шрифта"));
    page.LoadFontFile(writeFile(QStringLiteral("font_9.spf"), QByteArray("123456789")));
    EXPECT_EQ(memo(), QStringLiteral("Шрифт загружен"));
    Click(page, "btnReadFontHash");
    EXPECT_EQ(memo(), QStringLiteral("CB F4 39 26")); // CRC-32 of "123456789"
    Click(page, "btnResetFont");
    Click(page, "btnReadFontHash");
    // After the reset the hash reads as zeros.
    EXPECT_EQ(memo(), QStringLiteral("00 00 00 00"));

    const qsizetype before = tape().size();
    Named<QSpinBox>(page, "seFontType").setValue(1);
    Click(page, "btnPrintFont");
    // The heading, the 16 lines of the font's table as the register prints it, then the feed.
    const QStringList printed = tape().mid(before);
    ASSERT_EQ(printed.size(), 18) << printed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printed.first(), QStringLiteral("[1] Шрифт 1"));
    // The 0x00 row shows 16 spaces. Row 0x80 is the ninth table line, 0x80 / 16 = 8 rows after
    // 0x00, so with the heading it is entry 9.
    EXPECT_EQ(printed[1], QStringLiteral("[1] 0x00 ") + QString(16, QLatin1Char(' ')));
    EXPECT_EQ(printed[9], QStringLiteral("[1] 0x80 АБВГДЕЖЗИЙКЛМНОП"));
    EXPECT_EQ(printed.last(), QStringLiteral("<подача 15>"));
    EXPECT_EQ(Driver().get_ResultCode(), 0);
}

TEST_F(RecordedGraphics, ExtendedPrintWritesTheTickedModesInTheDriversOrderBeforeTheLines)
{
    TfmPrintImage2 page;
    Named<QCheckBox>(page, "chbJournalRibbon").setChecked(false);
    Named<QCheckBox>(page, "chbSlipCheck").setChecked(true);
    Named<QSpinBox>(page, "seLastLineNumber").setValue(40);
    // The driver is created before the log is cleared, so only the click's puts and calls remain.
    Driver();
    control->clearLog();
    Click(page, "btnDrawEx");
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{"put UseReceiptRibbon=true", "put UseJournalRibbon=false", "put UseSlipDocument=true",
                           "put DelayedPrint=false", "put UseSlipCheck=true", "put FirstLineNumber=1",
                           "put LastLineNumber=40", "call DrawEx"}));
    // Each box's tooltip names the driver property it sets.
    EXPECT_EQ(Named<QCheckBox>(page, "chbSlipCheck").toolTip(), QStringLiteral("UseSlipCheck"));
}
