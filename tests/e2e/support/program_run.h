// Running the real program: a private home with a copy of its folder, and one
// run of the program in that home.
#pragma once

#include "x11_windows.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace e2e {

// The main window's title; dialogs and boxes have titles of their own.
inline const QString MainWindowTitle = QStringLiteral("Tamblor");

// A temporary folder holding a copy of the built program with its score file
// and help page (from TAMBLOR_BIN_DIR), and the program's own settings, data
// and runtime folders. Runs in the same home share settings and the instance
// lock; everything is removed with the home.
class ProgramHome {
public:
    // A test build of the program (a path) may stand in for the built one; it
    // is copied under the program's own name.
    explicit ProgramHome(const QString &program = {});

    // Empty when the home is ready; otherwise what went wrong.
    QString problem() const { return problem_; }

    QString programPath() const;
    QString scoreFilePath() const;
    QString settingsFilePath() const;
    // The inherited environment (display and so on) with the private folders.
    QProcessEnvironment environment() const;

private:
    QString path(const QString &relative) const;

    QTemporaryDir dir_;
    QString problem_;
};

// One run of the program. A run still going when the object ends is killed,
// so a failing test leaves nothing behind.
class ProgramRun {
public:
    explicit ProgramRun(const ProgramHome &home);
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    bool start();
    // Writes to the program's standard input.
    bool send(const QByteArray &line);
    qint64 pid() const { return process_.processId(); }
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }

    // Polls until a window of this run with exactly this title is mapped;
    // 0 when none is within timeoutMs, or when the program has ended.
    WindowId waitForWindow(const QString &title, int timeoutMs = 10000);
    WindowId waitForMainWindow(int timeoutMs = 10000) { return waitForWindow(MainWindowTitle, timeoutMs); }

    // The exit code once the program has ended by itself; nothing when it is
    // still running after timeoutMs or crashed.
    std::optional<int> waitForExit(int timeoutMs = 10000);

    void kill();

private:
    const ProgramHome &home_;
    QProcess process_;
};

} // namespace e2e
