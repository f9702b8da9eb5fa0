// A compositing manager that draws with software OpenGL (mutter in a virtual
// machine) now and then loses track of a window's paints that come in quick
// succession, as an animation's frames do, and goes on showing some cells as
// they were. Once the window's painting has paused, its whole picture is sent
// to the X server again: the manager takes it up as one fresh paint.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

class CompositorCatchUp {
public:
    explicit CompositorCatchUp(QWidget *window);

    // The window has just painted a part of itself.
    void painted();

private:
    void sendWholeWindow();

    QPointer<QWidget> window_;
    QTimer quiet_;
};

} // namespace platform
