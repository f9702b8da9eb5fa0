// Which Qt window-system platform the game asks for before Qt starts.
#pragma once

#include <optional>
#include <string>

namespace app {

// The environment variables that decide it; unset and empty are alike.
struct WindowSystemEnvironment {
    std::string qtQpaPlatform;  // QT_QPA_PLATFORM
    std::string xdgSessionType; // XDG_SESSION_TYPE
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string display;        // DISPLAY
};

WindowSystemEnvironment CurrentWindowSystemEnvironment();

// "xcb" under a Wayland session that also offers an X server, unless the user
// has chosen a platform: Wayland lets no program place its own window, and
// docking at a screen edge needs exactly that. Otherwise nothing, and Qt picks
// as it always does.
std::optional<std::string> ChooseQpaPlatform(const WindowSystemEnvironment &environment);

} // namespace app
