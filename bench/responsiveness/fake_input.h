// Keys and pointer sent through the XTEST extension: the X server delivers
// them as a keyboard and a mouse would.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>

namespace responsiveness {

class FakeInput {
public:
    FakeInput(xcb_connection_t *connection, xcb_window_t root);

    // False when the server has no XTEST or no key for Escape.
    bool ready() const { return ready_; }

    // Each sends its requests and flushes them: the moment it returns is the
    // moment the input left for the server.
    void pressAndReleaseEscape();
    void movePointer(int x, int y);
    void pressButton(int x, int y);
    void releaseButton();

private:
    void send(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);

    xcb_connection_t *connection_;
    xcb_window_t root_;
    std::uint8_t escape_ = 0;
    bool ready_ = false;
};

} // namespace responsiveness
