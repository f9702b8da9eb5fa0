// The program finds its score file and help page beside its executable, so
// each home gets a copy of all three; the copy keeps the executable bit.
#include "program_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace e2e {

namespace {

const char *const ProgramFiles[] = {"tamblor", "scores.dat", "readme.htm"};
constexpr int PollMs = 50;

} // namespace

ProgramHome::ProgramHome(const QString &program)
{
    const QString binDir = qEnvironmentVariable("TAMBLOR_BIN_DIR");
    if (binDir.isEmpty()) {
        problem_ = QStringLiteral("TAMBLOR_BIN_DIR is not set");
        return;
    }
    if (!dir_.isValid()) {
        problem_ = QStringLiteral("no temporary folder: ") + dir_.errorString();
        return;
    }
    QDir root(dir_.path());
    for (const char *folder : {"bin", "config", "data", "runtime"})
        root.mkpath(QString::fromLatin1(folder));
    // Qt wants a runtime folder that only its owner may enter.
    QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *file : ProgramFiles) {
        const QString name = QString::fromLatin1(file);
        const QString source = name == QLatin1String("tamblor") && !program.isEmpty() ? program
                                                                                       : QDir(binDir).filePath(name);
        if (!QFile::copy(source, path(QStringLiteral("bin/") + name))) {
            problem_ = QStringLiteral("could not copy ") + source;
            return;
        }
    }
}

QString ProgramHome::path(const QString &relative) const
{
    return QDir(dir_.path()).filePath(relative);
}

QString ProgramHome::programPath() const
{
    return path(QStringLiteral("bin/tamblor"));
}

QString ProgramHome::scoreFilePath() const
{
    return path(QStringLiteral("bin/scores.dat"));
}

QString ProgramHome::settingsFilePath() const
{
    return path(QStringLiteral("config/Quennick Software/Tamblor.conf"));
}

QProcessEnvironment ProgramHome::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    // In a Wayland session the program picks X11 itself, as it does for a user.
    if (environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

ProgramRun::ProgramRun(const ProgramHome &home) : home_(home)
{
    // The program's warnings end up in the test's log.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
}

ProgramRun::~ProgramRun()
{
    kill();
}

bool ProgramRun::start()
{
    process_.setProcessEnvironment(home_.environment());
    // Started from elsewhere: the program must find its files beside itself.
    process_.setWorkingDirectory(QDir::tempPath());
    process_.start(home_.programPath(), {});
    return process_.waitForStarted(10000);
}

bool ProgramRun::send(const QByteArray &line)
{
    return process_.write(line) == line.size() && process_.waitForBytesWritten(5000);
}

WindowId ProgramRun::waitForWindow(const QString &title, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (const QList<WindowId> windows = findWindows(title, pid()); !windows.isEmpty())
            return windows.first();
        process_.waitForFinished(PollMs);
    } while (isRunning() && waited.elapsed() < timeoutMs);
    return 0;
}

std::optional<int> ProgramRun::waitForExit(int timeoutMs)
{
    if (!process_.waitForFinished(timeoutMs) && isRunning())
        return std::nullopt;
    if (process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

void ProgramRun::kill()
{
    if (!isRunning())
        return;
    process_.kill();
    process_.waitForFinished(5000);
}

} // namespace e2e
