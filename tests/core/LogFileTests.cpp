/*
 * Exercises TLogFile and the global logger through temporary files. Each line carries a date, time
 * and thread header, a level tag and rendered parameters. Secrets are masked before writing, files
 * roll over past a size limit, and concurrent writers produce whole lines. LogFileTest gives each
 * test its own TLogFile pointed into a temporary folder, and its logs subfolder is not created
 * here. GlobalLogTest redirects the shared GlobalLogger() for one test, then switches it off and
 * clears its name afterwards, so later tests find it disabled.
 */
#include "core/LogFile.h"
#include "core/untLogger.h"
#include "driver/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing file reads as a marker text, so a comparison fails visibly instead of matching
    // empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // An ASSERT in a void helper only returns from the helper; the calling test goes on after a
    // failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList linesOf(const QString &path)
{
    // Lines end in CRLF, so the split leaves one empty piece after the last line, which is
    // dropped.
    QStringList lines = QString::fromUtf8(contentOf(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text after the header "[date time] [thread] ".
QString bodyOf(const QString &line)
{
    // The header is [dd.mm.yyyy hh:mm:ss.zzz] followed by a bracketed thread id of at least eight
    // digits.
    static const QRegularExpression header(QStringLiteral("^\\[\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[\\d{8,}\\] "));
    const QRegularExpressionMatch match = header.match(line);
    // A line without a header comes back with a prefix, so body comparisons fail instead of
    // passing by accident.
    return match.hasMatch() ? line.mid(match.capturedLength()) : QStringLiteral("<no header> ") + line;
}

class LogFileTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("logs/tavrix.log"));
    TLogFile log;

    void enable()
    {
        log.SetFileName(path);
        log.SetEnabled(true);
    }
};

// Points the program's one log at a temporary file for the logger tests and switches it off after.
class GlobalLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalLogger().SetFileName(path);
        GlobalLogger().SetEnabled(true);
    }
    void TearDown() override
    {
        // Leaves the shared log off and nameless, which DisabledLogCreatesNothing relies on when
        // it checks Enabled().
        GlobalLogger().SetEnabled(false);
        GlobalLogger().SetFileName(QString());
    }
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("global.log"));
};

} // namespace

TEST_F(LogFileTest, DisabledLogCreatesNothing)
{
    log.SetFileName(path);
    log.Info(QStringLiteral("dropped"));
    log.Error(QStringLiteral("dropped"), Exception(QStringLiteral("x")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).path()));
    EXPECT_FALSE(GlobalLogger().Enabled());
}

TEST_F(LogFileTest, LinesCarryHeaderAndLevelTagAndThePrivateMode)
{
    enable();
    log.Trace(QStringLiteral("t"));
    log.Info(QStringLiteral("и"));
    log.Error(QStringLiteral("e"));
    log.Debug(QStringLiteral("d"));
    log.Error(QStringLiteral("failed"), Exception(QStringLiteral("нет связи")));
    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 5);
    QStringList bodies;
    for (const QString &line : lines)
        bodies << bodyOf(line);
    // Level tags are padded to five characters, so INFO gets a leading space. An exception's
    // message follows the text after one space.
    EXPECT_EQ(bodies, QStringList({"[TRACE] t", "[ INFO] и", "[ERROR] e", "[DEBUG] d", "[ERROR] failed нет связи"}));
    EXPECT_TRUE(contentOf(path).endsWith("\r\n"));
    // No read or write bits for group or others may be set on the created log.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(LogFileTest, ParameterListsAreRendered)
{
    enable();
    log.Debug(QStringLiteral("Sale"), QVariantList{QVariant(), QStringLiteral("a\nb"), QString(), 5}, QStringLiteral("ok"));
    log.Debug(QStringLiteral("Beep"), QVariant(0));
    log.Info(QStringLiteral("Connect"), QVariantList{});
    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 3);
    // A null value prints NULL. Strings are single-quoted, with a control character written as #$
    // and two hex digits outside the quotes. The result follows an equals sign.
    EXPECT_EQ(bodyOf(lines[0]), QStringLiteral("[DEBUG] Sale(NULL, 'a'#$0A'b', '', 5)='ok'"));
    // A lone value prints only as a result, while an empty list prints empty parentheses.
    EXPECT_EQ(bodyOf(lines[1]), QStringLiteral("[DEBUG] Beep=0"));
    EXPECT_EQ(bodyOf(lines[2]), QStringLiteral("[ INFO] Connect()"));
    // A text starting with a control character begins with its code, with no empty quotes before
    // it.
    EXPECT_EQ(LogValueText(QStringLiteral("\x01x")), QStringLiteral("#$01'x'"));
}

TEST(MaskSecrets, HidesPasswordsAndTokensButKeepsTheRest)
{
    // Covers a JSON key with an escaped quote, a key sharing the token prefix that must stay
    // intact, a query parameter, a Bearer header and a key ending in Password. A plain URL is left
    // alone.
    const struct { const char *line, *masked; } cases[] = {
        {R"(POST: {"Login":"kassa","Password":"p\"w","INN":"7700"})", R"(POST: {"Login":"kassa","Password":"***","INN":"7700"})"},
        {R"({"token": "abc.def", "tokenExpirationDate":"2030"})", R"({"token": "***", "tokenExpirationDate":"2030"})"},
        {"password=secret&user=u", "password=***&user=u"},
        {"Authorization: Bearer eyJ0 next", "Authorization: *** next"},
        {"SysAdminPassword: 30", "SysAdminPassword: ***"},
        {"GET: https://host/api/v1/Status", "GET: https://host/api/v1/Status"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MaskSecrets(QString::fromUtf8(c.line)), QString::fromUtf8(c.masked)) << c.line;
}

