/*
 * Runs TRegistrationRun end to end against an emulated register driven through TZelfa. Each test
 * then inspects the emulator's fiscal storage, settings tables and printed tape. The tests cover
 * registration, re-registration, a refused number, a chain file, the new table layout and FN
 * replacement on both layouts. ReadRegistrationResult must return what the storage recorded, and
 * PrintReport must put the built report on the tape. A second register created from the same
 * fixture reads only the stored database, which shows what was kept.
 */
#include "core/wizard/RegistrationRun.h"

#include "core/wizard/RegReport.h"
#include "core/wizard/slip.h"
#include "core/wizard/untRegParams.h"
#include "core/wizard/X5File.h"
#include "driver/emulator/Tlv.h"
#include "driver/Exceptions.h"
#include "driver/RNMUtils.h"
#include "driver/TagNumbers.h"
#include "tests/support/TestEnvironment.h"
#include "tests/core/wizard/X5ChainFile.h"

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// This is the serial the emulated register reports. RNMs are generated from it and RegisteredINN.
const QString KKTSerial = QStringLiteral("0000000000012345");
const QString RegisteredINN = QStringLiteral("7701234567");

// The run on an emulated register whose FN is ready for fiscalization; busy waits never happen there.
class RegistrationRunOnEmulator : public ::testing::Test
{
protected:
    // The retry policy has zero delay and three tries, and both wait callbacks return true at once
    // instead of sleeping.
    RegistrationRunOnEmulator()
        : device(fixture.createRegister()), driver(device),
          run(driver, BusyRetry{std::chrono::milliseconds(0), 3, [](std::chrono::milliseconds) { return true; }},
              [](std::chrono::milliseconds) { return true; })
    {
    }

    static TRegParams firstRegistration()
    {
        TRegParams p;
        p.FirstTime = true;
        p.OFDEnabled = true;
        // FFD 4 with OFD enabled, a cashier INN and a marking server gives the run the fullest set
        // of fields to write.
        p.FFD = 4;
        p.INN = RegisteredINN;
        // The RNM must come from the same INN and serial; the refused-number test shows another
        // number makes the run throw.
        p.RNM = GenerateRNM(QStringLiteral("1"), RegisteredINN, KKTSerial);
        p.User = QStringLiteral("ООО Ромашка");
        p.Cashier = QStringLiteral("Старший кассир Иванов");
        p.CashierINN = QStringLiteral("500100732259");
        p.Address = QStringLiteral("г. Москва, ул. Ленина, 1");
        p.PayPlace = QStringLiteral("Магазин 5");
        p.OFDName = QStringLiteral("ОФД-Тест");
        p.OFDUrl = QStringLiteral("ofd.example.ru");
        p.OFDINN = QStringLiteral("7704211201");
        p.OFDServer = QStringLiteral("ofd.example");
        p.OFDPort = 21101;
        p.ServerKM = QStringLiteral("km.example");
        p.PortKM = 2000;
        p.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
        p.SenderEmail = QStringLiteral("check@example.ru");
        // Tax systems and work modes are bit masks with one bit per enum value.
        p.TaxSystem = 1 << tsUSNIncome;
        p.WorkMode = 1 << wmServices;
        p.ReasonCode = 0;
        return p;
    }

    // Reads the given field of row 1 of the given table from the emulator's model.
    QVariant table(int number, int field) { return device->model().tables.value(number, 1, field); }

    QStringList tapeTexts()
    {
        QStringList texts;
        // Keeps only text entries and drops feeds and cuts, so printed lines can be compared in
        // order.
        for (const TapeEntry &entry : device->tapeEntries())
            if (entry.kind == TapeEntry::Kind::Text)
                texts << entry.text;
        return texts;
    }

    // Members are built in declaration order: device from fixture, driver over device, run over
    // driver. Reordering them would use one before it exists.
    EmulatorFixture fixture;
    std::shared_ptr<EmulatedRegister> device;
    TZelfa driver;
    TRegistrationRun run;
};

} // namespace

