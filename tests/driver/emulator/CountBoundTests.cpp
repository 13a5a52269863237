// A count at its bound never blocks the ways out of a receipt and a shift: a receipt or a fiscal-storage document
// whose close could not be counted or numbered does not open, and a cancellation and the shift closing are never
// refused by a count.
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char *ShiftClosingClears = "Закрытие смены обнуляет сменные регистры.";
constexpr const char *CancelFirst = "Открыт чек: чтобы закрыть смену, сначала аннулируйте его.";
constexpr const char *CancelTheBegunDocumentFirst =
    "Начат документ ФН: чтобы закрыть смену, сначала отмените его (FNCancelDocument).";
constexpr int32_t LastDocumentNumber = 2147483646;

// Leaves operation register `number` at `value` in the file, as a long run in one shift would: in its row and in
// the registers' record, which holds the newest values.
QStringList countInFile(int number, qint64 value)
{
    return {QStringLiteral("UPDATE register_values SET operation = %2 WHERE number = %1").arg(number).arg(value),
            QStringLiteral("UPDATE device_state SET json = json_set(json, '$.newest', (SELECT json_group_array(CASE "
                           "WHEN json_extract(value, '$[0]') = %1 THEN json_array(%1, json_extract(value, '$[1]'), %2) "
                           "ELSE json(value) END) FROM json_each(json, '$.newest'))) WHERE part = 'registers'")
                .arg(number)
                .arg(value)};
}

// The archive's last document numbered `number`, every document sent.
QStringList lastDocumentNumbered(int32_t number)
{
    return {QStringLiteral("UPDATE device_state SET json = json_set(json, '$.lastDocument', %1, "
                           "'$.firstUnsent', %1 + 1) WHERE part = 'fiscal'")
                .arg(number),
            QStringLiteral("INSERT INTO fn_documents SELECT %1, type, date, fiscal_sign, session, operation, "
                           "amount, tlv FROM fn_documents WHERE number = 1")
                .arg(number)};
}

// One short of the last number there is: that one is the shift closing's.
QStringList lastButOneDocumentNumber()
{
    return lastDocumentNumbered(LastDocumentNumber - 1);
}

int32_t itemOf(TZelfa &driver, int32_t (TZelfa::*operation)(), Currency price = rub(5))
{
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    driver.put_Price(price);
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Tax1(1);
    driver.put_Summ1(Currency());
    return (driver.*operation)();
}

// Paid by card with exactly the total: no cash leaves the drawer, whatever the receipt's type.
int32_t closeByCard(TZelfa &driver)
{
    driver.put_Summ1(Currency());
    driver.put_Summ2(rub(5));
    driver.put_Summ3(Currency());
    driver.put_Summ4(Currency());
    driver.put_DiscountOnCheck(0);
    return driver.CloseCheck();
}

int32_t purchaseByFNOperation(TZelfa &driver)
{
    driver.put_CheckType(3);
    driver.put_Summ1Enabled(false);
    return itemOf(driver, &TZelfa::FNOperation);
}

int32_t correctionOfAPurchaseReturn(TZelfa &driver)
{
    driver.put_CheckType(3);
    if (const int32_t result = driver.FNOpenCheckCorrection())
        return result;
    return itemOf(driver, &TZelfa::ReturnBuy);
}

// A correction of a sale of 5 roubles, built in one command into the document begun for it, if there is one.
int32_t correctionOfASale(TZelfa &driver)
{
    driver.put_CheckType(1);
    driver.put_Summ1(rub(5));
    return driver.FNBuildCorrectionReceipt();
}

bool noDocumentOpen(EmulatedRegister &device)
{
    return device.model().receipt.document() == ReceiptModel::Document::None
           && device.model().fiscal.openDocument() == FiscalStorage::NoDocument;
}

// Lines of 6 roubles with a discount of 1: the receipt totals 5, as the other cases' receipts do.
int32_t saleWithADiscount(TZelfa &driver)
{
    if (const int32_t result = itemOf(driver, &TZelfa::Sale, rub(6)))
        return result;
    driver.put_Summ1(rub(1));
    return driver.Discount();
}

struct BlockingCount
{
    const char *what;
    bool fiscalMemory; // the legacy profile, with fiscal memory and no fiscal storage
    QStringList (*fill)();
    const char *named; // what the overflow names
    bool clearedByTheShiftClosing;
    // Opens a receipt whose close would count it, with one line of 5 roubles, or begins a document of one.
    int32_t (*open)(TZelfa &);
};

