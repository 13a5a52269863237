/*
 * Unit tests for the main window's helper logic: captions built from connection settings and the
 * program version, status-bar result and timing strings, password parsing and key checks,
 * group-list text and component naming, and the language choice kept in a per-user settings file.
 * The LanguageFile fixture points XDG_CONFIG_HOME at a temporary folder and clears the language
 * cache before and after each test. Tests that loop over cases move XDG_CONFIG_HOME to a fresh
 * subfolder per case, because settings read once stay cached. The language tests expect a stored
 * value to win over LANG, and the first answer to hold until the cache is reset.
 */
#include "core/DriverTypes.h"
#include "core/LangUtils.h"
#include "core/VersionInfo.h"
#include "driver/Exceptions.h"
#include "shell/MainWindowLogic.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/ComPort.h"

#include "ProgramVersion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(MainCaption, FollowsConnectionType)
{
    const QString base = QStringLiteral("B");
    // Type 0 is serial: the second field gives COM3 and baud index 1 maps to 4800, as the table
    // test below also expects.
    TConnectionInfo serial{0, 3, 1, {}, {}, 0};
    EXPECT_EQ(ConnectionCaption(base, serial), QStringLiteral("B [Serial: COM3 Baudrate 4800]"));
    // Types 1 and 2 both give the DCOM caption with the host field, and index 6 maps to 115200.
    for (int type : {1, 2}) {
        TConnectionInfo dcom{type, 2, 6, QStringLiteral("host"), {}, 0};
        EXPECT_EQ(ConnectionCaption(base, dcom), QStringLiteral("B [DCOM:host COM2 Baudrate 115200]"));
    }
    // Type 6 uses the address and port-number fields and ignores the serial fields.
    TConnectionInfo tcp{6, 0, 0, {}, QStringLiteral("192.168.1.5"), 7778};
    EXPECT_EQ(ConnectionCaption(base, tcp), QStringLiteral("B [TCP: 192.168.1.5: 7778]"));
    // Any other type, here 3, must leave the base caption unchanged even with every field filled.
    TConnectionInfo other{3, 1, 1, QStringLiteral("x"), QStringLiteral("y"), 1};
    EXPECT_EQ(ConnectionCaption(base, other), base);
}

TEST(MainCaption, BaudRateIndexTable)
{
    // Indexes 0 to 9 map to rates, while out-of-range indexes such as 10 and -1 fall back to 4800,
    // the rate of index 1.
    const std::pair<int, int> cases[] = {{0, 2400}, {1, 4800}, {2, 9600}, {6, 115200}, {9, 921600},
                                         {10, 4800}, {-1, 4800}};
    for (const auto &[index, rate] : cases)
        EXPECT_EQ(IntToBaudRate(index), rate) << index;
}

TEST(MainCaption, BaseCarriesVersion)
{
    EXPECT_EQ(GetDefCaption(), QStringLiteral("Тест драйвера кассовой техники %1 (64-bit)").arg(GetFileVersionInfoStr()));
}

TEST(StatusTexts, ResultAndElapsed)
{
    EXPECT_EQ(ResultText(0, QStringLiteral("Ошибок нет")), QStringLiteral("(0) Ошибок нет"));
    EXPECT_EQ(ResultText(-3, QStringLiteral("Порт недоступен")), QStringLiteral("(-3) Порт недоступен"));
    // Milliseconds are printed as given, zero included.
    EXPECT_EQ(ElapsedText(1500), QStringLiteral("1500 мс"));
    EXPECT_EQ(ElapsedText(0), QStringLiteral("0 мс"));
}

TEST(PasswordText, StrictDecimalThirtyTwoBit)
{
    // The password must be decimal with an optional single sign and fit int32. Leading zeros and
    // one trailing newline are accepted, but two newlines, spaces, a dot, hex and 2147483648 give
    // no value.
    const std::pair<const char *, std::optional<int32_t>> cases[] = {
        {"30", 30},       {"0", 0},         {"-5", -5},           {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},        {"3.", {}},           {"1.5", {}},
        {" 1", {}},       {"1 ", {}},       {"0x1F", {}},         {"99999999999999999999", {}},
        {"+7", 7},        {"+-7", {}},      {"7\n", 7},           {"7\n\n", {}},
        {"\n", {}},       {"-", {}},        {"1a", {}},           {"0000000000000000030", 30},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ParsePassword(QString::fromLatin1(text)), expected) << text;
    // Where ParsePassword returns no value, PasswordFromText throws EConvertError instead.
    EXPECT_THROW(PasswordFromText(QStringLiteral(".")), EConvertError);
}

