// The window-system choice made at start-up, from the environment.
#include "platform_choice.h"

#include <cstdlib>

namespace app {

namespace {

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

WindowSystemEnvironment CurrentWindowSystemEnvironment()
{
    return {Variable("QT_QPA_PLATFORM"), Variable("XDG_SESSION_TYPE"), Variable("WAYLAND_DISPLAY"),
        Variable("DISPLAY")};
}

std::optional<std::string> ChooseQpaPlatform(const WindowSystemEnvironment &environment)
{
    // Either sign of Wayland counts: asking for xcb where an X server runs
    // costs nothing even when Qt would have chosen it anyway.
    const bool waylandSession = environment.xdgSessionType == "wayland" || !environment.waylandDisplay.empty();
    if (environment.qtQpaPlatform.empty() && waylandSession && !environment.display.empty())
        return "xcb";
    return std::nullopt;
}

} // namespace app