// A registered register with an open shift and one receipt closed, then the count filled in its file; a new register
// object on the file, as the next start or another program finds it. `beforeFilling` runs on the first object.
class CountAtItsBound : public ::testing::TestWithParam<BlockingCount>
{
protected:
    void prepare(int32_t (*beforeFilling)(TZelfa &), const QStringList &moreFilling = {})
    {
        {
            auto first = fixture.createRegister();
            TZelfa setup(first);
            if (GetParam().fiscalMemory) {
                ASSERT_TRUE(first->setProfile(ModelProfile::legacy()));
            } else {
                ASSERT_EQ(registerFiscalStorage(setup), 0);
            }
            ASSERT_EQ(setup.OpenSession(), 0) << setup.get_ResultCodeDescription().toStdString();
            ASSERT_EQ(itemOf(setup, &TZelfa::Sale), 0);
            ASSERT_EQ(closeByCard(setup), 0) << setup.get_ResultCodeDescription().toStdString();
            if (beforeFilling) {
                ASSERT_EQ(beforeFilling(setup), 0) << setup.get_ResultCodeDescription().toStdString();
            }
        }
        ASSERT_NO_FATAL_FAILURE(execOnFile(fixture.databasePath(), GetParam().fill() + moreFilling));
        device = fixture.createRegister();
        driver = std::make_unique<TZelfa>(device);
    }

    std::string description() const { return driver->get_ResultCodeDescription().toStdString(); }

    EmulatorFixture fixture;
    std::shared_ptr<EmulatedRegister> device;
    std::unique_ptr<TZelfa> driver;
};

using ACountThatIsFull = CountAtItsBound;
using ACountFilledWhileAReceiptIsOpen = CountAtItsBound;
using ACorrectionBegunWhileItsCountIsFull = CountAtItsBound;

} // namespace

// The receipt or the document does not open: the call that would open it answers the overflow, naming the count and
// what clears it, and leaves nothing to cancel. The shift closing goes through and, for a count of the shift, lets
// receipts open again.
TEST_P(ACountThatIsFull, OpensNoReceiptAndTheShiftClosingClearsIt)
{
    ASSERT_NO_FATAL_FAILURE(prepare(nullptr));
    TZelfa &d = *driver;

    EXPECT_EQ(GetParam().open(d), ResultCodes::AccumulationOverflow);
    const QString refused = d.get_ResultCodeDescription();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Переполнение накопления: ") + QString::fromUtf8(GetParam().named)))
        << refused.toStdString();
    EXPECT_EQ(refused.endsWith(QString::fromUtf8(ShiftClosingClears)), GetParam().clearedByTheShiftClosing)
        << refused.toStdString();
    EXPECT_FALSE(refused.contains(QString::fromUtf8(CancelFirst))) << refused.toStdString();
    EXPECT_TRUE(noDocumentOpen(*device));
    EXPECT_EQ(d.CancelCheck(), ResultCodes::NotInMode) << "no receipt was opened";

    EXPECT_EQ(d.PrintReportWithCleaning(), 0) << description();
    if (GetParam().clearedByTheShiftClosing) {
        ASSERT_EQ(GetParam().open(d), 0) << description();
        EXPECT_EQ(closeByCard(d), 0) << description();
    } else {
        EXPECT_EQ(GetParam().open(d), ResultCodes::AccumulationOverflow);
    }
    EXPECT_NO_THROW(fixture.createRegister()) << "what the register wrote it reads again";
}