TEST(PasswordText, PasteCheckLengthBeforeConversion)
{
    EXPECT_NO_THROW(CheckPastedPassword(QString(1024, QLatin1Char('1')).left(9)));
    // The EConvertError handler comes first so that a conversion error fails the test even if
    // EConvertError is a kind of Exception. Too long a paste must fail with the field message
    // before any conversion.
    try {
        CheckPastedPassword(QString(1025, QLatin1Char('1')));
        FAIL() << "1025 characters were accepted";
    } catch (const EConvertError &) {
        FAIL() << "the length is checked first";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Некорректное значение в поле \"Password\""));
    }
    // Short non-numeric text passes the length check and fails in conversion.
    EXPECT_THROW(CheckPastedPassword(QStringLiteral("12a")), EConvertError);
}

TEST(PasswordText, TypedCharacters)
{
    // Digits, the dot, backspace and tab are accepted as typed keys, even though ParsePassword
    // rejects a dot.
    for (QChar c : QStringLiteral("0123456789.\b\t"))
        EXPECT_TRUE(PasswordCharAccepted(c)) << int(c.unicode());
    // Letters, signs, space, carriage return and the 0x16 control character are refused.
    for (QChar c : QStringLiteral("a-+ \r\x16"))
        EXPECT_FALSE(PasswordCharAccepted(c)) << int(c.unicode());
}

TEST(GroupList, TextAndComponentNames)
{
    // The number is zero-padded to two digits after a two-space indent.
    EXPECT_EQ(GroupListText(1, QStringLiteral("Состояние")), QStringLiteral("  01. Состояние"));
    EXPECT_EQ(GroupListText(12, QStringLiteral("Norbix Manager")), QStringLiteral("  12. Norbix Manager"));
    // A taken name gets the first free suffix: _1, then _2 when _1 is also taken.
    EXPECT_EQ(UniqueComponentName(QStringLiteral("fmTabbedPage"), {}), QStringLiteral("fmTabbedPage"));
    EXPECT_EQ(UniqueComponentName(QStringLiteral("fmTabbedPage"), {QStringLiteral("fmTabbedPage")}),
              QStringLiteral("fmTabbedPage_1"));
    EXPECT_EQ(UniqueComponentName(QStringLiteral("fmTabbedPage"),
                                  {QStringLiteral("fmTabbedPage"), QStringLiteral("fmTabbedPage_1")}),
              QStringLiteral("fmTabbedPage_2"));
    // These cases expect a cap of 200, or the fourth argument when it is larger. Below the cap the
    // width is the first argument less 20, with a floor at the second argument: 100 gives 80, 20
    // gives 14, and 200 with a cap of 230 gives 180.
    EXPECT_EQ(ListBoxMaxWidth(745, 14, 0), 200);
    EXPECT_EQ(ListBoxMaxWidth(100, 14, 0), 80);
    EXPECT_EQ(ListBoxMaxWidth(20, 14, 0), 14);
    EXPECT_EQ(ListBoxMaxWidth(745, 14, 0, 230), 230) << "a longer group name widens the list";
    EXPECT_EQ(ListBoxMaxWidth(200, 14, 0, 230), 180);
}

TEST(Version, TextFromCompiledVersion)
{
    EXPECT_EQ(FileVersionText({6, 18, 0, 20}), QStringLiteral("6.18.0.20"));
    // The expected text comes from the compiled ProgramVersion constants, so both getters must
    // report the build's own version.
    const QString expected = QStringLiteral("%1.%2.%3.%4")
                                 .arg(ProgramVersion::Major)
                                 .arg(ProgramVersion::Minor)
                                 .arg(ProgramVersion::Release)
                                 .arg(ProgramVersion::Build);
    EXPECT_EQ(GetFileVersionInfoStr(), expected);
    EXPECT_EQ(GetModuleVersion(), expected);
}

