// xrestop prints one block per client: a line "N - name ( PID: P ):" and then
// one "name : value" line per kind of resource. The client is found by the
// range of resource ids it was given, since not every desktop lets xrestop
// learn its process.
#include "x_resources.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace soak {

std::optional<XResources> xResourcesOf(quint32 window)
{
    QProcess xrestop;
    xrestop.start(QStringLiteral("xrestop"), {QStringLiteral("-b"), QStringLiteral("-m"), QStringLiteral("1")});
    if (!xrestop.waitForFinished(20000) || xrestop.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression header(QStringLiteral(R"(^\d+ - .*:$)"));
    std::optional<XResources> found;
    XResources counted;
    quint32 base = 0;
    quint32 mask = 0;
    // A block is complete at the next header or at the end.
    const auto take = [&] {
        if (!found && mask && (window & ~mask) == base)
            found = counted;
    };
    for (const QString &line : QString::fromLocal8Bit(xrestop.readAllStandardOutput()).split(u'\n')) {
        if (header.match(line.trimmed()).hasMatch()) {
            take();
            counted = XResources{};
            base = mask = 0;
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (name == QLatin1String("res_base"))
            base = value.toUInt(nullptr, 16);
        else if (name == QLatin1String("res_mask"))
            mask = value.toUInt(nullptr, 16);
        else if (name == QLatin1String("windows"))
            counted.windows = value.toInt();
        else if (name == QLatin1String("pixmaps"))
            counted.pixmaps = value.toInt();
        else if (name == QLatin1String("GCs"))
            counted.gcs = value.toInt();
        else if (name == QLatin1String("pixmap bytes"))
            counted.pixmapBytes = value.toLongLong();
    }
    take();
    return found;
}

} // namespace soak
