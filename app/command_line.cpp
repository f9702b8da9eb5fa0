// Answering --help and --version, and refusing every other argument.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace app {

namespace {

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
                       "Started without arguments it opens the game's window."));
    // Not Qt's help option: its --help-all lists Qt's own options, which the
    // game refuses.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(QCoreApplication::arguments()))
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
