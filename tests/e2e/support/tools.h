// Running the X11 command-line tools that drive and read back the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace e2e {

struct ToolResult {
    bool ok = false;     // started, finished in time and exited with 0
    int exitCode = -1;
    QByteArray output;   // standard output
    QString problem;     // what went wrong, for a failure message
};

// Runs a tool to its end, killing it after timeoutMs.
ToolResult runTool(const QString &program, const QStringList &arguments, int timeoutMs = 10000);

} // namespace e2e
