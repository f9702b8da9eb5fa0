// Answering --help and --version, passing Qt's own options by, and refusing every other argument.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace app {

namespace {

// The options that the application object reads and removes itself, as Qt
// spells them: one dash or two, the value as the next argument. The session
// manager restores a session after a log-in with "-session <id>".
const QStringList QtOptionsWithValue = {
    "display", "name", "platform", "platformpluginpath", "platformtheme", "plugin", "session", "style",
    "stylesheet", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
};
const QStringList QtFlags = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Options that Qt also reads with their value after "=".
const QStringList QtOptionsWithEquals = {"style", "stylesheet", "qmljsdebugger"};

enum class QtOption { None, Flag, WithValue, MissingValue };

QtOption qtOption(const QStringList &arguments, qsizetype at)
{
    const QString &argument = arguments.at(at);
    if (!argument.startsWith('-'))
        return QtOption::None;
    const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (QtFlags.contains(word))
        return QtOption::Flag;
    if (QtOptionsWithEquals.contains(word.section('=', 0, 0)) && word.contains('='))
        return QtOption::Flag;
    if (QtOptionsWithValue.contains(word))
        return at + 1 < arguments.size() ? QtOption::WithValue : QtOption::MissingValue;
    return QtOption::None;
}

int refuse(const QString &reason)
{
    std::fprintf(stderr, "tamblor: %s Try 'tamblor --help'.\n", qPrintable(reason));
    return RefusedArgumentsExitCode;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char *argv[])
{
    // The usual start pays nothing for the parser.
    if (argc <= 1)
        return std::nullopt;

    // A core application only: help and version need no display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMBLOR_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tamblor, a match-three game that docks at the edge of the screen.\n"
                       "Started without arguments it opens the game's window.\n"
                       "The options every Qt program takes (-display, -platform, -style,\n"
                       "-session and the like) are taken too."));
    // Not Qt's help option: its --help-all lists Qt's options for every kind
    // of program, most of which mean nothing to the game.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    // Qt's own options are left to Qt; the parser sees the rest.
    const QStringList arguments = QCoreApplication::arguments();
    QStringList ours{arguments.constFirst()};
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (arguments.at(at) == QLatin1String("--")) {
            ours += arguments.mid(at);
            break;
        }
        switch (qtOption(arguments, at)) {
        case QtOption::None:
            ours << arguments.at(at);
            break;
        case QtOption::Flag:
            break;
        case QtOption::WithValue:
            ++at;
            break;
        case QtOption::MissingValue:
            return refuse(QStringLiteral("Missing value after '%1'.").arg(arguments.at(at)));
        }
    }
    if (ours.size() == 1)
        return std::nullopt;

    if (!parser.parse(ours))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tamblor %s\n", TAMBLOR_VERSION);
        return 0;
    }
    // Only a bare "--" gets here: it asks for nothing the game knows.
    return refuse(QStringLiteral("unexpected argument '--'."));
}

} // namespace app
