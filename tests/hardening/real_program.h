// The built game run from a temporary copy of its folder under a real X server,
// found and closed through the window system's tools.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace hardening {

// A copy of the folder that holds the built program and its data files
// (TAMBLOR_BIN_DIR), so that a test never touches the build's own files.
class ProgramFolder {
public:
    ProgramFolder();
    bool isValid() const { return valid_; }
    QString program() const;

private:
    QTemporaryDir folder_;
    bool valid_ = false;
};

// One run of the program; a run still going when the test ends is killed.
class RunningGame {
public:
    RunningGame(const QString &program, const QProcessEnvironment &environment);
    ~RunningGame();
    RunningGame(const RunningGame &) = delete;
    RunningGame &operator=(const RunningGame &) = delete;

    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() != QProcess::NotRunning; }

    // The X id of the process's first visible window; empty when none showed
    // up in time or the process ended first.
    QString waitForWindow(int timeoutMs = 30000);
    // False when the run did not end in time.
    bool waitForExit(int timeoutMs = 30000);
    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }

    void kill();

private:
    QProcess process_;
};

// A window's title, and its position and size as "x,y wxh".
QString WindowTitle(const QString &window);
QString WindowGeometry(const QString &window);
// Asks the window manager to close the window, as its close box does.
bool CloseWindow(const QString &window);
// Gives the window the keyboard and presses a key there.
bool PressKeyIn(const QString &window, const QString &key);

} // namespace hardening
