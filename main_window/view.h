// What the shared main window asks of each front end's form: check marks,
// the Hide command's caption and the timer. Everything else it does through
// the platform layer.
#pragma once

#include <string>

namespace main_window {

// The Options menu's items that carry a check mark, in menu order. The two
// side items are radio items: checking one clears the other.
enum class Item { small1, medium1, large1, x11, x21, x31, x41, x51, RightSide1, LeftSide1 };

class View {
public:
    virtual void CheckItem(Item item, bool checked) = 0;
    // The caption of Hide1, the command on the menu bar itself.
    virtual void SetHideCaption(const std::string &caption) = 0;
    // Timer1: starts it anew, its first tick an interval from now, or stops it.
    virtual void StartTimer(int milliseconds) = 0;
    virtual void StopTimer() = 0;

protected:
    ~View() = default;
};

} // namespace main_window
