// The widths of the frame that the window manager draws around the main window.
#pragma once

#include <QtGlobal>

namespace platform {

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Managers count their frames in device pixels, which at a scale of 150 or
// 200 % need not be whole pixels of Qt's. Each side is rounded so that the
// two across, and the two down, add up to their sum rounded: the window's
// outer size comes out as near as Qt's pixels allow.
inline FrameExtents inQtPixels(const FrameExtents &device, qreal ratio)
{
    const int left = qRound(device.left / ratio);
    const int top = qRound(device.top / ratio);
    return {left, qRound((device.left + device.right) / ratio) - left, top,
            qRound((device.top + device.bottom) / ratio) - top};
}

} // namespace platform
