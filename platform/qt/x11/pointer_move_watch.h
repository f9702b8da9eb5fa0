// Tells once when the pointer next moves, wherever it is on the screen. The X
// server sends raw motion events (XInput 2) to the root window whatever window
// the pointer is over and whoever holds a grab, so a program that only needs
// the pointer while it moves can sleep while it rests.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>

namespace platform {

class PointerMoveWatch : public QAbstractNativeEventFilter {
public:
    PointerMoveWatch() = default;
    ~PointerMoveWatch() override;
    PointerMoveWatch(const PointerMoveWatch &) = delete;
    PointerMoveWatch &operator=(const PointerMoveWatch &) = delete;

    // Runs, from the event loop, at the first move after watchNextMove().
    void setMovedHandler(std::function<void()> moved) { moved_ = std::move(moved); }
    // Asks to be told of the next move; false when the X server can't tell
    // (off X11, or without XInput 2).
    bool watchNextMove();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    enum class Support { Unknown, Yes, No };
    // Finds out whether the server sends raw motion, watching if it does.
    bool startFirstWatch();
    // Asks for raw motion events, or for none; false when the server refused.
    bool selectRawMotion(bool on, bool checked);

    std::function<void()> moved_;
    QObject context_; // the move is handed on from the event loop
    Support support_ = Support::Unknown;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t inputOpcode_ = 0;
    bool watching_ = false;
};

} // namespace platform
