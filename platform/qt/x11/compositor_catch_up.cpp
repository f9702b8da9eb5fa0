#include "compositor_catch_up.h"

#include "connection.h"

#include <QBackingStore>
#include <QWindow>

namespace platform {

namespace {

// A few of the manager's frames: it has dealt with the paints before by then.
constexpr int QuietMs = 100;

} // namespace

CompositorCatchUp::CompositorCatchUp(QWidget *window) : window_(window)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietMs);
    QObject::connect(&quiet_, &QTimer::timeout, &quiet_, [this] { sendWholeWindow(); });
}

void CompositorCatchUp::painted()
{
    quiet_.start();
}

// What the window's backing store holds is sent as it is: nothing is painted.
// Only a compositing manager needs it; the window may have gone meanwhile.
void CompositorCatchUp::sendWholeWindow()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window_ || !window_->isVisible() || !window_->backingStore()
        || x11::compositor(connection) != x11::Compositor::XManager)
        return;
    window_->backingStore()->flush(QRegion(window_->rect()), window_->windowHandle());
    xcb_flush(connection);
}

} // namespace platform