INSTANTIATE_TEST_SUITE_P(
    CountBound, ACountThatIsFull,
    ::testing::Values(
        BlockingCount{"SalesOfTheShift", false, [] { return countInFile(0, 65535); },
                      "операционный регистр 0 «Количество чеков приходов за смену» = 65535, предел 65535.", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        BlockingCount{"SaleReturnsOfTheShift", false, [] { return countInFile(2, 65535); },
                      "операционный регистр 2 «Количество чеков возвратов прихода за смену»", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::ReturnSale); }},
        BlockingCount{"PurchasesOfTheShiftByFNOperation", false, [] { return countInFile(1, 65535); },
                      "операционный регистр 1 «Количество чеков расходов за смену»", true, purchaseByFNOperation},
        BlockingCount{"ACorrectionOfItsType", false, [] { return countInFile(3, 65535); },
                      "операционный регистр 3 «Количество чеков возвратов расхода за смену»", true,
                      correctionOfAPurchaseReturn},
        // A count of an earlier release's file, past two bytes.
        BlockingCount{"SalesPastTheirFieldInAnEarlierFile", false, [] { return countInFile(0, 65543); },
                      "операционный регистр 0 «Количество чеков приходов за смену» = 65543, предел 65535.", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        // Never cleared: only a new register counts again.
        BlockingCount{"AllReceipts", false, [] { return countInFile(20, 2147483647); },
                      "операционный регистр 20 «Количество чеков всего»", false,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        // The last number left is the shift closing's; the fiscal storage then has none.
        BlockingCount{"DocumentNumbers", false, lastButOneDocumentNumber,
                      "номер фискального документа 2147483645, предел 2147483646", false,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        // A correction begun before its build gives its type: what every receipt needs.
        BlockingCount{"AllReceiptsForACorrectionBegun", false, [] { return countInFile(20, 2147483647); },
                      "операционный регистр 20 «Количество чеков всего»", false,
                      [](TZelfa &d) { return d.FNBeginCorrectionReceipt(); }},
        BlockingCount{"DocumentNumbersForACorrectionBegun", false, lastButOneDocumentNumber,
                      "номер фискального документа 2147483645, предел 2147483646", false,
                      [](TZelfa &d) { return d.FNBeginCorrectionReceipt(); }},
        BlockingCount{"SalesOfTheShiftInFiscalMemory", true, [] { return countInFile(0, 65535); },
                      "операционный регистр 0 «Количество чеков приходов за смену»", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        BlockingCount{"PurchasesOfTheShiftInFiscalMemory", true, [] { return countInFile(1, 65535); },
                      "операционный регистр 1 «Количество чеков расходов за смену»", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Buy); }},
        BlockingCount{"SalesOfTheShiftByTheOlderSaleInFiscalMemory", true, [] { return countInFile(0, 65535); },
                      "операционный регистр 0 «Количество чеков приходов за смену»", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::SaleEx); }}),
    [](const ::testing::TestParamInfo<BlockingCount> &info) { return std::string(info.param.what); });

// Another program filled the count while this receipt was open, and the cancellations and the shift-closing reports
// are full too: the close answers the overflow and says to cancel the receipt first; the cancellation and the shift
// closing go through, counting no further than the counts' fields, and the closing clears the shift's counts.
TEST_P(ACountFilledWhileAReceiptIsOpen, IsCancelledAndTheShiftClosed)
{
    ASSERT_NO_FATAL_FAILURE(prepare(GetParam().open, countInFile(6, 65535) + countInFile(7, 65535)));
    TZelfa &d = *driver;
    ASSERT_TRUE(device->model().receipt.isReceiptOpen());

    EXPECT_EQ(closeByCard(d), ResultCodes::AccumulationOverflow);
    const QString refused = d.get_ResultCodeDescription();
    EXPECT_TRUE(refused.contains(QString::fromUtf8(GetParam().named))) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(QString::fromUtf8(CancelFirst))) << refused.toStdString();
    EXPECT_EQ(refused.contains(QString::fromUtf8(ShiftClosingClears)), GetParam().clearedByTheShiftClosing)
        << refused.toStdString();
    EXPECT_TRUE(device->model().receipt.isReceiptOpen());

    EXPECT_EQ(d.CancelCheck(), 0) << description();
    EXPECT_EQ(operationRegister(d, 6), 65535) << "a cancellation is not counted past its field";
    EXPECT_EQ(d.PrintReportWithCleaning(), 0) << description();
    EXPECT_EQ(operationRegister(d, 7), 65535) << "a shift-closing report is not counted past its field";
    EXPECT_EQ(operationRegister(d, 6), 0);
    for (const int count : {0, 1, 2, 3, 12})
        EXPECT_EQ(operationRegister(d, count), 0) << count;
    EXPECT_NO_THROW(fixture.createRegister()) << "what the register wrote it reads again";
}

INSTANTIATE_TEST_SUITE_P(
    CountBound, ACountFilledWhileAReceiptIsOpen,
    ::testing::Values(
        BlockingCount{"SalesOfTheShift", false, [] { return countInFile(0, 65535); },
                      "операционный регистр 0 «Количество чеков приходов за смену» = 65535, предел 65535.", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        // Whether a receipt gets a discount is known only at its close.
        BlockingCount{"SalesWithADiscountOfTheShift", false, [] { return countInFile(12, 65535); },
                      "операционный регистр 12 «Количество чеков приходов со скидкой за смену»", true, saleWithADiscount},
        BlockingCount{"ACorrectionOfAllReceipts", false, [] { return countInFile(20, 2147483647); },
                      "операционный регистр 20 «Количество чеков всего»", false, correctionOfAPurchaseReturn},
        BlockingCount{"DocumentNumbers", false, lastButOneDocumentNumber,
                      "номер фискального документа 2147483645, предел 2147483646", false,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Sale); }},
        BlockingCount{"PurchasesOfTheShiftInFiscalMemory", true, [] { return countInFile(1, 65535); },
                      "операционный регистр 1 «Количество чеков расходов за смену»", true,
                      [](TZelfa &d) { return itemOf(d, &TZelfa::Buy); }}),
    [](const ::testing::TestParamInfo<BlockingCount> &info) { return std::string(info.param.what); });

