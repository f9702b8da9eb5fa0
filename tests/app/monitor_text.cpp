/*
 * Turns a line of desktop text into monitors, one per blank-separated word and in the order
 * written. Each monitor gets its full bounds and a work area, which is the bounds less its panels;
 * a malformed word throws std::invalid_argument.
 */
#include "monitor_text.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tests {

std::vector<platform::Monitor> monitorsFromText(const QString &text)
{
    static const QRegularExpression monitorPattern(
        QStringLiteral(R"(^(\d+)x(\d+)([+-]\d+)([+-]\d+)((?::[LRTB]\d+)*)$)"));
    static const QRegularExpression panelPattern(QStringLiteral(R"(:([LRTB])(\d+))"));
    std::vector<platform::Monitor> monitors;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = monitorPattern.match(word);
        if (!match.hasMatch())
            throw std::invalid_argument("not a monitor: " + word.toStdString());
        // The text gives size before offset, the rectangle takes left and top first, hence
        // captures 3, 4, 1, 2.
        const platform::Rect bounds{match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                                    match.captured(2).toInt()};
        platform::Rect work = bounds;
        // Panels add up. From "1280x1024+0+0:L48:R48" the work area gets left 48 and width 1280 -
        // 48 - 48 = 1184.
        for (auto panels = panelPattern.globalMatch(match.captured(5)); panels.hasNext();) {
            const QRegularExpressionMatch panel = panels.next();
            const int size = panel.captured(2).toInt();
            switch (panel.captured(1).at(0).toLatin1()) {
            case 'L': work.left += size; work.width -= size; break;
            case 'R': work.width -= size; break;
            case 'T': work.top += size; work.height -= size; break;
            case 'B': work.height -= size; break;
            }
        }
        monitors.push_back({bounds, work});
    }
    return monitors;
}

} // namespace tests
