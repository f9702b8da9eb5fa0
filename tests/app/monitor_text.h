// Desktops written as text for the docking tests: "1280x1024+0+0 1280x1024+1280+0"
// is two monitors side by side, the primary first; "1280x1024-1280+0" stands
// left of the origin. A panel follows its
// monitor after a colon, by side and width: "1280x1024+0+0:R48" keeps the
// right 48 columns for a panel.
#pragma once

#include "platform/platform.h"

#include <QString>

#include <vector>

namespace tests {

std::vector<platform::Monitor> monitorsFromText(const QString &text);

} // namespace tests
