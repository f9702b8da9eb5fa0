// Each tool runs to completion in its own process; a hung tool is killed.
#include "tools.h"

#include <QProcess>

namespace e2e {

// Starts a program, waits for it in two stages and turns every outcome into a ToolResult. Start
// and finish each get the full timeoutMs, so a call can last longer than that.
ToolResult runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ToolResult result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.problem = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.problem = program + QStringLiteral(" did not finish within ") + QString::number(timeoutMs) + QStringLiteral(" ms");
        return result;
    }
    // A crashed tool has no exit code of its own and gets -1. Output is kept even on failure, for
    // callers that read it regardless.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.ok = result.exitCode == 0;
    if (!result.ok)
        result.problem = program + ' ' + arguments.join(' ') + QStringLiteral(" failed: ")
                         + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

} // namespace e2e
