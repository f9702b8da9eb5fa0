// The pointer of a Wayland session as one compositor lets a client drive it.
#pragma once

#include <QPoint>
#include <QtGlobal>

namespace e2e {

class CompositorPointer {
public:
    virtual ~CompositorPointer() = default;
    // Puts the pointer at a screen position; false when the compositor refused.
    virtual bool moveTo(QPoint screenPosition) = 0;
    // A Linux input button code (BTN_LEFT ...).
    virtual bool press(quint32 button, bool pressed) = 0;
};

// Each is made once and kept to the very end of the process, past the
// application object; null (the reason is logged) when the compositor gives none.
CompositorPointer *mutterPointer();
CompositorPointer *kwinPointer();

} // namespace e2e
