// Starting, finding and closing the real program with xdotool and wmctrl.
#include "tests/hardening/real_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace hardening {

namespace {

// Runs a window tool to its end; false when it failed or hung. Its output,
// trimmed, goes to output when asked for.
bool RunTool(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    // A tool that can't be started also ends in the false branch, as waitForFinished fails for it
    // too. The second wait lets the killed process end before its QProcess is destroyed.
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// A failed call and one that printed nothing both give an empty string, so callers can't tell them
// apart.
QString Xdotool(const QStringList &arguments)
{
    QString output;
    return RunTool(QStringLiteral("xdotool"), arguments, &output) ? output : QString();
}

} // namespace

ProgramFolder::ProgramFolder()
{
    const QDir built(qEnvironmentVariable("TAMBLOR_BIN_DIR"));
    if (!folder_.isValid() || !built.exists(QStringLiteral("tamblor")))
        return;
    // Assumes success, then each copy can only turn it false. After the first failure the && skips
    // the remaining copies.
    valid_ = true;
    for (const QString &name : built.entryList(QDir::Files))
        valid_ = valid_ && QFile::copy(built.filePath(name), folder_.filePath(name));
}

QString ProgramFolder::program() const
{
    return folder_.filePath(QStringLiteral("tamblor"));
}

RunningGame::RunningGame(const QString &program, const QProcessEnvironment &environment)
{
    // Environment and channel mode have to be set before the start to take effect. The result of
    // the wait is not kept, so a failed start isn't reported here.
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, {});
    process_.waitForStarted(30000);
}

RunningGame::~RunningGame()
{
    if (running())
        kill();
}

// Looks at least once, even with a timeout of 0, and gives up early when the program ends. One
// search may itself take as long as RunTool allows, so the wait can exceed timeoutMs. Of several
// windows the first listed is taken.
QString RunningGame::waitForWindow(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const QString found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--pid"), QString::number(pid())});
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QThread::msleep(100);
    } while (running() && waited.elapsed() < timeoutMs);
    return {};
}

bool RunningGame::waitForExit(int timeoutMs)
{
    // waitForFinished also returns false for a process that has already ended, hence the second
    // test.
    return process_.waitForFinished(timeoutMs) || !running();
}

void RunningGame::kill()
{
    process_.kill();
    process_.waitForFinished(30000);
}

QString WindowTitle(const QString &window)
{
    return Xdotool({QStringLiteral("getwindowname"), window});
}

// Gives text such as "10,20 300x200", easy to compare as a whole. When the tool fails, the numbers
// are left out and ", x" remains.
QString WindowGeometry(const QString &window)
{
    const QStringList lines =
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split(u'\n');
    QString x, y, width, height;
    for (const QString &line : lines) {
        const QString value = line.section(u'=', 1);
        if (line.startsWith(QStringLiteral("X=")))
            x = value;
        else if (line.startsWith(QStringLiteral("Y=")))
            y = value;
        else if (line.startsWith(QStringLiteral("WIDTH=")))
            width = value;
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            height = value;
    }
    return QStringLiteral("%1,%2 %3x%4").arg(x, y, width, height);
}

// Turns xdotool's decimal id into hexadecimal for wmctrl: 4194307 becomes 0x400003. True means
// that the close request was sent, not that the window has gone.
bool CloseWindow(const QString &window)
{
    return RunTool(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("0x%1").arg(window.toULong(), 0, 16)});
}

bool PressKeyIn(const QString &window, const QString &key)
{
    // The key goes to whichever window is active, so --sync must first wait for the activation to
    // happen.
    return RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                               QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

} // namespace hardening
