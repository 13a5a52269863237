// Register files written by earlier releases of the programs through their own calls (tests/data/earlier-releases,
// made by make-fixtures.sh there from the history): each opens without a question, reads as the release that wrote
// it read it, and goes on. A state that release took and this one refuses loads, and the call that would use it
// answers an error naming it, while a cancel still works.

#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ReceiptModel.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QString EarlierReleasesFolder = QStringLiteral(TAVRIX_TEST_DATA_DIR "/earlier-releases");

// One file of the folder: <release>/<case>.sqlite beside <case>.json.
struct EarlierReleaseFile
{
    std::string release;
    std::string caseName;
};

void PrintTo(const EarlierReleaseFile &file, std::ostream *out)
{
    *out << file.release << '/' << file.caseName;
}

QJsonObject writtenBeside(const QString &file)
{
    QFile json(file.chopped(QStringLiteral(".sqlite").size()) + QStringLiteral(".json"));
    return json.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(json.readAll()).object() : QJsonObject();
}

// Every file of the folder, or those the release left with a receipt open.
std::vector<EarlierReleaseFile> earlierReleaseFiles(bool receiptOpen = false)
{
    std::vector<EarlierReleaseFile> files;
    const QDir folder(EarlierReleasesFolder);
    for (const QString &release : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QFileInfo &file :
             QDir(folder.filePath(release)).entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name))
            if (!receiptOpen || writtenBeside(file.filePath()).value("state").toObject().contains("subtotal"))
                files.push_back({release.toStdString(), file.completeBaseName().toStdString()});
    return files;
}

// What this release refuses in a stored state an earlier one took: the receipt (it shows no subtotal, and is
// neither added to nor closed), the document its close makes, the send of the composite tag being built, or that
// composite itself (it is neither added to nor sent). The receipt closes after either of the last two.
enum class Refused { Receipt, Document, CompositeSend, Composite };

bool compositeRefused(Refused refused)
{
    return refused == Refused::CompositeSend || refused == Refused::Composite;
}

// What a case's open receipt answers today where this release refuses what the earlier one took: 94 with a
// description holding `names`.
struct RefusedUse
{
    const char *caseName;
    Refused refused;
    const char *names;
};

const RefusedUse RefusedUses[] = {
    {"subtotal-below-zero", Refused::Receipt, "промежуточный итог чека -8.00 ниже нуля"},
    {"charge-storno-below-discount", Refused::Receipt, "промежуточный итог чека -2.00 ниже нуля"},
    {"control-characters", Refused::Receipt, "тег 1191: Символ U+001B в позиции 2 не печатается"},
    {"unprintable-line-name", Refused::Receipt, "название: Символ U+0009 в позиции 5 не печатается"},
    {"fractional-line-amount", Refused::Receipt, "цена 99.9999 или сумма 99.9999 не в целых копейках"},
    {"fractional-price", Refused::Receipt, "цена 99.9999 или сумма 100.00 не в целых копейках"},
    {"fractional-discount", Refused::Receipt, "скидки 0.0001 или надбавки 0.00 не в целых копейках"},
    {"fine-quantity", Refused::Receipt, "количество 1.0000001 точнее, чем хранит ККТ"},
    {"line-past-six-bytes", Refused::Receipt, "цена 1000000000.00 при количестве 9999999 не принимается ККТ"},
    {"byte-fields-past-one-byte", Refused::Receipt, "налог 256 или признаки расчёта 4 и 1 не умещаются в байт"},
    {"long-composite", Refused::Composite, "Составной тег 1223 из 70176 байт"},
    {"composite-control-characters", Refused::CompositeSend, "Символ U+001B в позиции 2 не печатается"},
};

const RefusedUse *refusedUseOf(const std::string &caseName)
{
    const auto found = std::find_if(std::begin(RefusedUses), std::end(RefusedUses),
                                    [&](const RefusedUse &use) { return caseName == use.caseName; });
    return found == std::end(RefusedUses) ? nullptr : found;
}

Currency amountRead(const QJsonValue &value)
{
    return Currency::fromScaled(value.toString().toLongLong());
}

class EarlierReleaseFileOpens : public ::testing::TestWithParam<EarlierReleaseFile>
{
protected:
    void SetUp() override
    {
        source = EarlierReleasesFolder + QStringLiteral("/%1/%2.sqlite").arg(QString::fromStdString(GetParam().release),
                                                                             QString::fromStdString(GetParam().caseName));
        written = writtenBeside(source);
        state = written.value("state").toObject();
        ASSERT_FALSE(state.isEmpty()) << "no state read by the release beside " << source.toStdString();
        ASSERT_TRUE(folder.isValid());
    }

