// Window queries through xdotool, xwininfo and xprop, parsed from their text output.
#include "x11_windows.h"

#include "tools.h"

#include <QRegularExpression>

namespace e2e {

namespace {

// Answers questions about X11 windows by running a command-line tool for each and picking the
// values out of what it prints. Window ids go out as decimal text and come back as decimal from
// xdotool and as hexadecimal from xprop and xwininfo. A query that fails yields an empty optional,
// rectangle, size or list, or the id 0. Every call is a separate process, so an answer put
// together from several calls holds only for windows that stay put meanwhile.
QString windowArgument(WindowId window)
{
    return QString::number(window);
}

// xwininfo prints "  Label:  value" lines.
std::optional<int> xwininfoNumber(const QString &text, const QString &label)
{
    // Multiline mode lets the anchors match at each line, so the label must begin its line:
    // "Width" does not pick up "Border width". The sign is optional because a window may stand
    // partly left of or above the screen.
    const QRegularExpression line(QStringLiteral("^\\s*") + QRegularExpression::escape(label)
                                      + QStringLiteral(":\\s*(-?\\d+)\\s*$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// xdotool matches titles as extended regular expressions.
QString exactTitlePattern(const QString &title)
{
    QString pattern = QStringLiteral("^");
    for (const QChar ch : title) {
        // A title such as "a+b (1)" becomes ^a\+b \(1\)$, which matches that title alone and not a
        // longer one containing it.
        if (QStringLiteral("[](){}.*+?|^$\\").contains(ch))
            pattern += u'\\';
        pattern += ch;
    }
    return pattern + u'$';
}

// mutter draws window frames in a client of its own (mutter-x11-frames, from
// mutter 44), whose frame windows carry their client's title and name it.
bool isMutterFrame(WindowId window)
{
    const ToolResult property = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), windowArgument(window),
                                                                  QStringLiteral("_MUTTER_FRAME_FOR")});
    // xprop also succeeds when the window lacks the property, so the printed value has to be
    // looked for too.
    return property.ok && property.output.contains("window id");
}

} // namespace

QList<WindowId> findWindows(const QString &title, qint64 pid, Mapped mapped)
{
    // Without --all, xdotool takes a window that meets any one condition.
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all")};
    if (mapped == Mapped::Only)
        arguments << QStringLiteral("--onlyvisible");
    if (pid > 0)
        arguments << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << exactTitlePattern(title);

    // xdotool exits with 1 when nothing matches.
    const ToolResult found = runTool(QStringLiteral("xdotool"), arguments);
    QList<WindowId> windows;
    // The exit code is left aside, since no match is an ordinary answer here: empty output gives
    // an empty list. The empty piece after the last newline fails the number conversion and is
    // skipped.
    for (const QByteArray &line : found.output.split('\n')) {
        bool isNumber = false;
        const WindowId window = line.trimmed().toULongLong(&isNumber);
        if (isNumber && !isMutterFrame(window))
            windows << window;
    }
    return windows;
}

std::optional<QRect> clientRect(WindowId window)
{
    const ToolResult info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArgument(window)});
    if (!info.ok)
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(info.output);
    const auto x = xwininfoNumber(text, QStringLiteral("Absolute upper-left X"));
    const auto y = xwininfoNumber(text, QStringLiteral("Absolute upper-left Y"));
    const auto width = xwininfoNumber(text, QStringLiteral("Width"));
    const auto height = xwininfoNumber(text, QStringLiteral("Height"));
    if (!x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

bool isMapped(WindowId window)
{
    const ToolResult info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArgument(window)});
    // A window that is mapped inside an unmapped parent is reported as IsUnviewable, and so counts
    // as not mapped here.
    return info.ok && info.output.contains("Map State: IsViewable");
}

std::optional<FrameExtents> frameExtents(WindowId window)
{
    const ToolResult property = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), windowArgument(window),
                                                                  QStringLiteral("_NET_FRAME_EXTENTS")});
    // _NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1
    static const QRegularExpression values(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = values.match(QString::fromLocal8Bit(property.output));
    if (!property.ok || !match.hasMatch())
        return std::nullopt;
    // The property lists left, right, top and bottom, in that order, not clockwise from the top.
    return FrameExtents{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                        match.captured(4).toInt()};
}

