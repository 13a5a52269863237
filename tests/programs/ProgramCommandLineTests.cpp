// Both programs run as a user would start them, without a display: what the command line asks for is
// answered before any window or application object that needs one.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

// exitCode stays -1 when runWithoutDisplay gives up, either because the program did not finish or
// because it crashed. Tests use that value to tell a hang from a refusal.
struct ProgramRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

ProgramRun runWithoutDisplay(const QString &program, const QStringList &arguments, const QString &lang)
{
    // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed so the child finds no display and
    // no forced platform. Anything that needs a window would then fail instead of printing.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // LANG picks the language the program answers in. HelpFollowsTheWorkbenchLanguage relies on
    // this.
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    // waitForFinished returns false after 60 s. A crash gives CrashExit. Either way the returned
    // run has exit code -1 and empty texts.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The program paths and the version come from preprocessor macros that the build defines.
const QString Workbench = QStringLiteral(TAVRIXTST_PATH);
const QString Wizard = QStringLiteral(ORVENA_PATH);
const QString Version = QStringLiteral(PROGRAM_VERSION);
const QString English = QStringLiteral("en_US.UTF-8");

bool hasCyrillic(const QString &text)
{
    // A single character of the Cyrillic script is enough for a match.
    return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
}

} // namespace

TEST(ProgramCommandLine, HelpAndVersionPrintAndEndWithoutADisplay)
{
    struct Case
    {
        QString program;
        QStringList arguments;
        QString expected;
    };
    // The expected output is compared whole, including the trailing newline. For example,
    // "TavrixTst " followed by the version and "\n".
    const std::vector<Case> cases = {
        {Workbench, {QStringLiteral("--version")}, QStringLiteral("TavrixTst ") + Version + QLatin1Char('\n')},
        {Workbench, {QStringLiteral("-v")}, QStringLiteral("TavrixTst ") + Version + QLatin1Char('\n')},
        {Wizard, {QStringLiteral("--version")}, QStringLiteral("Orvena ") + Version + QLatin1Char('\n')},
        // Qt's own options are accepted before and after ours, with a blank or an equals sign.
        {Workbench, {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=Fusion"), QStringLiteral("--version")},
         QStringLiteral("TavrixTst ") + Version + QLatin1Char('\n')},
        {Wizard, {QStringLiteral("--version"), QStringLiteral("-reverse"), QStringLiteral("-style"), QStringLiteral("Fusion")},
         QStringLiteral("Orvena ") + Version + QLatin1Char('\n')},
    };
    for (const Case &c : cases) {
        const ProgramRun run = runWithoutDisplay(c.program, c.arguments, English);
        // The arguments, joined with blanks, label each failure so the failing case can be
        // identified.
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 0) << what << "\n" << run.errors.toStdString();
        EXPECT_EQ(run.output, c.expected) << what;
    }
    for (const QString &program : {Workbench, Wizard}) {
        const ProgramRun run = runWithoutDisplay(program, {QStringLiteral("--help")}, English);
        EXPECT_EQ(run.exitCode, 0) << program.toStdString() << "\n" << run.errors.toStdString();
        // Help must list both the program's own option and one of Qt's, showing that Qt's options
        // are described alongside the program's.
        EXPECT_TRUE(run.output.contains(QStringLiteral("--version"))) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QStringLiteral("-platform"))) << run.output.toStdString();
    }
}

TEST(ProgramCommandLine, HelpFollowsTheWorkbenchLanguage)
{
    const ProgramRun english = runWithoutDisplay(Workbench, {QStringLiteral("--help")}, English);
    EXPECT_FALSE(hasCyrillic(english.output)) << english.output.toStdString();
    const ProgramRun russian = runWithoutDisplay(Workbench, {QStringLiteral("--help")}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_TRUE(hasCyrillic(russian.output)) << russian.output.toStdString();
}

TEST(ProgramCommandLine, AWrongCommandLineEndsWithTheParsersMessage)
{
    struct Case
    {
        QString program;
        QStringList arguments;
        // named is the text that the parser's message must contain. For -x it includes the quotes,
        // as in 'x'.
        QString named;
    };
    const std::vector<Case> cases = {
        {Workbench, {QStringLiteral("--no-such-option")}, QStringLiteral("no-such-option")},
        {Wizard, {QStringLiteral("-x")}, QStringLiteral("'x'")},
        {Wizard, {QStringLiteral("receipts.txt")}, QStringLiteral("receipts.txt")},
        // A Qt option without its value.
        {Workbench, {QStringLiteral("-platform")}, QStringLiteral("platform")},
    };
    for (const Case &c : cases) {
        const ProgramRun run = runWithoutDisplay(c.program, c.arguments, English);
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_NE(run.exitCode, 0) << what;
        // -1 can only come from runWithoutDisplay giving up, so this tells a hang or crash apart
        // from a proper failing exit.
        EXPECT_NE(run.exitCode, -1) << what << ": the program did not end by itself";
        // Nothing may reach standard output: the message belongs on standard error.
        EXPECT_TRUE(run.output.isEmpty()) << what << ": " << run.output.toStdString();
        EXPECT_TRUE(run.errors.contains(c.named)) << what << ": " << run.errors.toStdString();
    }
}
