/*
 * Tests the register listings, the full status report and service table writes. Some tests call
 * the line formatters directly, and others use the shared driver on an emulated register. The
 * EmulatedDriver fixture frees the global driver and installs a control maker, so the next
 * Driver() call builds on the emulator, and it undoes both on teardown. Listings write into a memo
 * report that appends to the fixture's lines. Loop events passed to a listing let a test stop it
 * after a set number of window calls, and the tests then check line counts, numbering, headings
 * and totals.
 */
#include "core/service/FullStatusReport.h"
#include "core/service/RegisterLists.h"
#include "core/service/TableService.h"

#include "core/MemoReport.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "driver/ZelfaFactory.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The shared driver on an emulated register.
class EmulatedDriver : public ::testing::Test
{
protected:
    // Freeing first drops any driver left by an earlier test, so the next Driver() uses the maker
    // installed below.
    void SetUp() override
    {
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker([this] { return fixture.createRegister(); });
    }
    void TearDown() override
    {
        // The maker is cleared after freeing so that no later driver reaches this fixture's
        // emulator, which is destroyed with the fixture.
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker({});
    }
    // Events that ask to stop once the window has been let run `calls` times.
    TLoopEvents stopAfter(int calls)
    {
        // The first callback counts each window run, and the second asks to stop once that count
        // reaches calls. processed is shared, so a test that reuses it must reset it to zero.
        return {[this] { ++processed; }, [this, calls] { return processed >= calls; }};
    }

    EmulatorFixture fixture;
    int processed = 0;
    QStringList lines;
    // Every line the report emits is appended to lines.
    TMemoReport report{FullStatusMemoWidths, AppendTo(lines)};
};

TEST(RegisterLines, FormatsAndCounts)
{
    // The number is right-aligned to four characters, and the name is padded to the given width
    // before " : ". "Имя" padded to 5 gives "Имя  " followed by " : 12".
    EXPECT_EQ(RegisterLine(7, QStringLiteral("Имя"), QStringLiteral("12"), 5), QStringLiteral("   7.Имя   : 12"));
    // A longer name is kept whole.
    EXPECT_EQ(RegisterLine(185, QStringLiteral("Длинное"), QStringLiteral("1"), 3), QStringLiteral(" 185.Длинное : 1"));
    EXPECT_EQ(RegisterListRule(), QLatin1Char(' ') + QString(54, QLatin1Char('-')));
    // Count registers are 4228 through 4361 inclusive; the neighbours on both sides are not
    // counts.
    EXPECT_TRUE(IsCountRegister(4228));
    EXPECT_TRUE(IsCountRegister(4361));
    EXPECT_FALSE(IsCountRegister(4227));
    EXPECT_FALSE(IsCountRegister(4362));
}