TEST_F(RegistrationRunOnEmulator, RegistersShowsAndPrintsTheReport)
{
    const TRegParams entered = firstRegistration();
    run.RegisterKKT(entered);

    const FiscalStorage &fiscal = device->model().fiscal;
    ASSERT_EQ(fiscal.registrations().size(), 1u);
    const Registration &registration = fiscal.registrations().back();
    EXPECT_EQ(fiscal.lifeState(), FiscalStorage::FiscalMode);
    EXPECT_EQ(registration.inn, entered.INN);
    EXPECT_EQ(registration.rnm, entered.RNM);
    EXPECT_EQ(registration.taxType, entered.TaxSystem);
    EXPECT_EQ(registration.workMode, entered.WorkMode);
    EXPECT_EQ(table(18, 7).toString(), entered.User);
    EXPECT_EQ(table(18, 9).toString(), entered.Address);
    EXPECT_EQ(table(18, 15).toString(), entered.SenderEmail);
    EXPECT_EQ(table(17, 17).toInt(), 4);
    EXPECT_EQ(table(19, 1).toString(), entered.OFDServer);
    EXPECT_EQ(table(19, 2).toInt(), entered.OFDPort);
    EXPECT_EQ(table(19, 5).toString(), entered.ServerKM);
    EXPECT_EQ(table(19, 6).toInt(), entered.PortKM);
    EXPECT_TRUE(tapeTexts().contains(QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ")));

    TRegParams result = entered;
    // ReadRegistrationResult overwrites the copy with what the register reports, so the result is
    // checked against the stored registration.
    run.ReadRegistrationResult(result);
    EXPECT_EQ(result.DocNumber, registration.documentNumber);
    EXPECT_EQ(result.FiscalSign, QString::number(registration.fiscalSign));
    EXPECT_EQ(result.DateTime, registration.date);
    EXPECT_EQ(result.INN, RegisteredINN);
    EXPECT_EQ(result.RNM, entered.RNM);
    EXPECT_EQ(result.TaxSystem, entered.TaxSystem);
    EXPECT_EQ(result.KKTSerial, KKTSerial);
    EXPECT_EQ(result.FNSerial, fiscal.serial());
    EXPECT_EQ(result.Cashier, entered.Cashier);
    // Document type 1 follows a first registration, while the re-registration test expects 2.
    EXPECT_EQ(result.DocType, 1);

    TSlip slip(run.GetReceiptWidth());
    // 576 dots per line at 12 dots per character in font 1 gives 48 columns.
    EXPECT_EQ(slip.Width(), 48) << "576 dots of 12 in font 1";
    slip.SetRightAligned(true);
    BuildRegReport(slip, result, true);
    const qsizetype printedBefore = tapeTexts().size();
    run.PrintReport(slip.Lines());
    EXPECT_EQ(tapeTexts().mid(printedBefore), slip.Lines()) << "every report line on the tape, in order";
    const std::vector<TapeEntry> tape = device->tapeEntries();
    ASSERT_GE(tape.size(), 2u);
    // Printing ends with a feed and then a cut after the last text line.
    EXPECT_EQ(tape[tape.size() - 2].kind, TapeEntry::Kind::Feed);
    EXPECT_EQ(tape.back().kind, TapeEntry::Kind::Cut);
}

TEST_F(RegistrationRunOnEmulator, ReregistrationChangesTheRegistration)
{
    run.RegisterKKT(firstRegistration());
    TRegParams change = firstRegistration();
    change.FirstTime = false;
    change.Address = QStringLiteral("г. Тверь, ул. Новая, 2");
    change.ReasonCode = 4;
    change.ReasonCodesEx = (1u << 3) | (1u << 31);
    run.RegisterKKT(change);

    // The restarted register sees two registrations, so both were written to the database.
    const std::shared_ptr<EmulatedRegister> restarted = fixture.createRegister();
    const FiscalStorage &fiscal = restarted->model().fiscal;
    ASSERT_EQ(fiscal.registrations().size(), 2u) << "kept in the register's database";
    EXPECT_EQ(fiscal.registrations().back().reasonCode, 4);
    EXPECT_EQ(static_cast<uint32_t>(fiscal.registrations().back().reasonCodeEx), change.ReasonCodesEx);
    EXPECT_EQ(table(18, 9).toString(), change.Address);

    TRegParams result = change;
    run.ReadRegistrationResult(result);
    EXPECT_EQ(result.ReasonCode, 4);
    EXPECT_EQ(result.Address, change.Address);
    EXPECT_EQ(result.DocType, 2);
}

TEST_F(RegistrationRunOnEmulator, RefusedNumberLeavesTheStorageUnregisteredAndTheDocumentCancelled)
{
    TRegParams wrong = firstRegistration();
    // This number differs from the one generated for this INN and serial, so the register refuses
    // it.
    wrong.RNM = QStringLiteral("0000000001000000");
    EXPECT_THROW(run.RegisterKKT(wrong), Exception);
    EXPECT_TRUE(device->model().fiscal.registrations().empty());
    // The refusal leaves no document open, so the whole run can start again.
    EXPECT_EQ(device->model().fiscal.openDocument(), 0);
    EXPECT_NO_THROW(run.RegisterKKT(firstRegistration())) << "Next again repeats the whole run";
    EXPECT_EQ(device->model().fiscal.registrations().size(), 1u);
}

// A chain's file read over a cleared record registers only the extended modes whose flags it sets.
TEST_F(RegistrationRunOnEmulator, X5RegistrationWritesTheExtendedModesOfTheFileOnly)
{
    TRegParams params = firstRegistration();
    ClearRegParams(params);
    // The chain file is parsed over a cleared record. FFD, RNM, cashier and reason code are set
    // after it.
    ParseX5RegParams(params, X5ChainFile());
    params.FFD = 2;
    params.RNM = GenerateRNM(QStringLiteral("1"), params.INN, KKTSerial);
    params.Cashier = QStringLiteral("Кассир Иванов");
    params.ReasonCode = 0;
    run.RegisterKKT(params);

    // The file sets exactly these three flags, and its gambling flag of 0 must reach neither the
    // table nor the registration.
    const int fileFlags = (1 << wmxExcise) | (1 << wmxLottery) | (1 << wmxPrinterInAutomat);
    EXPECT_EQ(table(18, 21).toInt(), fileFlags) << "excise, lottery and printer in automat; gambling is 0 in the file";
    EXPECT_EQ(device->model().fiscal.registrations().back().workModeEx, fileFlags);
}

// The profile with a fiscal storage on the new table layout takes the run's new-layout branch to a real registration.
TEST_F(RegistrationRunOnEmulator, NewTableLayoutRegistersThroughItsOwnFields)
{
    device->setProfile(ModelProfile::newLayout());
    run.RegisterKKT(firstRegistration());
    EXPECT_EQ(device->model().fiscal.lifeState(), FiscalStorage::FiscalMode);
    // Table 10 field 32 is read here, and model parameter 32 and the model index are read through
    // the driver.
    EXPECT_EQ(table(10, 32).toInt(), 1);

    driver.put_ModelParamNumber(32);
    ASSERT_EQ(driver.ReadModelParamValue(), 0);
    EXPECT_EQ(driver.get_ModelParamValue().toInt(), 254);
    ASSERT_EQ(driver.GetECRStatus(), 0);
    EXPECT_EQ(driver.get_ModelIndex(), 3);
}

namespace {

QString fnSerialIn(const FiscalDocument &document)
{
    // Scans the document's TLV entries for the FN serial tag and returns its bytes as Latin-1
    // text. A document without that tag gives an empty string.
    for (const Tlv::Entry &entry : Tlv::parse(document.tlv))
        if (entry.tag == Tag::FnSerial)
            return QString::fromLatin1(entry.value); // digits only
    return {};
}

// Re-registration with a new FN on both table layouts: the old one registers the new storage with the
// registration report, the new one with the re-registration report naming the replacement.
class FNReplacementOnEmulator : public RegistrationRunOnEmulator, public ::testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(FNReplacementOnEmulator, RegistersTheNewStorageAndKeepsTheOldArchiveBySerial)
{
    // True switches to the new table layout before anything is registered.
    if (GetParam())
        device->setProfile(ModelProfile::newLayout());
    run.RegisterKKT(firstRegistration());
    const QString oldSerial = device->model().fiscal.serial();
    const int oldRegistration = device->model().fiscal.registrations().back().documentNumber;
    // Replacement fails in fiscal mode, so fiscal mode is closed first, begin before close.
    EXPECT_FALSE(device->replaceFiscalStorage()) << "a storage in fiscal mode stays in the register";

    ASSERT_EQ(driver.FNBeginCloseFiscalMode(), 0);
    ASSERT_EQ(driver.FNCloseFiscalMode(), 0);
    // The closing document's number is kept so it can be found in the old storage's archive later.
    const int closingDocument = driver.get_DocumentNumber();
    const std::optional<QString> newSerial = device->replaceFiscalStorage();
    ASSERT_TRUE(newSerial);
    EXPECT_NE(*newSerial, oldSerial);
    ASSERT_EQ(driver.FNGetStatus(), 0);
    EXPECT_EQ(driver.get_FNLifeState(), FiscalStorage::ReadyForFiscalization);
    // The new storage starts ready for fiscalization, with its document number at 0.
    EXPECT_EQ(driver.get_DocumentNumber(), 0);

    TRegParams replacement = firstRegistration();
    replacement.FirstTime = false;
    replacement.NewFN = true;
    replacement.ReasonCode = 1;
    // The report type this replacement produces depends on the layout, as checked below.
    run.RegisterKKT(replacement);

    const std::shared_ptr<EmulatedRegister> restarted = fixture.createRegister();
    const FiscalStorage &fiscal = restarted->model().fiscal;
    EXPECT_EQ(fiscal.serial(), *newSerial);
    EXPECT_EQ(fiscal.lifeState(), FiscalStorage::FiscalMode);
    ASSERT_EQ(fiscal.registrations().size(), 1u);
    EXPECT_EQ(fiscal.registrations().front().documentNumber, 1) << "the new storage numbers its own documents";
    ASSERT_EQ(fiscal.replaced().size(), 1u);
    EXPECT_EQ(fiscal.replaced().front().serial, oldSerial);
    // The replaced list records the old serial and its last document, which is the closing one.
    EXPECT_EQ(fiscal.replaced().front().lastDocument, closingDocument);

    const EmulatorDatabase &database = restarted->database();
    // Archived documents are looked up by serial and number, so the old storage's reports stay
    // reachable after the replacement.
    const auto oldReport = fiscal.find(database, oldSerial, oldRegistration);
    ASSERT_TRUE(oldReport);
    EXPECT_EQ(oldReport->type, FiscalDocumentType::Registration);
    EXPECT_EQ(fnSerialIn(*oldReport), oldSerial);
    const auto oldClosing = fiscal.find(database, oldSerial, closingDocument);
    ASSERT_TRUE(oldClosing);
    EXPECT_EQ(oldClosing->type, FiscalDocumentType::CloseFiscalMode);
    const auto newReport = fiscal.find(database, *newSerial, 1);
    ASSERT_TRUE(newReport);
    EXPECT_EQ(newReport->type, GetParam() ? FiscalDocumentType::Reregistration : FiscalDocumentType::Registration);
    EXPECT_EQ(fnSerialIn(*newReport), *newSerial);
    // The closing document's number exists only in the old serial's archive; the new storage holds
    // just document 1.
    EXPECT_FALSE(fiscal.find(database, *newSerial, closingDocument)) << "the old archive is not the new storage's";

    TRegParams result = replacement;
    run.ReadRegistrationResult(result);
    EXPECT_EQ(result.FNSerial, *newSerial);
    EXPECT_EQ(result.DocNumber, 1);
    EXPECT_EQ(result.RNM, replacement.RNM);
}

INSTANTIATE_TEST_SUITE_P(RegistrationRun, FNReplacementOnEmulator, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             // Names each instance after its layout rather than after true or
                             // false.
                             return std::string(info.param ? "NewTableLayout" : "OldTableLayout");
                         });

// The replacement report on a storage that did not replace one is refused as a wrong state.
TEST_F(RegistrationRunOnEmulator, ReplacementReportNeedsAReplacedStorage)
{
    // This fresh storage never replaced another, so a report naming a replacement is refused and
    // nothing is registered.
    device->setProfile(ModelProfile::newLayout());
    TRegParams replacement = firstRegistration();
    replacement.FirstTime = false;
    replacement.NewFN = true;
    replacement.ReasonCode = 1;
    EXPECT_THROW(run.RegisterKKT(replacement), Exception);
    EXPECT_TRUE(device->model().fiscal.registrations().empty());
}
