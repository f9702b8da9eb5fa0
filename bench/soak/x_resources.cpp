// xrestop prints one block per client: a line "N - name ( PID: P ):" and then
// one "name : value" line per kind of resource.
#include "x_resources.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace soak {

std::optional<XResources> xResourcesOf(qint64 pid)
{
    QProcess xrestop;
    xrestop.start(QStringLiteral("xrestop"), {QStringLiteral("-b"), QStringLiteral("-m"), QStringLiteral("1")});
    if (!xrestop.waitForFinished(20000) || xrestop.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression header(QStringLiteral(R"(^\d+ - .*\( PID:\s*(\S+)\s*\):$)"));
    std::optional<XResources> found;
    bool inBlock = false;
    for (const QString &line : QString::fromLocal8Bit(xrestop.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = header.match(line.trimmed());
        if (match.hasMatch()) {
            if (found)
                break;
            inBlock = match.captured(1) == QString::number(pid);
            if (inBlock)
                found = XResources{};
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        if (!inBlock || colon < 0)
            continue;
        const QString name = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (name == QLatin1String("windows"))
            found->windows = value.toInt();
        else if (name == QLatin1String("pixmaps"))
            found->pixmaps = value.toInt();
        else if (name == QLatin1String("GCs"))
            found->gcs = value.toInt();
        else if (name == QLatin1String("pixmap bytes"))
            found->pixmapBytes = value.toLongLong();
    }
    return found;
}

} // namespace soak