    // A copy of the file, opened as a program starts on it: no question may be asked.
    std::unique_ptr<TZelfa> open(const QString &name)
    {
        const QString path = folder.filePath(name);
        if (!QFile::copy(source, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            return nullptr;
        EmulatorOptions options;
        options.databasePath = path;
        const QDateTime clock = QDateTime::fromString(written.value("clock").toString(), Qt::ISODate);
        options.clock = [clock] { return clock; };
        options.seed = static_cast<quint32>(written.value("seed").toInteger());
        const InstalledEmulatorDialogs dialogs;
        ScriptedPrompts prompts; // a question fails the test
        try {
            return std::make_unique<TZelfa>(EmulatedRegister::create(options));
        } catch (const Exception &e) {
            ADD_FAILURE() << "the file did not open: " << e.message().toStdString();
            return nullptr;
        }
    }

    QJsonObject written;
    QJsonObject state;
    QString source;
    QTemporaryDir folder;
};

// A file the release left with a receipt open.
class EarlierReleaseReceipt : public EarlierReleaseFileOpens
{
};

std::string whatItAnswered(TZelfa &driver)
{
    return driver.get_ResultCodeDescription().toStdString();
}

// The last call's description names what is wrong in these words.
::testing::AssertionResult itsAnswerNames(TZelfa &driver, const char *names)
{
    const QString description = driver.get_ResultCodeDescription();
    if (description.contains(QString::fromUtf8(names)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the answer \"" << description.toStdString() << "\" does not name \"" << names
                                         << '"';
}

// A receipt that can only be cancelled shows no subtotal: the subtotal answers 94 naming what is wrong, as its
// close does.
void expectNoSubtotal(TZelfa &driver, const char *names)
{
    EXPECT_EQ(driver.CheckSubTotal(), 94);
    EXPECT_TRUE(itsAnswerNames(driver, names));
}

// The composite tag 1223 being built is refused where it is sent and, past a tag's length, where it is added to, in
// the same words; the composite stays as it was.
void expectCompositeRefused(TZelfa &driver, Refused refused, const char *names)
{
    if (refused == Refused::Composite) {
        driver.put_TagNumber(1227);
        driver.put_TagType(7);
        driver.put_TagValueStr(QStringLiteral("Иванов"));
        EXPECT_EQ(driver.FNAddTag(), 94);
        EXPECT_TRUE(itsAnswerNames(driver, names));
    }
    driver.put_TagNumber(1223);
    EXPECT_NE(driver.FNSendSTLVTag(), 0);
    EXPECT_TRUE(itsAnswerNames(driver, names));
}

void expectRegistersAsRead(TZelfa &driver, const QJsonObject &registers, bool cash)
{
    const QJsonObject held = registers.value("held").toObject();
    const int answered = registers.value("answered").toInt();
    ASSERT_GT(answered, 0);
    for (int number = 0; number < answered; ++number) {
        SCOPED_TRACE((cash ? "cash register " : "operation register ") + std::to_string(number));
        driver.put_RegisterNumber(number);
        const QJsonValue value = held.value(QString::number(number));
        if (cash) {
            ASSERT_EQ(driver.GetCashReg(), 0) << whatItAnswered(driver);
            EXPECT_EQ(driver.get_ContentsOfCashRegister(), value.isUndefined() ? Currency() : amountRead(value));
        } else {
            ASSERT_EQ(driver.GetOperationReg(), 0) << whatItAnswered(driver);
            EXPECT_EQ(driver.get_ContentsOfOperationRegister(), value.toInt(0));
        }
    }
}

// Everything the release read back through its calls reads the same now, but the subtotal of a receipt that can only
// be cancelled.
void expectAsTheReleaseRead(TZelfa &driver, const QJsonObject &state, const RefusedUse *refused)
{
    ASSERT_EQ(driver.FNGetStatus(), 0) << whatItAnswered(driver);
    EXPECT_EQ(driver.get_DocumentNumber(), state.value("documentNumber").toInt());
    EXPECT_EQ(driver.get_FNLifeState(), state.value("lifeState").toInt());
    ASSERT_EQ(driver.FNGetCurrentSessionParams(), 0) << whatItAnswered(driver);
    EXPECT_EQ(driver.get_SessionNumber(), state.value("sessionNumber").toInt());
    EXPECT_EQ(driver.get_FNSessionState() == 1, state.value("sessionOpen").toBool());
    ASSERT_EQ(driver.GetECRStatus(), 0) << whatItAnswered(driver);
    EXPECT_EQ(driver.get_ECRMode(), state.value("ecrMode").toInt());
    if (refused && refused->refused == Refused::Receipt) {
        expectNoSubtotal(driver, refused->names);
    } else if (state.contains("subtotal")) {
        ASSERT_EQ(driver.CheckSubTotal(), 0) << whatItAnswered(driver);
        EXPECT_EQ(driver.get_Summ1(), amountRead(state.value("subtotal")));
    } else {
        EXPECT_NE(driver.CheckSubTotal(), 0);
    }
    expectRegistersAsRead(driver, state.value("cash").toObject(), true);
    expectRegistersAsRead(driver, state.value("operations").toObject(), false);
    const QJsonArray documents = state.value("documents").toArray();
    EXPECT_EQ(documents.size(), state.value("documentNumber").toInt());
    for (const QJsonValue &value : documents) {
        const QJsonObject document = value.toObject();
        SCOPED_TRACE("document " + std::to_string(document.value("number").toInt()));
        driver.put_DocumentNumber(document.value("number").toInt());
        ASSERT_EQ(driver.FNFindDocument(), document.value("result").toInt()) << whatItAnswered(driver);
        EXPECT_EQ(driver.get_DocumentType(), document.value("type").toInt());
        EXPECT_EQ(driver.get_FiscalSignAsString(), document.value("fiscalSign").toString());
        EXPECT_EQ(driver.get_SessionNumber(), document.value("session").toInt());
        EXPECT_EQ(driver.get_Summ1(), amountRead(document.value("amount")));
    }
}

int32_t payInCash(TZelfa &driver, Currency paid)
{
    driver.put_Summ1(paid);
    driver.put_Summ2(Currency());
    driver.put_Summ3(Currency());
    driver.put_Summ4(Currency());
    driver.put_DiscountOnCheck(0);
    return driver.CloseCheck();
}

// A new receipt sold and closed: the register goes on after the earlier release's file.
void expectANewReceiptCloses(TZelfa &driver)
{
    ASSERT_EQ(driver.FNGetStatus(), 0) << whatItAnswered(driver);
    const int32_t documents = driver.get_DocumentNumber();
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    driver.put_Price(rub(5));
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Tax1(0);
    ASSERT_EQ(driver.Sale(), 0) << whatItAnswered(driver);
    ASSERT_EQ(payInCash(driver, rub(5)), 0) << whatItAnswered(driver);
    driver.put_DocumentNumber(documents + 1);
    EXPECT_EQ(driver.FNFindDocument(), 0) << whatItAnswered(driver);
    EXPECT_EQ(driver.get_DocumentType(), 3);
}

} // namespace

TEST_P(EarlierReleaseFileOpens, ReadsAsItsReleaseReadIt)
{
    const std::unique_ptr<TZelfa> driver = open(QStringLiteral("register.sqlite"));
    ASSERT_TRUE(driver);
    expectAsTheReleaseRead(*driver, state, refusedUseOf(GetParam().caseName));
    if (!state.contains("subtotal"))
        expectANewReceiptCloses(*driver);
}

// The open receipt closes, or its close (or its composite's send) answers an error naming what this release
// refuses in it and changes nothing.
TEST_P(EarlierReleaseReceipt, ClosesOrNamesWhatIsWrong)
{
    const std::unique_ptr<TZelfa> driver = open(QStringLiteral("register.sqlite"));
    ASSERT_TRUE(driver);
    const RefusedUse *refused = refusedUseOf(GetParam().caseName);
    const int32_t documents = state.value("documentNumber").toInt();
    if (refused && compositeRefused(refused->refused))
        expectCompositeRefused(*driver, refused->refused, refused->names);
    // Paid in whole kopecks, as a command carries them; a receipt refused is paid nothing.
    const Currency subtotal = amountRead(state.value("subtotal"));
    const int64_t kopeck = Currency::Scale / 100;
    const bool closeRefused = refused && !compositeRefused(refused->refused);
    const int32_t closed =
        payInCash(*driver, Currency::fromScaled(closeRefused ? 0 : (subtotal.scaled() + kopeck - 1) / kopeck * kopeck));
    if (closeRefused) {
        EXPECT_EQ(closed, 94);
        EXPECT_TRUE(itsAnswerNames(*driver, refused->names));
        ASSERT_EQ(driver->FNGetStatus(), 0);
        EXPECT_EQ(driver->get_DocumentNumber(), documents);
        expectNoSubtotal(*driver, refused->names);
    } else {
        ASSERT_EQ(closed, 0) << whatItAnswered(*driver);
        ASSERT_EQ(driver->FNGetStatus(), 0);
        EXPECT_EQ(driver->get_DocumentNumber(), documents + 1);
    }
}

TEST_P(EarlierReleaseReceipt, CanBeCancelled)
{
    const std::unique_ptr<TZelfa> driver = open(QStringLiteral("register.sqlite"));
    ASSERT_TRUE(driver);
    ASSERT_EQ(driver->CancelCheck(), 0) << whatItAnswered(*driver);
    EXPECT_NE(driver->CheckSubTotal(), 0);
    expectANewReceiptCloses(*driver);
}

std::string earlierReleaseFileName(const ::testing::TestParamInfo<EarlierReleaseFile> &info)
{
    std::string name = info.param.release + "_" + info.param.caseName;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EarlierReleases, EarlierReleaseFileOpens, ::testing::ValuesIn(earlierReleaseFiles()),
                         earlierReleaseFileName);
INSTANTIATE_TEST_SUITE_P(EarlierReleases, EarlierReleaseReceipt, ::testing::ValuesIn(earlierReleaseFiles(true)),
                         earlierReleaseFileName);

// The folder holds files of several releases, so a missing folder is not taken for a pass.
TEST(EarlierReleases, TheirFilesAreThere)
{
    EXPECT_GE(earlierReleaseFiles().size(), 30u);
    EXPECT_GE(earlierReleaseFiles(true).size(), 20u);
}

namespace {

// A state earlier releases' calls stored that this release's refuse, written into a file of this release as they
// wrote it: the lines of the open receipt are rows from position 0 and the newest in the receipt's record.
struct EarlierState
{
    const char *what;
    const char *statement;
    Refused refused;
    const char *names;
};

void PrintTo(const EarlierState &state, std::ostream *out)
{
    *out << state.what;
}

class StoredStateOfAnEarlierRelease : public ::testing::TestWithParam<EarlierState>
{
};

void changeFile(const QString &path, const char *statement)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QString::fromUtf8(statement))) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// The file opens without a question; the call that would use the state answers 94 naming it and keeps nothing; the
// receipt can be cancelled and the register goes on.
TEST_P(StoredStateOfAnEarlierRelease, LoadsAndIsRefusedWhereItWouldBeUsed)
{
    EmulatorFixture fixture;
    int32_t documents = 0;
    {
        TZelfa driver(fixture.createRegister());
        ASSERT_EQ(registerFiscalStorage(driver), 0);
        ASSERT_EQ(driver.OpenSession(), 0);
        for (std::size_t i = 0; i <= ReceiptModel::NewestItemsLimit + 1; ++i) {
            driver.put_StringForPrinting(QStringLiteral("Открытый чек"));
            driver.put_Price(rub(2));
            driver.put_Quantity(1);
            driver.put_Department(1);
            ASSERT_EQ(driver.Sale(), 0);
        }
        ASSERT_EQ(driver.FNGetStatus(), 0);
        documents = driver.get_DocumentNumber();
    }
    changeFile(fixture.databasePath(), GetParam().statement);

    const InstalledEmulatorDialogs dialogs;
    ScriptedPrompts prompts; // a question fails the test
    std::unique_ptr<TZelfa> driver;
    try {
        driver = std::make_unique<TZelfa>(fixture.createRegister());
    } catch (const Exception &e) {
        FAIL() << "the file did not open: " << e.message().toStdString();
    }
    const char *names = GetParam().names;
    if (compositeRefused(GetParam().refused)) {
        expectCompositeRefused(*driver, GetParam().refused, names);
        ASSERT_EQ(payInCash(*driver, rub(12)), 0) << whatItAnswered(*driver);
        return;
    }
    EXPECT_EQ(payInCash(*driver, rub(12)), 94);
    EXPECT_TRUE(itsAnswerNames(*driver, names));
    if (GetParam().refused == Refused::Receipt) {
        expectNoSubtotal(*driver, names);
        // Nor may the receipt grow.
        driver->put_StringForPrinting(QStringLiteral("Товар"));
        driver->put_Price(rub(1));
        driver->put_Quantity(1);
        driver->put_Department(1);
        EXPECT_EQ(driver->Sale(), 94);
        EXPECT_TRUE(itsAnswerNames(*driver, names));
    }
    ASSERT_EQ(driver->FNGetStatus(), 0);
    EXPECT_EQ(driver->get_DocumentNumber(), documents);
    ASSERT_EQ(driver->CancelCheck(), 0) << whatItAnswered(*driver);
    expectANewReceiptCloses(*driver);
}

INSTANTIATE_TEST_SUITE_P(
    EarlierReleases, StoredStateOfAnEarlierRelease,
    ::testing::Values(
        EarlierState{"LinePriceOfTheLargestInteger",
                     "UPDATE receipt_items SET json = json_set(json, '$.price', '9223372036854775807') "
                     "WHERE position = 0",
                     Refused::Receipt,
                     "строка 1: цена 922337203685477.5807 при количестве 1 не принимается ККТ"},
        EarlierState{"LineAmountPastSixBytes",
                     "UPDATE receipt_items SET json = json_set(json, '$.amount', '28147497671065600') WHERE position = 0",
                     Refused::Receipt, "итог строк чека или его отдела вне диапазона 0..2814749767106.55"},
        EarlierState{"LinesTotalPastTheMoneyType",
                     "UPDATE receipt_items SET json = json_set(json, '$.amount', '9223372036854775800')",
                     Refused::Receipt, "итог строк чека или его отдела вне диапазона"},
        EarlierState{"LineTaxPastOneByte",
                     "UPDATE receipt_items SET json = json_set(json, '$.tax', 256) WHERE position = 0",
                     Refused::Receipt, "налог 256 или признаки расчёта 4 и 1 не умещаются в байт"},
        EarlierState{"LineAmountOfHundredthsOfKopecks",
                     "UPDATE receipt_items SET json = json_set(json, '$.amount', '19999') WHERE position = 1",
                     Refused::Receipt, "строка 2: цена 2.00 или сумма 1.9999 не в целых копейках"},
        EarlierState{"LineQuantityOfTenToTheMinus300",
                     "UPDATE device_state SET json = json_set(json, '$.items[0].quantity', 1e-300) "
                     "WHERE part = 'receipt'",
                     Refused::Receipt, "количество 1e-300 точнее, чем хранит ККТ"},
        EarlierState{"LineRowNameWithAnEscape",
                     "UPDATE receipt_items SET json = json_set(json, '$.name', 'Хлеб' || char(27)) WHERE position = 0",
                     Refused::Receipt, "строка 1: название: Символ U+001B в позиции 5 не печатается ККТ"},
        EarlierState{"LineTagWithControlCharacters",
                     "UPDATE device_state SET json = json_set(json, '$.items[0].tags', 'a8040300411b07') "
                     "WHERE part = 'receipt'",
                     Refused::Receipt, "тег 1192: Символ U+001B в позиции 2 не печатается ККТ"},
        EarlierState{"DiscountsAtTheSixByteBound",
                     "UPDATE device_state SET json = json_set(json, '$.discounts', '28147497671065500') "
                     "WHERE part = 'receipt'",
                     Refused::Receipt, "промежуточный итог чека -2814749767094.55 ниже нуля"},
        EarlierState{"DiscountOfAHundredthOfAKopeck",
                     "UPDATE device_state SET json = json_set(json, '$.discounts', '1') WHERE part = 'receipt'",
                     Refused::Receipt, "скидки 0.0001 или надбавки 0.00 не в целых копейках"},
        EarlierState{"DocumentTagWithControlCharacters",
                     "UPDATE device_state SET json = json_set(json, '$.documentTags', 'a8040300411b07') "
                     "WHERE part = 'fiscal'",
                     Refused::Document,
                     "не могут войти в документ (тег 1192: Символ U+001B в позиции 2 не печатается ККТ"},
        EarlierState{"CompositeMemberWithControlCharacters",
                     "UPDATE device_state SET json = json_set(json, '$.compositeTag', 1223, "
                     "'$.composite', 'a8040300411b07') WHERE part = 'fiscal'",
                     Refused::CompositeSend, "Символ U+001B в позиции 2 не печатается ККТ"},
        // Two members of 40 000 bytes each.
        EarlierState{"CompositePastATagsLength",
                     "UPDATE device_state SET json = json_set(json, '$.compositeTag', 1223, '$.composite', "
                     "'a704409c' || replace(hex(zeroblob(40000)), '00', '41') || "
                     "'a704409c' || replace(hex(zeroblob(40000)), '00', '41')) WHERE part = 'fiscal'",
                     Refused::Composite, "Составной тег 1223 из 80008 байт, сохранённый в базе данных эмулятора, "
                                         "длиннее 65535 байт"}),
    [](const ::testing::TestParamInfo<EarlierState> &info) { return std::string(info.param.what); });