TEST(RegisterLines, CountsRoundHalfToEven)
{
    // Scaled values carry four decimals, so 125000 is 12.5. Exact halves go to the even neighbour:
    // 12.5 becomes 12, 13.5 becomes 14, -12.5 becomes -12, 0.5 becomes 0 and 1.5 becomes 2. Values
    // just off the half, such as 12.5001, round normally.
    const struct { int64_t scaled; int64_t units; } cases[] = {
        {125000, 12}, {135000, 14}, {125001, 13}, {124999, 12}, {-125000, -12}, {-135000, -14}, {0, 0}, {5000, 0}, {15000, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(Currency::fromScaled(c.scaled)), c.units) << c.scaled;
}

TEST(RegisterLines, PairTotalsJoinTheLow16BitsOfBothRegisters)
{
    // The line shows the first count as given, and the total is its low 16 bits times 65536 plus
    // the second's low 16 bits: 2 × 65536 + 5 = 131077.
    const QString expected = QStringLiteral(" 186.%1 : 2 (Total: 131077)").arg(QStringLiteral("Б").leftJustified(50));
    EXPECT_EQ(OperationRegisterTotalLine(186, QStringLiteral("Б"), 2, 5), expected);
    // Only the low 16 bits of each take part.
    EXPECT_TRUE(OperationRegisterTotalLine(186, QStringLiteral("Б"), 65536 + 2, static_cast<uint16_t>(65541))
                    .endsWith(QStringLiteral(" : 65538 (Total: 131077)")));
    // A high half at or above 8000h makes the total negative, as a signed 32-bit number.
    EXPECT_TRUE(OperationRegisterTotalLine(1, {}, 0x8000, 0).endsWith(QStringLiteral("(Total: -2147483648)")));
    // The flag chooses between two layouts whose second pair starts at 196 or at 195.
    EXPECT_EQ(OperationRegisterPairs(true).firsts[1], 196);
    EXPECT_EQ(OperationRegisterPairs(false).firsts[1], 195);
}

TEST(TableServiceTexts, FieldAndTableLines)
{
    EXPECT_EQ(TableStructLines(QStringLiteral("Т"), 30, 2),
              (QStringList{QStringLiteral("Название таблицы: Т"), QStringLiteral("Количество рядов: : 30"),
                           QStringLiteral("Количество полей: 2")}));
    // Text fields list only their size, while numeric ones end with their maximum, here the full
    // unsigned 32-bit range.
    const TFieldInfo text{QStringLiteral("Имя"), true, 21, 0, 0};
    EXPECT_EQ(FieldStructLines(text), (QStringList{QStringLiteral("Название поля: Имя"), QStringLiteral("Тип поля: строка"),
                                                   QStringLiteral("Размер поля: 21")}));
    const TFieldInfo number{QStringLiteral("Код"), false, 4, 0, 0xFFFFFFFFu};
    EXPECT_EQ(FieldStructLines(number).constLast(), QStringLiteral("Макс. значение: 4294967295"));
    // The written-field listing adds a heading and indents only the name and size lines.
    EXPECT_EQ(WrittenFieldLines(number),
              (QStringList{QStringLiteral("Структура поля:"), QStringLiteral("    Название поля: Код"), QStringLiteral("Тип поля: число"),
                           QStringLiteral("    Размер поля: 4"), QStringLiteral("Мин. значение: 0"),
                           QStringLiteral("Макс. значение: 4294967295")}));
}

TEST(TableServiceTexts, ServiceAnswers)
{
    // Known states print as 0x and two hex digits, while any other value prints in decimal with an
    // unknown-value text.
    const struct { int32_t status; const char *text; } osu[] = {
        {0, "0x00, ФН поддерживает ОСУ, режим ОСУ не активен"}, {1, "0x01, ФН поддерживает ОСУ и ОСУ активна"},
        {255, "0xFF, ФН не поддерживает ОСУ"}, {7, "7, Неизвестное значение"}};
    for (const auto &c : osu)
        EXPECT_EQ(OSUSupportText(c.status), QString::fromUtf8(c.text));
    EXPECT_EQ(FirmwareVersionFromAnswer(QStringLiteral("FE EB 00 20 32 2E 31 20 0D")), QStringLiteral("2.1"));
    // An answer of only its two leading bytes yields an empty version.
    EXPECT_EQ(FirmwareVersionFromAnswer(QStringLiteral("FE EB")), QString());
    EXPECT_EQ(ServiceCommands::SetLastDocumentDate().toHex(' ').toUpper(), QByteArray("FE E2 07 05 09 06"));
    EXPECT_EQ(ServiceCommands::Ethernet100Mbit(true).toHex(' ').toUpper(), QByteArray("FE 0E 01 01 00 00"));
}

TEST(TableServiceTexts, PrintFormsWriteTwentyEightFields)
{
    const QList<TTableWrite> classic = ClassicPrintFormWrites();
    const QList<TTableWrite> compact = CompactPrintFormWrites();
    ASSERT_EQ(classic.size(), 28);
    ASSERT_EQ(compact.size(), 28);
    // Finds the value a form writes to one table field, or -1 when the form does not set that
    // field.
    auto valueOf = [](const QList<TTableWrite> &writes, int table, int field) {
        for (const TTableWrite &w : writes)
            if (w.table == table && w.field == field)
                return w.value;
        return -1;
    };
    EXPECT_EQ(classic.first().table, 1);
    EXPECT_EQ(valueOf(classic, 1, 29), 4);
    EXPECT_EQ(valueOf(classic, 8, 17), 1);
    EXPECT_EQ(valueOf(classic, 8, 18), 2);
    EXPECT_EQ(valueOf(classic, 8, 24), 5);
    EXPECT_EQ(valueOf(compact, 1, 16), 3);
    EXPECT_EQ(valueOf(compact, 17, 56), 6);
    EXPECT_EQ(valueOf(compact, 8, 1), 1);
    EXPECT_EQ(valueOf(compact, 8, 2), 5);
    EXPECT_EQ(valueOf(compact, 8, 18), 4);
    EXPECT_EQ(valueOf(compact, 8, 24), 5);
}

TEST_F(EmulatedDriver, OperationRegisterListReadsEveryRegisterAndTotalsThePairsFromTheKeptCounts)
{
    TDriver &d = Driver();
    ASSERT_EQ(registerFiscalStorage(d), 0);
    ASSERT_EQ(d.OpenSession(), 0);
    // Three sales of 5, two cash-ins of 100 and one cash-out of 1 leave known counts in the
    // registers checked below.
    for (int receipt = 0; receipt < 3; ++receipt) {
        d.put_StringForPrinting(QStringLiteral("Товар"));
        d.put_Price(Currency::fromUnits(5));
        d.put_Quantity(1);
        d.put_Department(1);
        ASSERT_EQ(d.Sale(), 0);
        d.put_Summ1(Currency::fromUnits(5));
        ASSERT_EQ(d.CloseCheck(), 0);
    }
    for (int cashIn = 0; cashIn < 2; ++cashIn) {
        d.put_Summ1(Currency::fromUnits(100));
        ASSERT_EQ(d.CashIncome(), 0);
    }
    d.put_Summ1(Currency::fromUnits(1));
    ASSERT_EQ(d.CashOutcome(), 0);

    EXPECT_TRUE(ListOperationRegisters(d, report, {}));
    ASSERT_EQ(lines.size(), 3 + 256);
    EXPECT_EQ(lines[1], QStringLiteral(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
    const auto line = [this](int number) { return lines[3 + number]; };
    const auto name = [](const char *text) { return QString::fromUtf8(text).leftJustified(50, QLatin1Char(' ')); };
    EXPECT_EQ(line(185), QStringLiteral(" 185.%1 : 3").arg(name("Количество чеков всего, младшие 16 бит")));
    // Each high-half line carries its pair's total: three receipts, two cash-ins and one cash-out.
    EXPECT_EQ(line(186), QStringLiteral(" 186.%1 : 0 (Total: 3)").arg(name("Количество чеков всего, старшие 16 бит")));
    EXPECT_EQ(line(197), QStringLiteral(" 197.%1 : 0 (Total: 2)").arg(name("Количество внесений всего, старшие 16 бит")));
    EXPECT_EQ(line(199), QStringLiteral(" 199.%1 : 0 (Total: 1)").arg(name("Количество выплат всего, старшие 16 бит")));
    EXPECT_EQ(line(0), QStringLiteral("   0.%1 : 3").arg(name("Количество чеков приходов за смену")));
    EXPECT_EQ(line(255), QStringLiteral(" 255.%1 : 0").arg(name("Резерв")));
}

TEST_F(EmulatedDriver, CashRegisterListsReachTheirLastRegister)
{
    // The cash register list also runs through register 255.
    EXPECT_TRUE(ListCashRegisters(Driver(), report, {}));
    ASSERT_EQ(lines.size(), 3 + 256);
    EXPECT_TRUE(lines.constLast().startsWith(QStringLiteral(" 255."))) << lines.constLast().toStdString();

    lines.clear();
    Driver().put_PointPosition(true);
    EXPECT_TRUE(ListExtendedCashRegisters(Driver(), report, {}));
    // The extended list covers 4096 to 4490 inclusive, which makes 395 register lines under the
    // three heading lines.
    ASSERT_EQ(lines.size(), 3 + 4490 - 4096 + 1);
    // Count registers print as whole numbers and the others as money with two decimals, accepting
    // either decimal separator.
    EXPECT_TRUE(lines[3 + 4228 - 4096].endsWith(QStringLiteral(" : 0")));   // a count
    EXPECT_TRUE(lines[3 + 4227 - 4096].endsWith(QStringLiteral(" : 0,00")) || lines[3 + 4227 - 4096].endsWith(QStringLiteral(" : 0.00")));
}

TEST_F(EmulatedDriver, StopEndsAListAfterTheLastRegisterRead)
{
    // The stop request comes after five window runs, so registers 0 to 4 are listed, the abort
    // line follows and the call returns false.
    EXPECT_FALSE(ListCashRegisters(Driver(), report, stopAfter(5)));
    ASSERT_EQ(lines.size(), 3 + 5 + 1);
    EXPECT_TRUE(lines[3 + 4].startsWith(QStringLiteral("   4.")));
    EXPECT_EQ(lines.constLast(), QStringLiteral("<Прервано пользователем>"));

    lines.clear();
    processed = 0;
    // processed was reset above so the second count starts again from zero.
    EXPECT_FALSE(ListOperationRegisters(Driver(), report, stopAfter(2)));
    EXPECT_EQ(lines.size(), 3 + 2 + 1);
    EXPECT_EQ(lines.constLast(), QStringLiteral("<Прервано пользователем>"));
}

TEST_F(EmulatedDriver, FullStatusWalksEveryTableReadingEachRow)
{
    TDriver &d = Driver();
    // A distinct text in one row of a many-row table: the walk must read row 5, not the row the last call left.
    d.put_TableNumber(2);
    d.put_RowNumber(5);
    d.put_FieldNumber(2);
    d.put_ValueOfFieldString(QStringLiteral("Кассир пять"));
    ASSERT_EQ(d.WriteTable(), 0);

    // Empty loop events never ask to stop.
    TFullStatusReport(d, report, {}).Run();
    const QString text = lines.join(QLatin1Char('\n'));
    int tables = 0;
    // Tables are numbered from 1 until GetTableStruct first fails. Each one must have a heading
    // with its name, row count and field count.
    for (int32_t table = 1;; ++table) {
        d.put_TableNumber(table);
        if (d.GetTableStruct() != 0)
            break;
        ++tables;
        const QString heading = QStringLiteral(" ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4")
                                    .arg(table).arg(d.get_TableName()).arg(d.get_RowNumber()).arg(d.get_FieldNumber());
        EXPECT_TRUE(lines.contains(heading)) << heading.toStdString();
    }
    EXPECT_GT(tables, 20);
    EXPECT_TRUE(lines.contains(QStringLiteral(" 05.02. Имя:Кассир пять")));
    // Exactly one line carries the text, so the walk read row 5 itself and did not repeat it
    // elsewhere.
    EXPECT_EQ(lines.filter(QStringLiteral(". Имя:Кассир пять")).size(), 1);
    // The tables end at the register's first missing table; both register sections follow, complete.
    EXPECT_FALSE(text.contains(QStringLiteral("<Прервано")));
    // Each register section must list registers 0 to 255 in order, with the number right-aligned
    // to three characters after one space.
    for (const QString &heading : {QStringLiteral(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"), QStringLiteral(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:")}) {
        const qsizetype at = lines.indexOf(heading);
        ASSERT_GE(at, 0) << heading.toStdString();
        const qsizetype first = at + 2; // below the rule
        ASSERT_LT(first + 255, lines.size());
        for (int number = 0; number <= 255; ++number)
            EXPECT_TRUE(lines[first + number].startsWith(QStringLiteral(" %1.").arg(number, 3)))
                << heading.toStdString() << " " << lines[first + number].toStdString();
    }
    // A register with fiscal storage: no fiscal-memory block and no serial-number line; the INN stays.
    EXPECT_FALSE(text.contains(QStringLiteral("Флаги ФП")));
    EXPECT_FALSE(text.contains(QStringLiteral(" Заводской номер         : ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" ИНН                     : ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" Флаги                   : ")));
    // The full status opens with a space and 52 dashes, followed by its title.
    EXPECT_EQ(lines[1], QStringLiteral(" ") + QString(52, QLatin1Char('-')));
    EXPECT_EQ(lines[2], QStringLiteral(" Полное состояние"));
}

TEST_F(EmulatedDriver, FullStatusStopsWithTheUsersAbortAsItsLastLine)
{
    // Ten window runs end the walk while it is still in the tables, so no register section is
    // reached.
    TFullStatusReport(Driver(), report, stopAfter(10)).Run();
    EXPECT_EQ(lines.constLast(), QStringLiteral("<Прервано пользователем>"));
    EXPECT_TRUE(lines.contains(QStringLiteral(" ТАБЛИЦЫ:")));
    EXPECT_FALSE(lines.contains(QStringLiteral(" ДЕНЕЖНЫЕ РЕГИСТРЫ:")));
}

TEST_F(EmulatedDriver, ServiceTableWritesKeepTheUsersPassword)
{
    TDriver &d = Driver();
    // Service writes must not leave their own password behind; the user's 7 is checked after both
    // a good write and a failing one.
    d.put_Password(7);
    SetServiceTableValue(d, {10, 15, 2}, 123456);
    EXPECT_EQ(d.get_Password(), 7);
    EXPECT_EQ(d.ReadTableInt(10, 1, 15), 2);

    // Field 250 does not exist, so the write aborts with EAbort.
    EXPECT_THROW(SetServiceTableValue(d, {10, 250, 1}, 123456), EAbort);
    EXPECT_EQ(d.get_Password(), 7);
}

TEST_F(EmulatedDriver, PrintFormStopsAtTheFirstFailingWrite)
{
    TDriver &d = Driver();
    // All 28 compact writes succeed on the emulator, and three of them are read back below.
    for (const TTableWrite &write : CompactPrintFormWrites())
        SetTableValue(d, write);
    EXPECT_EQ(d.ReadTableInt(1, 1, 16), 3);
    EXPECT_EQ(d.ReadTableInt(8, 1, 18), 4);
    EXPECT_EQ(d.ReadTableInt(17, 1, 56), 6);
    // 200 is above the field's limit, so the write throws and the stored 3 is unchanged.
    EXPECT_THROW(SetTableValue(d, {1, 16, 200}), EAbort); // above the field's limit
    EXPECT_EQ(d.ReadTableInt(1, 1, 16), 3);
}

} // namespace
