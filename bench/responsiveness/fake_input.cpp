// Escape's key code is looked up in the server's keyboard map once.
#include "fake_input.h"

#include <xcb/xtest.h>

#include <cstdlib>

namespace responsiveness {

namespace {

constexpr xcb_keysym_t EscapeSym = 0xff1b;
constexpr std::uint8_t LeftButton = 1;

// Gives the first key code that has sym in any column, so a shifted position counts too. 0 stands
// for no reply or no such key, as X key codes start at 8.
std::uint8_t keyCodeOf(xcb_connection_t *connection, xcb_keysym_t sym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const std::uint8_t first = setup->min_keycode;
    // Fits the byte even for the widest range: 255 - 8 + 1 = 248.
    const std::uint8_t count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    std::uint8_t found = 0;
    // The break below leaves the inner loop only; !found ends this one.
    for (int code = 0; code < count && !found; ++code) {
        for (int column = 0; column < map->keysyms_per_keycode; ++column) {
            // The table is flat, one group of keysyms_per_keycode per key: with first 8 and 7 per
            // key, index 7 is column 0 of key code 9.
            if (syms[code * map->keysyms_per_keycode + column] == sym) {
                found = static_cast<std::uint8_t>(first + code);
                break;
            }
        }
    }
    std::free(map);
    return found;
}

} // namespace

FakeInput::FakeInput(xcb_connection_t *connection, xcb_window_t root) : connection_(connection), root_(root)
{
    xcb_test_get_version_reply_t *version =
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr);
    escape_ = keyCodeOf(connection, EscapeSym);
    ready_ = version && escape_;
    std::free(version);
}

// Only queues the request; callers flush. XCB_CURRENT_TIME asks for no delay, and x and y count
// for motion alone, where detail 0 makes them absolute.
void FakeInput::send(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), XCB_NONE);
}

void FakeInput::pressAndReleaseEscape()
{
    send(XCB_KEY_PRESS, escape_);
    send(XCB_KEY_RELEASE, escape_);
    xcb_flush(connection_);
}

void FakeInput::movePointer(int x, int y)
{
    send(XCB_MOTION_NOTIFY, 0, x, y);
    xcb_flush(connection_);
}

void FakeInput::pressButton(int x, int y)
{
    // A button event carries no position of its own, so the motion must be queued ahead of the
    // press.
    send(XCB_MOTION_NOTIFY, 0, x, y);
    send(XCB_BUTTON_PRESS, LeftButton);
    xcb_flush(connection_);
}

void FakeInput::releaseButton()
{
    send(XCB_BUTTON_RELEASE, LeftButton);
    xcb_flush(connection_);
}

} // namespace responsiveness
