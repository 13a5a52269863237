/*
 * Checks the order of driver puts and calls that TRegistrationRun makes when it registers,
 * re-registers or handles a new FN, and when it reads the result back, measures the receipt width
 * and prints a report. Each test calls useLayout, which builds a fresh ModelAnsweringControl,
 * TZelfa driver and run, so the log starts empty and the model parameters decide the table layout.
 * runTrace folds the raw log into one line per table write, so the expected lists can name table,
 * field and value together. Busy retries and print pauses go through counting callbacks instead of
 * real waits, so no test sleeps.
 */
#include "core/wizard/RegistrationRun.h"

#include "core/wizard/untRegParams.h"
#include "driver/Exceptions.h"
#include "tests/support/ErrorText.h"
#include "tests/support/RecordingControl.h"

#include <QHash>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace wizard;
using ::testing::ElementsAre;

namespace {

// A recording control that answers ModelParamValue by the model parameter asked for, as a register does,
// so that the layout flag and the mapped table numbers can differ within one run.
class ModelAnsweringControl final : public IZelfa50
{
public:
    // Looks up the dispatch ids of the two model-parameter properties once, through the recording.
    // GetProperty and PutProperty then recognise them by comparing ids.
    explicit ModelAnsweringControl(QHash<int, QVariant> modelParams) : FModelParams(std::move(modelParams))
    {
        FParamNumberId = recording.GetIDOfName(QStringLiteral("ModelParamNumber"));
        FParamValueId = recording.GetIDOfName(QStringLiteral("ModelParamValue"));
    }

    DispId GetIDOfName(const QString &name) override { return recording.GetIDOfName(name); }
    QVariant GetProperty(DispId id) override
    {
        // The recording is still asked, so the read appears in its log. For ModelParamValue the
        // recorded value is then replaced by the hash entry for the last number put. A number
        // missing from the hash yields an invalid QVariant.
        const QVariant value = recording.GetProperty(id);
        return id == FParamValueId ? FModelParams.value(FParamNumber) : value;
    }
    void PutProperty(DispId id, const QVariant &value) override
    {
        // The number is remembered before it is forwarded, so the next ModelParamValue read
        // answers for it, and the put is still logged.
        if (id == FParamNumberId)
            FParamNumber = value.toInt();
        recording.PutProperty(id, value);
    }
    int32_t Invoke(DispId operation) override { return recording.Invoke(operation); }
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override
    {
        return recording.InvokeWithArgument(operation, argument);
    }

