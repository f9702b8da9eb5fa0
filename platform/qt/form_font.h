// The face the game's windows were drawn with, and its stand-ins.
#pragma once

#include <QFont>

namespace platform {

// "MS Sans Serif" at a pixel height. Where it is missing, the nearest faces of
// the same width come first, so captions and status texts fit the drawn sizes.
QFont FormFont(int pixelSize, bool bold = false);

} // namespace platform