TEST_F(LogFileTest, SecretsNeverReachTheFile)
{
    enable();
    log.Debug(QStringLiteral(R"(POST: {"Password":"s3cret","token":"T0KEN"})"));
    const QByteArray content = contentOf(path);
    EXPECT_FALSE(content.contains("s3cret"));
    EXPECT_FALSE(content.contains("T0KEN"));
}

TEST_F(LogFileTest, RollOverShiftsTheFilesAfterTheLineIsWritten)
{
    enable();
    // The small line leaves .1.log untouched while the 1048576-character line triggers a roll, so
    // this maximum of 1 is not counted in bytes.
    log.SetMaxFileSize(1);
    log.SetMaxFileCount(3);
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path + ".1.log", "one");
    writeFile(path + ".2.log", "two");
    writeFile(path + ".3.log", "three");
    // A stray file without the .log suffix at the last slot's number, which the roll removes.
    writeFile(path + ".3", "stray");
    log.Info(QStringLiteral("small"));
    EXPECT_EQ(contentOf(path + ".1.log"), QByteArray("one"));

    const QString big(1048576, QLatin1Char('x'));
    // The roll happens after writing. The big line lands in .1.log next to the small one, older
    // files shift up by one, and "three" is dropped because the count is 3.
    log.Info(big);
    EXPECT_FALSE(QFileInfo::exists(path + ".3"));
    EXPECT_EQ(contentOf(path + ".3.log"), QByteArray("two"));
    EXPECT_EQ(contentOf(path + ".2.log"), QByteArray("one"));
    const QStringList rolled = linesOf(path + ".1.log");
    ASSERT_EQ(rolled.size(), 2);
    EXPECT_EQ(bodyOf(rolled[1]), QStringLiteral("[ INFO] ") + big);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(path + ".4.log"));

    // The fresh main file starts empty and takes only the next line.
    log.Info(QStringLiteral("after"));
    EXPECT_EQ(linesOf(path).size(), 1);
}

TEST_F(LogFileTest, WithoutACountTheFileJustGrows)
{
    enable();
    log.SetMaxFileSize(1);
    // A count of zero turns rolling off even when the size limit is exceeded.
    log.SetMaxFileCount(0);
    log.Info(QString(1048576, QLatin1Char('y')));
    log.Info(QStringLiteral("more"));
    EXPECT_EQ(linesOf(path).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(path + ".1.log"));
}

TEST_F(LogFileTest, OnlyAChangeOfNameOrSwitchReopensTheFile)
{
    enable();
    log.Info(QStringLiteral("first"));
    const QString moved = folder.filePath(QStringLiteral("moved.log"));
    ASSERT_TRUE(QFile::rename(path, moved));
    // Setting the same name again keeps the open handle, so the second line also goes to the
    // renamed file.
    log.SetFileName(path);
    log.Info(QStringLiteral("second"));
    EXPECT_EQ(linesOf(moved).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(path));

    // Switching off and on reopens by name, creating a new file at the original path.
    log.SetEnabled(false);
    log.SetEnabled(true);
    log.Info(QStringLiteral("third"));
    EXPECT_EQ(linesOf(path).size(), 1);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedDropsLines)
{
    log.SetFileName(folder.filePath(QStringLiteral("a/b/c.log")));
    log.SetEnabled(true);
    log.Info(QStringLiteral("lost"));
    // The missing a/b folders are not created, and Info neither throws nor writes anywhere.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("a/b"))));
}

TEST_F(LogFileTest, LinesOfSeveralThreadsNeverInterleave)
{
    enable();
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([this, t] {
            // Four writers of 200 lines each make 800 lines. Each must match the whole pattern, so
            // any interleaving breaks a line.
            for (int i = 0; i < 200; ++i)
                log.Debug(QStringLiteral("thread %1 line %2 ").arg(t).arg(i) + QString(100, QLatin1Char('z')));
        });
    }
    for (auto &writer : writers)
        writer.join();
    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 800);
    static const QRegularExpression body(QStringLiteral("^\\[DEBUG\\] thread \\d line \\d+ z{100}$"));
    for (const QString &line : lines)
        ASSERT_TRUE(body.match(bodyOf(line)).hasMatch()) << line.toStdString();
}

TEST_F(GlobalLogTest, LoggerPutsItsNameFirstAndDumpsDataInTwenties)
{
    const TLogger logger(QStringLiteral("TNorbixClient"));
    logger.Error(QStringLiteral("no exception"));
    const Exception failure(QStringLiteral("timeout"));
    logger.Error(QStringLiteral("request"), &failure);
    logger.WriteMethodValue(QStringLiteral("Amount"), 150);
    logger.WriteSeparator();
    // 41 bytes dump as lines of twenty: 20, 20, then 1. An empty reception still writes one line
    // with its arrow.
    logger.WriteTxData(QByteArray(41, char(0xAB)));
    logger.WriteRxData(QByteArray());
    QStringList bodies;
    for (const QString &line : linesOf(path))
        bodies << bodyOf(line);
    const QString twenty = QStringLiteral("AB ").repeated(19) + QStringLiteral("AB");
    // TLogger puts an exception's message in parentheses, unlike TLogFile's plain space. The
    // separator is sixty dashes at INFO level.
    EXPECT_EQ(bodies, QStringList({"[ERROR] TNorbixClient no exception",
                                   "[ERROR] TNorbixClient request (timeout)",
                                   "[DEBUG] TNorbixClient Amount: 150",
                                   "[ INFO] TNorbixClient " + QString(60, QLatin1Char('-')),
                                   "[DEBUG] TNorbixClient -> " + twenty,
                                   "[DEBUG] TNorbixClient -> " + twenty,
                                   "[DEBUG] TNorbixClient -> AB",
                                   "[DEBUG] TNorbixClient <- "}));
}
