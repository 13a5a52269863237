/*
 * Drives TDriver's helper methods against a RecordingControl and checks the exact sequence of
 * puts, gets and operation calls each helper issues, as well as its result. The recording control
 * logs each access as text such as "put Name=value" or "call Name". It returns values stored with
 * setValue and results scripted per operation with scriptResults; log() includes gets, while
 * putsAndCalls() leaves them out. The fixture hands one shared recording control to a TDriver.
 * AnsweringControl sits in front of a recording control for SendCommand, whose answer must appear
 * only once the exchange has run. Currency text and TDateTime time-of-day conversion are checked
 * here too.
 */
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "tests/support/RecordingControl.h"

#include <QElapsedTimer>
#include <QLocale>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives TransferBytes the register's answer once ExchangeBytes has run, as a real exchange does.
class AnsweringControl final : public IZelfa50
{
public:
    // Keeps the recording control shared with the test, which goes on reading its log, and the
    // answer text to place in TransferBytes.
    explicit AnsweringControl(std::shared_ptr<RecordingControl> recording, QString answer)
        : FRecording(std::move(recording)), FAnswer(std::move(answer)) {}

    DispId GetIDOfName(const QString &name) override { return FRecording->GetIDOfName(name); }
    QVariant GetProperty(DispId id) override { return FRecording->GetProperty(id); }
    void PutProperty(DispId id, const QVariant &value) override { FRecording->PutProperty(id, value); }
    // The recording control's result is taken before the answer is stored, so the exchange's
    // scripted result code is what the caller gets back.
    int32_t Invoke(DispId operation) override
    {
        const int32_t result = FRecording->Invoke(operation);
        // The id is looked up by name on each call, so it always matches whatever id the recording
        // control assigns to ExchangeBytes.
        if (operation == FRecording->GetIDOfName(QStringLiteral("ExchangeBytes")))
            FRecording->setValue(QStringLiteral("TransferBytes"), FAnswer);
        return result;
    }
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override
    {
        return FRecording->InvokeWithArgument(operation, argument);
    }

private:
    std::shared_ptr<RecordingControl> FRecording;
    QString FAnswer;
};

class DriverHelpers : public ::testing::Test
{
protected:
    // Shared ownership lets the test read the log through control while driver holds the same
    // object.
    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
    TDriver driver{control};

    // Each model-parameter read returns this value, whichever parameter number was put.
    void setModelParam(const QVariant &value) { control->setValue(QStringLiteral("ModelParamValue"), value); }
};

} // namespace

// Tables 18 and 19 are mapped through model parameters 72 and 73 and become the value read back
// (14 here). Other table numbers come back unchanged without touching the control.
TEST_F(DriverHelpers, CorrectTableNumberAsksOnlyForTheSymbolicTables)
{
    setModelParam(14);
    EXPECT_EQ(driver.CorrectTableNumber(18), 14);
    EXPECT_EQ(control->log(), QStringList({"put ModelParamNumber=72", "call ReadModelParamValue", "get ModelParamValue"}));
    control->clearLog();
    EXPECT_EQ(driver.CorrectTableNumber(19), 14);
    EXPECT_EQ(control->putsAndCalls(), QStringList({"put ModelParamNumber=73", "call ReadModelParamValue"}));
    control->clearLog();
    EXPECT_EQ(driver.CorrectTableNumber(5), 5);
    EXPECT_TRUE(control->log().isEmpty());
}

// A read puts the row number before resolving the table, so the correction's own traffic falls
// between RowNumber and TableNumber. A write puts the table number as given.
TEST_F(DriverHelpers, TableReadsSetRowFirstAndCorrectWhileWritesDoNeither)
{
    setModelParam(14);
    control->setValue(QStringLiteral("ValueOfFieldInteger"), 77);
    EXPECT_EQ(driver.ReadTableInt(18, 1, 2), 77);
    EXPECT_EQ(control->log(), QStringList({"put RowNumber=1", "put ModelParamNumber=72", "call ReadModelParamValue",
                                           "get ModelParamValue", "put TableNumber=14", "put FieldNumber=2",
                                           "call ReadTable", "get ValueOfFieldInteger"}));
    control->clearLog();
    driver.WriteTableInt(18, 1, 2, 5);
    EXPECT_EQ(control->log(), QStringList({"put TableNumber=18", "put RowNumber=1", "put FieldNumber=2",
                                           "put ValueOfFieldInteger=5", "call WriteTable"}));
    control->clearLog();
    // Table 17 is not one of the mapped tables, so this read asks for no model parameter.
    control->setValue(QStringLiteral("ValueOfFieldString"), QStringLiteral("ИНН ОФД"));
    EXPECT_EQ(driver.ReadTableStr(17, 1, 12), QStringLiteral("ИНН ОФД"));
    EXPECT_EQ(control->log(), QStringList({"put RowNumber=1", "put TableNumber=17", "put FieldNumber=12",
                                           "call ReadTable", "get ValueOfFieldString"}));
}