class LanguageFile : public ::testing::Test
{
protected:
    // Resetting on both sides keeps a language cached by one test from leaking into the next.
    void SetUp() override { LangUtils::resetLanguageCache(); }
    void TearDown() override { LangUtils::resetLanguageCache(); }
    void writeFile(const QByteArray &content)
    {
        // An ASSERT in this void helper only returns from the helper, so the calling test still
        // runs on.
        QFile file(GetLanguageParamsFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // FFolder is declared before FConfigHome because members are built in declaration order, and
    // FConfigHome needs the folder's path.
    QTemporaryDir FFolder;
    const TEnvironmentVariable FConfigHome{"XDG_CONFIG_HOME", FFolder.path().toLocal8Bit()};
    const TEnvironmentVariable FLang{"LANG"}; // the tests set it
};

TEST_F(LanguageFile, MissingFileIsRussianAndCreatesTheUserFolder)
{
    qputenv("LANG", "ru_RU.UTF-8");
    const QString userPath = FFolder.filePath(QStringLiteral("VELMAR-M/Zelfa"));
    EXPECT_FALSE(QDir(userPath).exists());
    EXPECT_EQ(GetLanguage(), QStringLiteral("RU"));
    EXPECT_TRUE(QDir(userPath).exists());
    EXPECT_EQ(GetUserVelmarPath(), userPath);
    EXPECT_EQ(GetLanguageParamsFileName(), userPath + QStringLiteral("/locale.ini"));
}

TEST_F(LanguageFile, OnlyExactValuesCount)
{
    // Only an exact upper-case EN under [Locale] counts. Lower case, other codes and other
    // sections fall back to RU.
    const std::pair<const char *, const char *> cases[] = {
        {"[Locale]\nLang=EN\n", "EN"}, {"[Locale]\nLang=en\n", "RU"}, {"[Locale]\nLang=DE\n", "RU"},
        {"[Other]\nLang=EN\n", "RU"},
    };
    int run = 0;
    for (const auto &[content, expected] : cases) {
        // A fresh folder per case: QSettings caches a file it has read in this process.
        qputenv("XDG_CONFIG_HOME", FFolder.filePath(QString::number(++run)).toLocal8Bit());
        // Called so the user folder exists before writeFile opens the file inside it.
        GetUserVelmarPath();
        writeFile(content);
        // Reset after writing, or the previous case's cached answer would be returned.
        LangUtils::resetLanguageCache();
        EXPECT_EQ(GetLanguage(), QString::fromLatin1(expected)) << content;
    }
}

TEST_F(LanguageFile, SetLanguageWritesButTheFirstAnswerIsKept)
{
    qputenv("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(GetLanguage(), QStringLiteral("RU"));
    SetLanguage(QStringLiteral("EN"));
    // SetLanguage writes the file, but the answer cached by the first call stays in force.
    EXPECT_EQ(GetLanguage(), QStringLiteral("RU"));
    LangUtils::resetLanguageCache(); // the next run
    EXPECT_EQ(GetLanguage(), QStringLiteral("EN"));

    QFile file(GetLanguageParamsFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("[Locale]"));
    EXPECT_TRUE(content.contains("Lang=EN"));
}

// The menu's choice takes effect at the next start; the environment decides only while nothing was chosen.
// The language the menu ticks is the one the interface loads.
TEST_F(LanguageFile, TheStoredChoiceDecidesTheInterfaceOverTheEnvironment)
{
    // Each case holds the file content (null for no file), the LANG value, the expected interface
    // locale name and the expected language.
    const struct {
        const char *file;
        const char *lang;
        const char *expected;
        const char *language;
    } cases[] = {{nullptr, "en_US.UTF-8", "en_US", "EN"},
                 {nullptr, "en_GB", "en_GB", "EN"},
                 {nullptr, "ru_RU.UTF-8", "ru_RU", "RU"},
                 {nullptr, "de_DE.UTF-8", "de_DE", "RU"},
                 {nullptr, "C", "C", "RU"},
                 {"[Locale]\nLang=EN\n", "ru_RU.UTF-8", "en", "EN"},
                 {"[Locale]\nLang=RU\n", "en_US.UTF-8", "ru", "RU"},
                 {"[Locale]\nLang=DE\n", "en_US.UTF-8", "ru", "RU"}};
    int run = 0;
    for (const auto &c : cases) {
        qputenv("XDG_CONFIG_HOME", FFolder.filePath(QString::number(++run)).toLocal8Bit());
        GetUserVelmarPath();
        if (c.file)
            writeFile(c.file);
        qputenv("LANG", c.lang);
        LangUtils::resetLanguageCache();
        const std::string context = std::string(c.file ? c.file : "no file") + ' ' + c.lang;
        EXPECT_EQ(InterfaceLocaleName(), QString::fromLatin1(c.expected)) << context;
        EXPECT_EQ(GetLanguage(), QString::fromLatin1(c.language)) << context;
    }
}

TEST_F(LanguageFile, UnwritableFileRaises)
{
    GetUserVelmarPath();
    // A folder at the file's path makes writing impossible, which SetLanguage must report by
    // throwing.
    QDir().mkpath(GetLanguageParamsFileName()); // a folder where the file should be
    EXPECT_THROW(SetLanguage(QStringLiteral("EN")), Exception);
}

TEST(QtOwnTexts, StandardButtonsSpeakRussianWithTheCatalogueInstalled)
{
    QDialogButtonBox before(QDialogButtonBox::Cancel);
    // Ampersands are removed because they only mark keyboard mnemonics; without a catalogue the
    // text is English.
    EXPECT_EQ(before.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    QTranslator translator;
    // This needs the system's Qt Russian translation catalogue to be installed.
    ASSERT_TRUE(InstallQtRussianTranslation(translator)) << "qt6-translations-l10n is installed by install-deps.sh";
    // The box is created after installation so its buttons take the translated texts.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));
}
