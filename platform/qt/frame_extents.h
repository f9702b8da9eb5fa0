// The widths of the frame that the window manager draws around the main window.
#pragma once

namespace platform {

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

} // namespace platform