// The counts of a correction's type are known only at its build: the document begun for it stays begun, the overflow
// says to cancel it before the shift closing, and once that is done the closing clears the count.
TEST_P(ACorrectionBegunWhileItsCountIsFull, SaysToCancelItBeforeTheShiftClosing)
{
    ASSERT_NO_FATAL_FAILURE(prepare(nullptr));
    TZelfa &d = *driver;
    ASSERT_EQ(d.FNBeginCorrectionReceipt(), 0) << description();

    EXPECT_EQ(GetParam().open(d), ResultCodes::AccumulationOverflow);
    const QString refused = d.get_ResultCodeDescription();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Переполнение накопления: ") + QString::fromUtf8(GetParam().named)))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(QString::fromUtf8(CancelTheBegunDocumentFirst))) << refused.toStdString();

    EXPECT_EQ(d.FNCancelDocument(), 0) << description();
    EXPECT_EQ(d.PrintReportWithCleaning(), 0) << description();
    ASSERT_EQ(d.FNBeginCorrectionReceipt(), 0) << description();
    EXPECT_EQ(GetParam().open(d), 0) << description();
    EXPECT_TRUE(noDocumentOpen(*device));
}

INSTANTIATE_TEST_SUITE_P(
    CountBound, ACorrectionBegunWhileItsCountIsFull,
    ::testing::Values(
        BlockingCount{"CorrectionsOfASaleOfTheShift", false, [] { return countInFile(8, 65535); },
                      "операционный регистр 8 «Количество чеков коррекции прихода за смену»", true, correctionOfASale},
        BlockingCount{"SalesOfTheShift", false, [] { return countInFile(0, 65535); },
                      "операционный регистр 0 «Количество чеков приходов за смену»", true, correctionOfASale}),
    [](const ::testing::TestParamInfo<BlockingCount> &info) { return std::string(info.param.what); });

namespace {

// A fiscal-storage document begun with the shift closed, and the last document number at which it is not.
struct BegunDocument
{
    const char *what;
    int32_t lastDocument;
    int32_t (*begin)(TZelfa &);
    const char *named;
};

class AFiscalStorageDocumentWithNoNumberLeft : public ::testing::TestWithParam<BegunDocument>
{
};

} // namespace

// The document is not begun: the call answers the overflow naming the last number, and nothing waits to be cancelled.
TEST_P(AFiscalStorageDocumentWithNoNumberLeft, IsNotBegun)
{
    EmulatorFixture fixture;
    {
        TZelfa setup(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(setup), 0) << setup.get_ResultCodeDescription().toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(execOnFile(fixture.databasePath(), lastDocumentNumbered(GetParam().lastDocument)));
    TZelfa d(fixture.createRegister());

    EXPECT_EQ(GetParam().begin(d), ResultCodes::AccumulationOverflow);
    const QString refused = d.get_ResultCodeDescription();
    EXPECT_EQ(refused, QStringLiteral("Переполнение накопления: ") + QString::fromUtf8(GetParam().named));
    ASSERT_EQ(d.FNGetStatus(), 0) << d.get_ResultCodeDescription().toStdString();
    EXPECT_EQ(d.get_FNCurrentDocument(), FiscalStorage::NoDocument);
    EXPECT_EQ(d.get_DocumentNumber(), GetParam().lastDocument);
}

INSTANTIATE_TEST_SUITE_P(
    CountBound, AFiscalStorageDocumentWithNoNumberLeft,
    ::testing::Values(
        // The shift's closing report needs a number after the opening's.
        BegunDocument{"ShiftOpening", LastDocumentNumber - 1, [](TZelfa &d) { return d.FNBeginOpenSession(); },
                      "номер фискального документа 2147483645, предел 2147483646; последний номер остаётся для "
                      "отчёта о закрытии смены."},
        BegunDocument{"Reregistration", LastDocumentNumber, [](TZelfa &d) { return d.FNBeginRegistrationReport(); },
                      "номер фискального документа 2147483646, предел 2147483646."},
        BegunDocument{"FiscalModeClosing", LastDocumentNumber, [](TZelfa &d) { return d.FNBeginCloseFiscalMode(); },
                      "номер фискального документа 2147483646, предел 2147483646."}),
    [](const ::testing::TestParamInfo<BegunDocument> &info) { return std::string(info.param.what); });
