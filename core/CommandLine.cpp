#include "core/CommandLine.h"

#include "core/VersionInfo.h"

#include <QCommandLineParser>
#include <QTranslator>

#include <cstdio>
#include <vector>

namespace {

// Qt's own options with a value: QGuiApplication's, its X11 platform's and QApplication's.
const char *const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                      "qwindowicon", "qwindowtitle", "session", "display", "geometry", "name",
                                      "title", "visual", "im", "style", "stylesheet", "qmljsdebugger"};
// Qt's own options without a value.
const char *const QtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

void addQtOptions(QCommandLineParser &parser)
{
    for (const char *name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

TCommandLineRequest TCommandLine::Parse(const QStringList &arguments, const char *description)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words: "-style" is one option, not the letters s, t, y, l, e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(tr(description) + QLatin1Char('\n')
                                     + tr("Параметры Qt (-platform, -style и другие) тоже принимаются."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, tr("Показать версию программы и выйти."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);
    if (!parser.parse(arguments))
        return {TCommandLineRequest::TKind::Error, parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {TCommandLineRequest::TKind::Error,
                tr("Лишний аргумент: \"%1\".").arg(parser.positionalArguments().constFirst())};
    if (parser.isSet(help))
        return {TCommandLineRequest::TKind::Help, parser.helpText()};
    if (parser.isSet(version))
        return {TCommandLineRequest::TKind::Version,
                QCoreApplication::applicationName() + QLatin1Char(' ') + GetModuleVersion() + QLatin1Char('\n')};
    return {};
}

std::optional<int> RunCommandLine(int argc, char **argv, const char *description, QTranslator *translator)
{
    // A core application for the parser's sake only (the program's name, the translation): it needs no
    // display, and it gets copies because it takes its own options out of what it is given.
    int count = argc;
    std::vector<char *> copies(argv, argv + argc);
    const QCoreApplication application(count, copies.data());
    if (translator != nullptr && !translator->isEmpty())
        QCoreApplication::installTranslator(translator);
    const TCommandLineRequest request = TCommandLine::Parse(QCoreApplication::arguments(), description);
    switch (request.Kind) {
    case TCommandLineRequest::TKind::Start: return std::nullopt;
    case TCommandLineRequest::TKind::Help:
    case TCommandLineRequest::TKind::Version: print(stdout, request.Text); return 0;
    case TCommandLineRequest::TKind::Error:
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + request.Text + QLatin1Char('\n'));
        return 1;
    }
    return 1;
}