    // Public, so tests can script results, set values and read the log through it directly.
    RecordingControl recording;

private:
    QHash<int, QVariant> FModelParams;
    DispId FParamNumberId{};
    DispId FParamValueId{};
    // 0 until ModelParamNumber is first put.
    int FParamNumber = 0;
};

// Model parameters: 28 the table layout, 72/73/75 the logical tables 18/19/24, 35 the cutter.
const QHash<int, QVariant> NewLayout = {{28, true}, {72, 18}, {73, 19}, {75, 24}, {35, true}};
// Differs from NewLayout in the layout flag, the first two table numbers and the cutter flag.
// Model parameter 75 maps to table 24 in both.
const QHash<int, QVariant> OldLayout = {{28, false}, {72, 14}, {73, 15}, {75, 24}, {35, false}};

// The puts and calls with every table write folded into "T<table>.<field>=<value>"; the model queries
// that only map table numbers and the field-type look-ups are left out.
QStringList runTrace(const QStringList &log)
{
    // The last table, field and value put are kept across entries, so each WriteTable line takes
    // whatever was set most recently. For example, puts of TableNumber=18, RowNumber=1,
    // FieldNumber=7 and ValueOfFieldString=Москва, followed by a WriteTable call, give
    // "T18.7=Москва".
    QString table, field, value;
    QStringList trace;
    // Other entries pass through unless they are in the skip list. A RowNumber put is skipped only
    // when it is exactly 1, so a write to another row would still show up in the trace.
    for (const QString &entry : log) {
        // section splits at the first '=' only, so a value that itself contains '=' stays whole in
        // argument. An entry with no '=' gets an empty argument.
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString argument = entry.section(QLatin1Char('='), 1);
        if (name == QLatin1String("put TableNumber"))
            table = argument;
        else if (name == QLatin1String("put FieldNumber"))
            field = argument;
        else if (name == QLatin1String("put ValueOfFieldString") || name == QLatin1String("put ValueOfFieldInteger"))
            value = argument;
        else if (entry == QLatin1String("call WriteTable"))
            trace << QStringLiteral("T%1.%2=%3").arg(table, field, value);
        else if (entry != QLatin1String("put RowNumber=1") && name != QLatin1String("put ModelParamNumber")
                 && entry != QLatin1String("call ReadModelParamValue") && entry != QLatin1String("call GetFieldStruct")
                 && entry != QLatin1String("call GetDeviceMetrics"))
            trace << entry;
    }
    return trace;
}

QStringList textFields(int table)
{
    // Must match, in order, the text fields that sampleParams sets.
    const char *values[] = {"ООО Ромашка", "Кассир Иванов", "Москва", "ОФД-Тест", "ofd.example.ru",
                            "7704211201", "www.nalog.gov.ru", "Магазин 5", "check@example.ru"};
    QStringList lines;
    for (int i = 0; i < 9; ++i)
        lines << QStringLiteral("T%1.%2=%3").arg(table).arg(7 + i).arg(QString::fromUtf8(values[i]));
    return lines;
}

// Without FirstTime or NewFN set, these parameters lead to a re-registration, with report type 2,
// as the second test shows.
TRegParams sampleParams()
{
    TRegParams p;
    p.User = QStringLiteral("ООО Ромашка");
    p.Cashier = QStringLiteral("Кассир Иванов");
    p.Address = QStringLiteral("Москва");
    p.OFDName = QStringLiteral("ОФД-Тест");
    p.OFDUrl = QStringLiteral("ofd.example.ru");
    p.OFDINN = QStringLiteral("7704211201");
    p.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
    p.PayPlace = QStringLiteral("Магазин 5");
    p.SenderEmail = QStringLiteral("check@example.ru");
    p.INN = QStringLiteral("7701234567");
    p.RNM = QStringLiteral("0000000001012345");
    // 0b11 is put as TaxType=3 and WorkMode 0b1 as WorkMode=1. In the first test,
    // AddWorkMode(wmAutomatic) turns the WorkMode put into 5.
    p.TaxSystem = 0b11;
    p.WorkMode = 0b1;
    // 0b100 is 4 and shows up as field 21 of the work-mode table (T13.21=4 or T14.21=4).
    p.WorkModeEx = 0b100;
    // 0b101 is 5 and reaches the device either as tag 1057 or as T14.16=5, depending on the
    // layout.
    p.Agent = 0b101;
    p.ReasonCode = 3;
    // 0x14 is 20 and is written as field 22 of the work-mode table on re-registration.
    p.ReasonCodesEx = 0x14;
    p.OFDServer = QStringLiteral("ofd.example");
    p.OFDPort = 21101;
    p.ServerKM = QStringLiteral("km.example");
    p.PortKM = 2000;
    p.AutomatNumber = QStringLiteral("A-7");
    return p;
}

// Used by the tests that leave WorkMode as sampleParams sets it. The first test expects WorkMode=5
// instead.
const QStringList RegistrationProperties = {
    QStringLiteral("put INN=7701234567"), QStringLiteral("put KKTRegistrationNumber=0000000001012345"),
    QStringLiteral("put TaxType=3"), QStringLiteral("put WorkMode=1")};

class RegistrationRunOrder : public ::testing::Test
{
protected:
    // Replacing control, driver and run on every call gives each pass of a layout loop an empty
    // log and no leftover scripts. They are built in dependency order: the driver on control, the
    // run on *driver.
    void useLayout(const QHash<int, QVariant> &params)
    {
        control = std::make_shared<ModelAnsweringControl>(params);
        // Every driver error text in these tests ends with this description, as in "Ошибка 126,
        // Описание".
        control->recording.setValue(QStringLiteral("ResultCodeDescription"), QStringLiteral("Описание"));
        driver = std::make_unique<TZelfa>(control);
        run = std::make_unique<TRegistrationRun>(
            *driver, BusyRetry{std::chrono::milliseconds(50), 1200, [this](std::chrono::milliseconds) { ++busyPauses; return true; }},
            [this](std::chrono::milliseconds pause) {
                printPauses << int(pause.count());
                return true;
            });
    }