// The two scripted 3s serve one ReadTable call each. ReadTableInt throws EAbort before fetching
// the field, while ReadTableDef swallows the same refusal and returns its default, -9.
TEST_F(DriverHelpers, RefusedReadsAbortExceptReadTableDef)
{
    control->scriptResults(QStringLiteral("ReadTable"), {3, 3});
    EXPECT_THROW(driver.ReadTableInt(1, 1, 1), EAbort);
    EXPECT_FALSE(control->log().contains("get ValueOfFieldInteger"));
    control->clearLog();
    EXPECT_EQ(driver.ReadTableDef(18, 2, 21, -9), -9);
    EXPECT_EQ(control->putsAndCalls(), QStringList({"put RowNumber=2", "put TableNumber=18", "put FieldNumber=21", "call ReadTable"}));
    // A non-zero WriteTable result aborts the write as well.
    control->scriptResults(QStringLiteral("WriteTable"), {93});
    EXPECT_THROW(driver.WriteTableInt(1, 1, 1, 1), EAbort);
}

// ReadIntParam converts the parameter's text, so "42" gives 42 and "4x" throws EConvertError. A
// refused ReadModelParamValue throws EAbort instead.
TEST_F(DriverHelpers, ModelParametersConvertOrRefuse)
{
    setModelParam(QStringLiteral("42"));
    EXPECT_EQ(driver.ReadIntParam(32), 42);
    setModelParam(QStringLiteral("4x"));
    EXPECT_THROW(driver.ReadIntParam(32), EConvertError);
    setModelParam(true);
    EXPECT_TRUE(driver.ReadBoolParam(71));
    setModelParam(false);
    EXPECT_FALSE(driver.ReadBoolParam(71));
    control->scriptResults(QStringLiteral("ReadModelParamValue"), {1});
    EXPECT_THROW(driver.ReadBoolParam(71), EAbort);
    // The earlier reads ended the log with that get, so its absence at the end shows the refused
    // read stopped before fetching the value.
    EXPECT_FALSE(control->log().endsWith("get ModelParamValue"));
}

// Each capability is read twice and must issue its parameter request both times, so none of these
// helpers may cache its answer.
TEST_F(DriverHelpers, CapabilitiesAskTheirParameterEveryTime)
{
    // Each case pairs a helper with the model parameter number it must put; GetCapEJournal and
    // CapEJournal share 34.
    const struct { std::function<void()> read; int parameter; } cases[] = {
        {[this] { driver.CapFN(); }, 71},        {[this] { driver.FSTableNumber(); }, 72},
        {[this] { driver.GetCapEJournal(); }, 34}, {[this] { driver.CapEJournal(); }, 34},
        {[this] { driver.MaxLineWidth(); }, 55},  {[this] { driver.CapSKNO(); }, 57},
        {[this] { driver.TaxCalcField(); }, 12},  {[this] { driver.CapJrnSensor(); }, 1},
        {[this] { driver.GetModelID(); }, 32},
    };
    setModelParam(1);
    for (const auto &c : cases) {
        control->clearLog();
        c.read();
        c.read();
        const QString put = QStringLiteral("put ModelParamNumber=%1").arg(c.parameter);
        // putsAndCalls drops the gets, so each read contributes exactly one put and one call.
        EXPECT_EQ(control->putsAndCalls(), QStringList({put, "call ReadModelParamValue", put, "call ReadModelParamValue"}));
    }
}

// Every model id from -1 to 64 is tried, so each id outside the listed ones, including those
// beyond 47, must report false.
TEST_F(DriverHelpers, ModelType2IsTheMaskOverIdentifiers16To47)
{
    const QList<int> type2 = {16, 19, 20, 21, 27, 28, 29, 30, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 45, 46};
    for (int model = -1; model <= 64; ++model) {
        setModelParam(model);
        EXPECT_EQ(driver.IsModelType2(), type2.contains(model)) << model;
    }
}