QRect outerFrame(WindowId window)
{
    const std::optional<QRect> client = clientRect(window);
    const std::optional<FrameExtents> frame = frameExtents(window);
    if (!client || !frame)
        return {};
    // A client of 400 by 300 at (100, 120) with extents left 1, right 1, top 20 and bottom 1 gives
    // a frame of 402 by 321 at (99, 100).
    return client->adjusted(-frame->left, -frame->top, frame->right, frame->bottom);
}

QRect topLevelRect(WindowId window)
{
    static const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)"));
    static const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-fA-F]+)"));
    // Climbs from parent to parent until the parent is the root window, since a window manager may
    // have put the client inside one or more windows of its own. A window that sits directly on
    // the root is its own top level and ends the loop on the first pass.
    for (;;) {
        const ToolResult tree =
            runTool(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-id"), windowArgument(window)});
        const QString text = QString::fromLocal8Bit(tree.output);
        const QRegularExpressionMatch up = parent.match(text);
        const QRegularExpressionMatch top = root.match(text);
        if (!tree.ok || !up.hasMatch() || !top.hasMatch())
            return {};
        // Both ids come from the same xwininfo output in the same notation, so comparing them as
        // text is enough.
        if (up.captured(1) == top.captured(1))
            return clientRect(window).value_or(QRect());
        window = up.captured(1).toULongLong(nullptr, 16);
    }
}

QStringList netWmState(WindowId window)
{
    const ToolResult property = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), windowArgument(window),
                                                                  QStringLiteral("_NET_WM_STATE")});
    // _NET_WM_STATE(ATOM) = _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER
    const QString text = QString::fromLocal8Bit(property.output);
    // Without the property xprop prints no equals sign, and the window has no states to list.
    const int equals = text.indexOf('=');
    if (!property.ok || equals < 0)
        return {};
    QStringList atoms;
    for (const QString &atom : text.mid(equals + 1).split(',', Qt::SkipEmptyParts))
        atoms << atom.trimmed();
    return atoms;
}

WindowId focusedWindow()
{
    const ToolResult focus = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    return focus.ok ? focus.output.trimmed().toULongLong() : 0;
}

namespace {

// xprop prints window lists as "NAME(WINDOW): window id # 0x400003, 0x600008".
QList<WindowId> rootWindowList(const QString &property)
{
    const ToolResult root = runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), property});
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<WindowId> windows;
    if (!root.ok)
        return windows;
    // The property's name holds no 0x number, so every match is a window id, in the order the
    // property lists them.
    for (const QRegularExpressionMatch &match : id.globalMatch(QString::fromLocal8Bit(root.output)))
        windows << match.captured().toULongLong(nullptr, 16);
    return windows;
}

} // namespace

QList<WindowId> managedWindows()
{
    return rootWindowList(QStringLiteral("_NET_CLIENT_LIST"));
}

WindowId activeWindow()
{
    const QList<WindowId> active = rootWindowList(QStringLiteral("_NET_ACTIVE_WINDOW"));
    // A window manager may report no active window as id 0x0, which gives the same 0 as an empty
    // list.
    return active.isEmpty() ? 0 : active.first();
}

WindowId topmostManagedWindow()
{
    const QList<WindowId> stacked = rootWindowList(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    // The stacking list runs from the bottom window to the top one, so the last entry is the
    // topmost.
    return stacked.isEmpty() ? 0 : stacked.last();
}

QSize screenSize()
{
    const ToolResult root = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    const QString text = QString::fromLocal8Bit(root.output);
    const auto width = xwininfoNumber(text, QStringLiteral("Width"));
    const auto height = xwininfoNumber(text, QStringLiteral("Height"));
    // The root window spans the whole X screen, so its width and height are the screen's, across
    // all monitors.
    if (!root.ok || !width || !height)
        return {};
    return QSize(*width, *height);
}

} // namespace e2e