    QStringList trace() const { return runTrace(control->recording.putsAndCalls()); }

    std::shared_ptr<ModelAnsweringControl> control;
    std::unique_ptr<TZelfa> driver;
    std::unique_ptr<TRegistrationRun> run;
    int busyPauses = 0;
    QList<int> printPauses;
};

} // namespace

// With FirstTime set, report type 0 is begun. The FFD goes to table 10, the text to table 18
// (mapped by parameter 72), the work modes to table 13, AutomatNumber to table 16, and the OFD and
// KM servers to table 19. CashierINN is then sent as tag 1203 of type 7, and a registration report
// is built only after WaitForPrinting.
TEST_F(RegistrationRunOrder, FirstRegistrationOnTheNewLayoutWithFFD12)
{
    useLayout(NewLayout);
    TRegParams p = sampleParams();
    p.FirstTime = true;
    p.FFD = 4;
    p.OFDEnabled = true;
    p.CashierINN = QStringLiteral("500100732259");
    p.AddWorkMode(wmAutomatic);
    run->RegisterKKT(p);
    const QStringList expected =
        QStringList{QStringLiteral("put Timeout=10000"), QStringLiteral("T10.32=1"), QStringLiteral("T10.29=4")}
        + textFields(18)
        + QStringList{QStringLiteral("T13.21=4"), QStringLiteral("T16.1=A-7"), QStringLiteral("T19.1=ofd.example"),
                      QStringLiteral("T19.2=21101"), QStringLiteral("T19.5=km.example"), QStringLiteral("T19.6=2000"),
                      QStringLiteral("put ReportTypeInt=0"), QStringLiteral("call FNBeginRegistrationReport"),
                      QStringLiteral("put TagNumber=1203"), QStringLiteral("put TagValueStr=500100732259"),
                      QStringLiteral("put TagType=7"), QStringLiteral("call FNSendTag"),
                      QStringLiteral("put INN=7701234567"), QStringLiteral("put KKTRegistrationNumber=0000000001012345"),
                      QStringLiteral("put TaxType=3"), QStringLiteral("put WorkMode=5"),
                      QStringLiteral("put RegistrationReasonCode=3"), QStringLiteral("call WaitForPrinting"),
                      QStringLiteral("call FNBuildRegistrationReport")};
    EXPECT_EQ(trace(), expected);
}

TEST_F(RegistrationRunOrder, ReregistrationWritesExtendedReasonsOnEitherLayout)
{
    // useLayout runs again on each pass, so the second layout is checked against a fresh log.
    for (const bool newLayout : {true, false}) {
        useLayout(newLayout ? NewLayout : OldLayout);
        TRegParams p = sampleParams();
        p.FFD = 4;
        run->RegisterKKT(p);
        // On the old layout the FFD value goes to T17.17, followed by a fixed 2 in T17.3. The new
        // layout writes a 1 to T10.32 before the FFD value in T10.29.
        const QStringList ffd = newLayout ? QStringList{QStringLiteral("T10.32=1"), QStringLiteral("T10.29=4")}
                                          : QStringList{QStringLiteral("T17.17=4"), QStringLiteral("T17.3=2")};
        const QStringList workModes = newLayout ? QStringList{QStringLiteral("T13.21=4")} : QStringList{QStringLiteral("T14.21=4")};
        // Only the KM server and port reach table 19 or 15 here. ReasonCodesEx is written to field
        // 22 after the report is begun, not before.
        const QStringList expected =
            QStringList{QStringLiteral("put Timeout=10000")} + ffd + textFields(newLayout ? 18 : 14) + workModes
            + QStringList{QStringLiteral("T%1.5=km.example").arg(newLayout ? 19 : 15), QStringLiteral("T%1.6=2000").arg(newLayout ? 19 : 15),
                          QStringLiteral("put ReportTypeInt=2"), QStringLiteral("call FNBeginRegistrationReport"),
                          QStringLiteral("T%1.22=20").arg(newLayout ? 13 : 14)}
            + RegistrationProperties
            + QStringList{QStringLiteral("put RegistrationReasonCode=3"), QStringLiteral("call WaitForPrinting"),
                          QStringLiteral("call FNBuildReregistrationReport")};
        EXPECT_EQ(trace(), expected) << (newLayout ? "new layout" : "old layout");
    }
}