// A composite tag opens with FNBeginSTLVTag, adds each part through FNAddTag with that part's own
// TagType, and is sent under the same number. Within each part the number, type and value are put
// in that order.
TEST_F(DriverHelpers, CompositeTagIsBuiltInOrder)
{
    const TDateTime when(45000.5);
    driver.BeginSTLVTag(1270);
    driver.AddTagByte(1271, 200);
    driver.AddTagStr(1272, QStringLiteral("данные"));
    driver.AddTagUnixTime(1273, when);
    driver.AddTagVLN(1082, QStringLiteral("12345"));
    driver.SendSTLVTagOperation(1270);
    // The expected text is built from the same TDateTime, so the check does not depend on how day
    // numbers map to calendar dates.
    const QString stamp = when.toDateTime().toString(Qt::ISODateWithMs);
    EXPECT_EQ(control->putsAndCalls(),
              QStringList({"put TagNumber=1270", "call FNBeginSTLVTag",
                           "put TagNumber=1271", "put TagType=0", "put TagValueInt=200", "call FNAddTag",
                           "put TagNumber=1272", "put TagType=7", "put TagValueStr=данные", "call FNAddTag",
                           "put TagNumber=1273", "put TagType=6", "put TagValueDateTime=" + stamp, "call FNAddTag",
                           "put TagNumber=1082", "put TagType=3", "put TagValueVLN=12345", "call FNAddTag",
                           "put TagNumber=1270", "call FNSendSTLVTagOperation"}));
}

// The plain Send forms end in FNSendTag and the Operation forms in FNSendTagOperation. A refused
// FNAddTag throws EAbort.
TEST_F(DriverHelpers, SingleTagsGoToDocumentOrOperation)
{
    const TDateTime when(45000.25);
    driver.SendTagStr(1008, QStringLiteral("a@b"));
    driver.SendTagStrOperation(1191, QStringLiteral("x"));
    driver.SendTagUnixTime(1273, when);
    driver.SendTagUnixTimeOperation(1273, when);
    driver.SendSTLVTag(1270);
    // Filtering on "call " keeps one entry per send, in the order the sends were made.
    const QStringList calls = control->putsAndCalls().filter(QStringLiteral("call "));
    EXPECT_EQ(calls, QStringList({"call FNSendTag", "call FNSendTagOperation", "call FNSendTag",
                                  "call FNSendTagOperation", "call FNSendSTLVTag"}));
    EXPECT_EQ(control->putsAndCalls().mid(0, 4), QStringList({"put TagNumber=1008", "put TagType=7", "put TagValueStr=a@b", "call FNSendTag"}));
    control->scriptResults(QStringLiteral("FNAddTag"), {2});
    EXPECT_THROW(driver.AddTagStr(1, QString()), EAbort);
}

// Amounts are scaled integers with four decimals. With PointPosition set, AmountToStr rounds to
// two decimals and uses the default locale's separator with no grouping: 123456 is 12.3456 and
// shows 12,35, 50 becomes 0,01, and -10 becomes 0,00 with no minus. Without it the fraction is
// dropped, so -12.99 shows as -12.
TEST_F(DriverHelpers, AmountToStrFromTheScaledInteger)
{
    // The default locale is process-wide, so it is saved here and restored at the end for the
    // tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    control->setValue(QStringLiteral("PointPosition"), true);
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(123456)), QStringLiteral("12,35"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(123456789012345)), QStringLiteral("12345678901,23"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(-129900)), QStringLiteral("-12,99"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(-10)), QStringLiteral("0,00"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(50)), QStringLiteral("0,01"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(std::numeric_limits<int64_t>::min())),
              QStringLiteral("-922337203685477,58"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(50000)), QStringLiteral("5.00"));
    control->setValue(QStringLiteral("PointPosition"), false);
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(123456)), QStringLiteral("12"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(-129900)), QStringLiteral("-12"));
    EXPECT_EQ(driver.AmountToStr(Currency::fromScaled(123456789012345)), QStringLiteral("12345678901"));
    QLocale::setDefault(previous);
}

