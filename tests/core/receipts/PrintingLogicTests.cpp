/*
 * Checks the pure text helpers of the printer test screens and two driver-facing routines. Memo
 * lines are sent one by one, with a stop request and driver errors handled. Print modes are set in
 * a fixed order. The driver is a TZelfa built over RecordingControl, which logs each property put
 * and method call so the tests can compare the exact order of steps.
 */
#include "core/receipts/PrintModes.h"
#include "core/receipts/PrintTextLogic.h"

#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "tests/support/RecordingControl.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(PrintingLogic, CodePageTablesCoverEveryCode)
{
    const QStringList ansi = CodePageLines();
    // The ANSI table has 16 rows. Each is a 5-character "0xNN " prefix followed by 16 characters;
    // the last row starts at 0xF0 and ends with 0xFF at index 20.
    ASSERT_EQ(ansi.size(), 16);
    EXPECT_TRUE(ansi[0].startsWith(QStringLiteral("0x00 ")));
    EXPECT_EQ(ansi[0].size(), 5 + 16);
    EXPECT_EQ(ansi[0].at(5), QChar(0));
    EXPECT_EQ(ansi[15], QStringLiteral("0xF0 ") + QString(QChar(0xF0)) + ansi[15].mid(6));
    EXPECT_EQ(ansi[15].at(20), QChar(0xFF));

    const QStringList device = DeviceCodePageLines();
    // The device table has 32 rows of 8 numeric character references, covering codes 0 to 255
    // without sending raw bytes.
    ASSERT_EQ(device.size(), 32);
    EXPECT_EQ(device[0], QStringLiteral("0x00 &#0;&#1;&#2;&#3;&#4;&#5;&#6;&#7;"));
    EXPECT_EQ(device[31], QStringLiteral("0xF8 &#248;&#249;&#250;&#251;&#252;&#253;&#254;&#255;"));

    const QStringList armenian = ArmenianTextLines();
    // The Armenian table has 12 rows of 8 code points, 96 in all, from U+0530 to U+058F.
    ASSERT_EQ(armenian.size(), 12);
    EXPECT_EQ(armenian[0], QStringLiteral("0x0530: ") + QString::fromUtf16(u"\u0530\u0531\u0532\u0533\u0534\u0535\u0536\u0537"));
    EXPECT_TRUE(armenian[11].startsWith(QStringLiteral("0x0588: ")));
    EXPECT_EQ(armenian[11].back(), QChar(0x058F));
}

TEST(PrintingLogic, LockTestFigures)
{
    // From 10 cycles, 1 error and 2500 ms: 10 / 2.5 s = 4 commands per second, 1 / 10 = 10.00 %
    // errors, 2 whole seconds, and 2500 / 10 = 250 ms per command.
    const TLockTestFigures f = LockTestFigures(10, 1, 2500);
    EXPECT_EQ(f.cycles, QStringLiteral("10"));
    EXPECT_EQ(f.errors, QStringLiteral("1"));
    EXPECT_EQ(f.commandsPerSecond, QStringLiteral("4"));
    EXPECT_EQ(f.errorPercent, QLocale::system().toString(10.0, 'f', 2));
    EXPECT_EQ(f.seconds, QStringLiteral("2"));
    EXPECT_EQ(f.commandMs, QStringLiteral("250"));
    // Truncated, never rounded up.
    const TLockTestFigures g = LockTestFigures(3, 0, 999);
    EXPECT_EQ(g.commandsPerSecond, QStringLiteral("3"));
    EXPECT_EQ(g.seconds, QStringLiteral("0"));
    EXPECT_EQ(g.commandMs, QStringLiteral("333"));
    EXPECT_EQ(LockTestLine(3, 4711), QStringLiteral("3: Строка для печати(ID:4711)"));
    EXPECT_EQ(LockTestSeparator.size(), 31);
}

TEST(PrintingLogic, SpeedFontsAndBufferLines)
{
    EXPECT_EQ(PrintSpeedLine(7), QStringLiteral("Строка  7"));
    // 3 lines in 2000 ms gives 1.5 lines per second, formatted to three decimals in the system
    // locale.
    EXPECT_EQ(PrintSpeedText(3, 2000), QLocale::system().toString(1.5, 'f', 3));
    // A 576-wide line holds 40 characters for font 0 and 48 for font 12.
    EXPECT_EQ(FontTestLineWidth(576, 0), 40);
    EXPECT_EQ(FontTestLineWidth(576, 12), 48);
    // The sample repeats the digits 0 to 9 and is cut to the requested length: 110 gives eleven
    // full runs, 12 gives "012345678901".
    EXPECT_EQ(FontTestSample(110), QStringLiteral("0123456789").repeated(11));
    EXPECT_EQ(FontTestSample(12), QStringLiteral("012345678901"));
    EXPECT_EQ(FontTestTitle(2), QStringLiteral("Шрифт 2"));
    // The line number is zero-padded to three digits.
    EXPECT_EQ(PrintBufferReportLine(7, QStringLiteral("x")), QStringLiteral("007: x"));
}

class MemoPrinting : public ::testing::Test
{
protected:
    // The shared pointer keeps the recorder alive for the driver and lets the test read its log.
    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
    TZelfa driver{control};
};

TEST_F(MemoPrinting, PrintsLineByLineAndStopsOnResultOrRequest)
{
    int asked = 0;
    // Each line is one put of StringForPrinting followed by one PrintStringWithFont call. The
    // callback is asked after every line.
    PrintMemoLines(driver, {QStringLiteral("a"), QStringLiteral("b")}, [&] { ++asked; return true; });
    EXPECT_EQ(control->putsAndCalls(), (QStringList{QStringLiteral("put StringForPrinting=a"), QStringLiteral("call PrintStringWithFont"),
                                                    QStringLiteral("put StringForPrinting=b"), QStringLiteral("call PrintStringWithFont")}));
    EXPECT_EQ(asked, 2);

    control->clearLog();
    // A false answer after the first line stops printing, so only one put and one call are logged.
    PrintMemoLines(driver, {QStringLiteral("a"), QStringLiteral("b")}, [] { return false; });
    EXPECT_EQ(control->putsAndCalls().size(), 2);

    control->clearLog();
    // The second PrintStringWithFont returns the nonzero 80. That raises EAbort after two lines,
    // and "c" is never sent.
    control->scriptResults(QStringLiteral("PrintStringWithFont"), {0, 80});
    EXPECT_THROW(PrintMemoLines(driver, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, [] { return true; }), EAbort);
    EXPECT_EQ(control->putsAndCalls().size(), 4);

    control->clearLog();
    // An empty list touches the driver not at all.
    PrintMemoLines(driver, {}, [] { return true; });
    EXPECT_TRUE(control->putsAndCalls().isEmpty());
}

TEST_F(MemoPrinting, ModesMapOneToOneInTheGivenOrder)
{
    // Each mode sets exactly one driver property, in the order given in the list.
    applyPrintModes(driver, {{PrintMode::ReceiptRibbon, true}, {PrintMode::JournalRibbon, false}, {PrintMode::SlipDocument, true},
                             {PrintMode::CarryStrings, false}, {PrintMode::DelayedPrint, true}, {PrintMode::SlipCheck, false}});
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put UseReceiptRibbon=true"), QStringLiteral("put UseJournalRibbon=false"),
                           QStringLiteral("put UseSlipDocument=true"), QStringLiteral("put CarryStrings=false"),
                           QStringLiteral("put DelayedPrint=true"), QStringLiteral("put UseSlipCheck=false")}));
}

} // namespace