TEST_F(RegistrationRunOrder, FNReplacementReportDependsOnTheLayout)
{
    for (const bool newLayout : {true, false}) {
        useLayout(newLayout ? NewLayout : OldLayout);
        TRegParams p = sampleParams();
        p.NewFN = true;
        p.FFD = 2;
        // With NewFN set, report type 1 is begun and RegistrationReasonCode is put as 1, although
        // sampleParams set ReasonCode to 3.
        run->RegisterKKT(p);
        const QStringList head =
            newLayout ? QStringList{QStringLiteral("put Timeout=10000"), QStringLiteral("T10.32=1"), QStringLiteral("T10.29=2")}
                            + textFields(18) + QStringList{QStringLiteral("T13.21=4")}
                      : QStringList{QStringLiteral("put Timeout=10000"), QStringLiteral("T17.17=2"), QStringLiteral("T17.3=2")}
                            + textFields(14) + QStringList{QStringLiteral("T14.16=5"), QStringLiteral("T14.21=4")};
        // On the new layout Agent goes out as tag 1057 after the report begins. On the old layout
        // it is written to T14.16 beforehand instead, and the report built is a registration
        // report.
        const QStringList agentTag = newLayout ? QStringList{QStringLiteral("put TagNumber=1057"), QStringLiteral("put TagValueInt=5"),
                                                             QStringLiteral("put TagType=0"), QStringLiteral("call FNSendTag")}
                                               : QStringList{};
        const QStringList expected =
            head + QStringList{QStringLiteral("put ReportTypeInt=1"), QStringLiteral("call FNBeginRegistrationReport")} + agentTag
            + RegistrationProperties
            + QStringList{QStringLiteral("put RegistrationReasonCode=1"), QStringLiteral("call WaitForPrinting"),
                          newLayout ? QStringLiteral("call FNBuildReregistrationReport") : QStringLiteral("call FNBuildRegistrationReport")};
        EXPECT_EQ(trace(), expected) << (newLayout ? "new layout" : "old layout");
    }
}

TEST_F(RegistrationRunOrder, BusyReportIsAskedAgainUntilItAnswers)
{
    useLayout(NewLayout);
    // Results are consumed one per call: three busy answers, then 0. That gives four build calls
    // with a pause after each busy one.
    control->recording.scriptResults(QStringLiteral("FNBuildRegistrationReport"), {80, 80, 75, 0});
    TRegParams p = sampleParams();
    p.FirstTime = true;
    EXPECT_NO_THROW(run->RegisterKKT(p));
    EXPECT_EQ(busyPauses, 3);
    EXPECT_EQ(trace().count(QStringLiteral("call FNBuildRegistrationReport")), 4);
    EXPECT_FALSE(trace().contains(QStringLiteral("call FNCancelDocument")));
}

// The document is cancelled only after FNBeginRegistrationReport has succeeded. The three blocks
// fail after the begin, at the tag, and before the begin.
TEST_F(RegistrationRunOrder, FailureCancelsTheDocumentOnlyOnceItIsBegun)
{
    useLayout(NewLayout);
    TRegParams p = sampleParams();
    p.FirstTime = true;
    control->recording.scriptResults(QStringLiteral("FNBuildRegistrationReport"), {126});
    EXPECT_EQ(errorOf([&] { run->RegisterKKT(p); }), QStringLiteral("Ошибка 126, Описание"));
    EXPECT_EQ(trace().mid(trace().size() - 2),
              (QStringList{QStringLiteral("call FNBuildRegistrationReport"), QStringLiteral("call FNCancelDocument")}));

    // clearLog empties only the log. The parameters keep FirstTime, and the earlier script for
    // FNBuildRegistrationReport has already been used up.
    control->recording.clearLog();
    p.CashierINN = QStringLiteral("500100732259");
    control->recording.scriptResults(QStringLiteral("FNSendTag"), {2});
    EXPECT_EQ(errorOf([&] { run->RegisterKKT(p); }), QStringLiteral("Ошибка 2, Описание"));
    EXPECT_EQ(trace().last(), QStringLiteral("call FNCancelDocument"));
    EXPECT_FALSE(trace().contains(QStringLiteral("call FNBuildRegistrationReport")));

    control->recording.clearLog();
    // Table writes succeed twice and fail on the third call, so the run stops among the table
    // writes, before any report is begun.
    control->recording.scriptResults(QStringLiteral("WriteTable"), {0, 0, 51});
    EXPECT_EQ(errorOf([&] { run->RegisterKKT(p); }), QStringLiteral("Ошибка 51, Описание"));
    EXPECT_FALSE(trace().contains(QStringLiteral("call FNCancelDocument"))) << "nothing is open before the report begins";
    EXPECT_FALSE(trace().contains(QStringLiteral("call FNBeginRegistrationReport")));
}