// An amount's text keeps the decimals asked for, dropping (not rounding) the rest; a minus only where a digit shows.
TEST(CurrencyText, KeepsTheDecimalsAskedForAndAMinusOnlyBeforeADigit)
{
    // A count above the four stored decimals stops at four (9 gives 12.3456), and a negative count
    // gives none (70000 with -1 gives 7). Both int64 extremes format without overflow.
    const struct
    {
        int64_t scaled;
        int decimals;
        const char *text;
    } cases[] = {
        {123456, 2, "12.34"},  {123456, 4, "12.3456"}, {123456, 0, "12"},     {123456, 9, "12.3456"},
        {-129900, 2, "-12.99"}, {-10, 2, "0.00"},       {-10, 4, "-0.0010"}, {50, 1, "0.0"},
        {0, 3, "0.000"},       {70000, -1, "7"},       {std::numeric_limits<int64_t>::min(), 4, "-922337203685477.5808"},
        {std::numeric_limits<int64_t>::max(), 2, "922337203685477.58"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Currency::fromScaled(c.scaled).toString(c.decimals), QLatin1String(c.text)) << c.scaled << " " << c.decimals;
}

// GetPrintStringWidth switches to the system administrator password around GetFontMetrics and then
// puts back the operator's password. The width is PrintWidth over CharWidth, truncated: 576/12 =
// 48 and 576/13 = 44. A CharWidth of 0 gives 40 instead of a division.
TEST_F(DriverHelpers, PrintStringWidthRestoresThePasswordAlsoOnAbort)
{
    control->setValue(QStringLiteral("Password"), 1);
    control->setValue(QStringLiteral("SysAdminPassword"), 30);
    control->setValue(QStringLiteral("PrintWidth"), 576);
    control->setValue(QStringLiteral("CharWidth"), 12);
    EXPECT_EQ(driver.GetPrintStringWidth(2), 48);
    EXPECT_EQ(control->putsAndCalls(), QStringList({"put Password=30", "put FontType=2", "call GetFontMetrics", "put Password=1"}));
    control->setValue(QStringLiteral("CharWidth"), 0);
    EXPECT_EQ(driver.GetPrintStringWidth(2), 40);
    control->setValue(QStringLiteral("CharWidth"), 13);
    EXPECT_EQ(driver.GetPrintStringWidth(2), 44);

    control->clearLog();
    control->scriptResults(QStringLiteral("GetFontMetrics"), {5});
    EXPECT_THROW(driver.GetPrintStringWidth(2), EAbort);
    // Even when GetFontMetrics is refused and EAbort escapes, the last put still restores password
    // 1.
    EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("put Password=1"));
    EXPECT_EQ(driver.get_Password(), 1);
}

// With PrintWidth 100 and CharWidth 10, a line holds 10 characters, Cyrillic ones included. The
// 13-character line therefore splits into "1234567890" and "ЖЖЖ", and the second CRLF ends an
// empty line with nothing after it.
TEST_F(DriverHelpers, PrintTextCutsLinesToTheFontWidth)
{
    control->setValue(QStringLiteral("PrintWidth"), 100);
    control->setValue(QStringLiteral("CharWidth"), 10);
    driver.PrintText(QStringLiteral("1234567890ЖЖЖ\r\n\r\n"), 3);
    EXPECT_EQ(control->putsAndCalls().filter(QStringLiteral("StringForPrinting")),
              QStringList({"put StringForPrinting=1234567890", "put StringForPrinting=ЖЖЖ", "put StringForPrinting="}));
    // The first four entries are the width lookup (two password puts around FontType and
    // GetFontMetrics). After them, each line is put, its FontType set and PrintStringWithFont
    // called.
    EXPECT_EQ(control->putsAndCalls().mid(4, 3), QStringList({"put StringForPrinting=1234567890", "put FontType=3", "call PrintStringWithFont"}));

    control->clearLog();
    // A lone CR and a lone LF each end a line too, giving three lines.
    driver.PrintText(QStringLiteral("a\rb\nc"), 3);
    EXPECT_EQ(control->putsAndCalls().filter(QStringLiteral("StringForPrinting")).size(), 3);

    control->clearLog();
    // Empty text still looks up the font width but prints nothing.
    driver.PrintText(QString(), 3);
    EXPECT_TRUE(control->putsAndCalls().contains("call GetFontMetrics"));
    EXPECT_FALSE(control->putsAndCalls().contains("call PrintStringWithFont"));
}

// Font 0 skips the width lookup and sends the whole text, line breaks included, to
// PrintStringWithWrap. A non-zero result aborts.
TEST_F(DriverHelpers, PrintTextInFontZeroLetsTheDriverWrap)
{
    driver.PrintText(QStringLiteral("строка 1\r\nстрока 2"), 0);
    EXPECT_EQ(control->putsAndCalls(), QStringList({"put StringForPrinting=строка 1\r\nстрока 2", "call PrintStringWithWrap"}));
    control->scriptResults(QStringLiteral("PrintStringWithWrap"), {80});
    EXPECT_THROW(driver.PrintText(QStringLiteral("x"), 0), EAbort);
}

