// xprop -spy prints the whole list again on every change of it.
#include "client_list_watch.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace e2e {

ClientListWatch::ClientListWatch()
{
    process_.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-spy"),
                                             QStringLiteral("_NET_CLIENT_LIST")});
    if (!process_.waitForStarted(5000))
        return;
    // The first line is the list as it stands now.
    QElapsedTimer waited;
    waited.start();
    while (!output_.contains('\n') && waited.elapsed() < 5000 && process_.waitForReadyRead(100))
        output_ += process_.readAllStandardOutput();
    before_ = windowsIn(output_);
    started_ = output_.contains('\n');
}

ClientListWatch::~ClientListWatch()
{
    process_.kill();
    process_.waitForFinished(1000);
}

QSet<WindowId> ClientListWatch::newWindows()
{
    // Take in whatever xprop has printed by now.
    process_.waitForReadyRead(100);
    output_ += process_.readAllStandardOutput();
    return windowsIn(output_) - before_;
}

QSet<WindowId> ClientListWatch::windowsIn(const QByteArray &output) const
{
    // _NET_CLIENT_LIST(WINDOW): window id # 0x600006, 0x800004
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    QSet<WindowId> windows;
    for (const QRegularExpressionMatch &match : id.globalMatch(QString::fromLatin1(output)))
        windows.insert(match.captured().toULongLong(nullptr, 16));
    return windows;
}

} // namespace e2e