TEST_F(RegistrationRunOrder, ReadsTheOutcomeBackAndDisconnects)
{
    useLayout(NewLayout);
    RecordingControl &r = control->recording;
    r.setValue(QStringLiteral("SerialNumber"), QStringLiteral("9999078900001234"));
    // Only the date part of Date is used. The time of day comes from Time, whose own date part is
    // ignored, so the two combine into 2026-12-01 10:05:07.
    r.setValue(QStringLiteral("Date"), QVariant::fromValue(TDateTime::fromDate(QDate(2026, 12, 1))));
    r.setValue(QStringLiteral("Time"), QVariant::fromValue(TDateTime::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(10, 5, 7)))));
    // Leading and trailing blanks in INN and RNM are trimmed from the values read back.
    r.setValue(QStringLiteral("INN"), QStringLiteral("7701234567  "));
    r.setValue(QStringLiteral("KKTRegistrationNumber"), QStringLiteral(" 0000000001012345"));
    r.setValue(QStringLiteral("TaxType"), 2);
    r.setValue(QStringLiteral("WorkMode"), 33);
    r.setValue(QStringLiteral("RegistrationReasonCode"), 4);
    r.setValue(QStringLiteral("DocumentNumber"), 17);
    r.setValue(QStringLiteral("FiscalSignAsString"), QStringLiteral("2763011893"));
    // Every ReadTable answers with this one value, which is why KKTSerial and OFDINN both come
    // back as the trimmed "поле".
    r.setValue(QStringLiteral("ValueOfFieldString"), QStringLiteral(" поле "));
    TRegParams p;
    // With FirstTime false, DocType comes back as 2 and VersionKKT as "001".
    p.FirstTime = false;
    run->ReadRegistrationResult(p);
    EXPECT_EQ(p.FNSerial, QStringLiteral("9999078900001234"));
    EXPECT_EQ(p.DateTime, QDateTime(QDate(2026, 12, 1), QTime(10, 5, 7)));
    EXPECT_EQ(p.INN, QStringLiteral("7701234567"));
    EXPECT_EQ(p.RNM, QStringLiteral("0000000001012345"));
    EXPECT_EQ(p.TaxSystem, 2);
    EXPECT_EQ(p.WorkMode, 33);
    EXPECT_EQ(p.ReasonCode, 4);
    EXPECT_EQ(p.DocNumber, 17);
    EXPECT_EQ(p.FiscalSign, QStringLiteral("2763011893"));
    EXPECT_EQ(p.KKTSerial, QStringLiteral("поле"));
    EXPECT_EQ(p.OFDINN, QStringLiteral("поле"));
    EXPECT_EQ(p.VersionKKT, QStringLiteral("001"));
    EXPECT_EQ(p.DocType, 2);
    QStringList calls = r.putsAndCalls().filter(QStringLiteral("call "));
    // Table-number mapping inserts model-parameter reads between the table reads, so they are
    // removed before the calls are compared.
    calls.removeAll(QStringLiteral("call ReadModelParamValue"));
    EXPECT_THAT(calls, ElementsAre(QStringLiteral("call WaitForPrinting"), QStringLiteral("call FNGetSerial"),
                                   QStringLiteral("call FNGetFiscalizationResult"), QStringLiteral("call ReadTable"),
                                   QStringLiteral("call ReadTable"), QStringLiteral("call ReadTable"), QStringLiteral("call ReadTable"),
                                   QStringLiteral("call ReadTable"), QStringLiteral("call ReadTable"), QStringLiteral("call ReadTable"),
                                   QStringLiteral("call Disconnect")));
    // Seven table reads, one per field in this order. Field 1 is read first.
    EXPECT_EQ(r.putsAndCalls().filter(QStringLiteral("put FieldNumber=")),
              (QStringList{QStringLiteral("put FieldNumber=1"), QStringLiteral("put FieldNumber=8"), QStringLiteral("put FieldNumber=7"),
                           QStringLiteral("put FieldNumber=9"), QStringLiteral("put FieldNumber=10"),
                           QStringLiteral("put FieldNumber=11"), QStringLiteral("put FieldNumber=12")}));

    r.clearLog();
    // A failure in FNGetFiscalizationResult is raised as an error, but Disconnect is still the
    // last call.
    r.scriptResults(QStringLiteral("FNGetFiscalizationResult"), {2});
    EXPECT_EQ(errorOf([&] { run->ReadRegistrationResult(p); }), QStringLiteral("Ошибка 2, Описание"));
    EXPECT_EQ(r.putsAndCalls().last(), QStringLiteral("call Disconnect")) << "disconnected after a failure too";
}