// 5 / 12 truncates to no whole character per line, so each line is printed uncut.
TEST_F(DriverHelpers, PrintTextWithoutUsableWidthPrintsEachLineWhole)
{
    control->setValue(QStringLiteral("PrintWidth"), 5);
    control->setValue(QStringLiteral("CharWidth"), 12);
    driver.PrintText(QStringLiteral("a long line\nnext"), 1);
    EXPECT_EQ(control->putsAndCalls().filter(QStringLiteral("StringForPrinting")),
              QStringList({"put StringForPrinting=a long line", "put StringForPrinting=next"}));
}

// Results 80 and 75 are retried until 0, so three calls are made. FontType is put once for the
// width lookup and once before each attempt, four times in all.
TEST_F(DriverHelpers, PrintTextRetriesBusyFiveTimesThenAborts)
{
    control->setValue(QStringLiteral("PrintWidth"), 100);
    control->setValue(QStringLiteral("CharWidth"), 10);
    control->scriptResults(QStringLiteral("PrintStringWithFont"), {80, 75, 0});
    driver.PrintText(QStringLiteral("first"), 2);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call PrintStringWithFont")), 3);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("put FontType=2")), 4);

    control->clearLog();
    // Five busy answers in a row abort after at least 240 ms of waiting, before the second line is
    // put. The sixth scripted result is never used.
    control->scriptResults(QStringLiteral("PrintStringWithFont"), {80, 80, 80, 80, 80, 80});
    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(driver.PrintText(QStringLiteral("one\ntwo"), 2), EAbort);
    EXPECT_GE(timer.elapsed(), 240);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call PrintStringWithFont")), 5);
    EXPECT_FALSE(control->putsAndCalls().contains("put StringForPrinting=two"));

    control->clearLog();
    // A result such as 3 aborts at once, without a retry.
    control->scriptResults(QStringLiteral("PrintStringWithFont"), {0, 3});
    EXPECT_THROW(driver.PrintText(QStringLiteral("one\ntwo\nthree"), 2), EAbort);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call PrintStringWithFont")), 2);
}

// SendCommand turns on BinaryConversion, puts the command as spaced upper-case hex and calls
// ExchangeBytes. It returns the exchange result and, when given a buffer, decodes the answer into
// it even when the result is non-zero, as with 55 and 56. An empty command still makes the
// exchange.
TEST(DriverSendCommand, SendsHexAndReadsTheAnswerWhateverTheResult)
{
    auto recording = std::make_shared<RecordingControl>();
    TDriver driver(std::make_shared<AnsweringControl>(recording, QStringLiteral("FE 00 1a")));
    recording->scriptResults(QStringLiteral("ExchangeBytes"), {0, 55, 56});
    EXPECT_EQ(driver.SendCommand(QByteArray::fromHex("FE0400000000")), 0);
    EXPECT_EQ(recording->putsAndCalls(), QStringList({"put BinaryConversion=1", "put TransferBytes=FE 04 00 00 00 00", "call ExchangeBytes"}));
    QByteArray answer;
    EXPECT_EQ(driver.SendCommand(QByteArray::fromHex("10"), answer), 55);
    EXPECT_EQ(answer, QByteArray::fromHex("FE001A"));
    answer.clear();
    EXPECT_EQ(driver.SendCommand(QByteArray(), answer), 56);
    EXPECT_EQ(answer, QByteArray::fromHex("FE001A"));
}

// TDateTime stores days as a double, so a time alone is its milliseconds over 86,400,000 (12:00
// gives 0.5). Converting back yields that time on the day TDateTime counts as zero.
TEST(TDateTimeConversion, TimeOfDayIsTheDayFractionOnTheEpoch)
{
    for (const QTime &time : {QTime(0, 0), QTime(12, 0), QTime(18, 30, 5), QTime(23, 59, 59, 999)}) {
        const TDateTime converted = TDateTime::fromTime(time);
        EXPECT_DOUBLE_EQ(converted.value(), time.msecsSinceStartOfDay() / 86'400'000.0) << time.toString().toStdString();
        EXPECT_EQ(converted.toDateTime(), QDateTime(QDate(1899, 12, 30), time)) << time.toString().toStdString();
    }
}
