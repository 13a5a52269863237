#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

// What a program's command line asks for.
struct TCommandLineRequest
{
    enum class TKind { Start, Help, Version, Error };
    TKind Kind = TKind::Start;
    // What to print: the help, the version line or the parser's message.
    QString Text;
};

// The command line of both programs: -h/--help and -v/--version, nothing else of their own. Qt's own
// options (-platform, -style, ...) are accepted and left to the application object.
class TCommandLine final
{
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    // The description is marked with QT_TRANSLATE_NOOP("TCommandLine", ...).
    static TCommandLineRequest Parse(const QStringList &arguments, const char *description);
};

// Reads the command line before the application object exists, so that --help and --version need no
// display. Prints what it asks for and returns the exit status, or nothing when the program is to start.
// The translator, when given, translates the texts it prints.
std::optional<int> RunCommandLine(int argc, char **argv, const char *description, QTranslator *translator = nullptr);