TEST_F(RegistrationRunOrder, ReceiptWidthFromFontOne)
{
    useLayout(NewLayout);
    control->recording.setValue(QStringLiteral("PrintWidth"), 576);
    control->recording.setValue(QStringLiteral("CharWidth"), 12);
    // 576 / 12 = 48 characters. FontType=1 is put before the widths are read.
    EXPECT_EQ(run->GetReceiptWidth(), 48);
    EXPECT_EQ(control->recording.putsAndCalls().first(), QStringLiteral("put FontType=1"));
    control->recording.setValue(QStringLiteral("CharWidth"), 0);
    // A character width of 0 gives 40 instead of a division by zero.
    EXPECT_EQ(run->GetReceiptWidth(), 40);
}

TEST_F(RegistrationRunOrder, PrintingTriesEachLineFiveTimesWhileBusy)
{
    for (const bool cutter : {true, false}) {
        useLayout(cutter ? NewLayout : OldLayout);
        // Line 1 stays busy, line 2 fails at once, line 3 is busy once.
        control->recording.scriptResults(QStringLiteral("PrintString"), {80, 75, 80, 80, 80, 1, 80, 0});
        run->PrintReport({QStringLiteral("первая"), QStringLiteral("вторая"), QStringLiteral("третья")});
        EXPECT_EQ(printPauses, (QList<int>{50, 50, 50, 50, 50, 50}));
        QStringList expected;
        for (int i = 0; i < 5; ++i)
            expected << QStringLiteral("put StringForPrinting=первая") << QStringLiteral("call PrintString");
        expected << QStringLiteral("put StringForPrinting=вторая") << QStringLiteral("call PrintString");
        for (int i = 0; i < 2; ++i)
            expected << QStringLiteral("put StringForPrinting=третья") << QStringLiteral("call PrintString");
        // After the lines, 8 lines are fed, printing is awaited and CutType is put. Parameter 35
        // is then read, and CutCheck is called only when it is true. Disconnect always ends the
        // run.
        expected << QStringLiteral("put StringQuantity=8") << QStringLiteral("call FeedDocument")
                 << QStringLiteral("call WaitForPrinting") << QStringLiteral("put CutType=true")
                 << QStringLiteral("put ModelParamNumber=35") << QStringLiteral("call ReadModelParamValue");
        if (cutter)
            expected << QStringLiteral("call CutCheck");
        expected << QStringLiteral("call Disconnect");
        EXPECT_EQ(control->recording.putsAndCalls(), expected);
        printPauses.clear();
    }

    control->recording.clearLog();
    // A failed feed is raised as an error, and the run still disconnects.
    control->recording.scriptResults(QStringLiteral("FeedDocument"), {3});
    EXPECT_EQ(errorOf([&] { run->PrintReport({QStringLiteral("строка")}); }), QStringLiteral("Ошибка 3, Описание"));
    EXPECT_EQ(control->recording.putsAndCalls().last(), QStringLiteral("call Disconnect"));
}
