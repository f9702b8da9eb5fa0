// Forwarding with a clock around each call.
#include "timed_platform.h"

namespace pacebench {

using namespace platform;

// Hands each platform call to inner_ with its arguments unchanged and returns its result, adding
// the call's wall time to a running total. The work runs as a lambda inside timed(), whose local
// guard adds the elapsed nanoseconds when the scope closes, so a call that throws is counted too.
// Sleeps go to sleepingNs_, the start of a slide to settingUpNs_ and everything else to
// workingNs_. The totals grow until reset() clears them.
ButtonId TimedPlatform::createCellButton(const Rect &geometry)
{
    return timed(workingNs_, [&] { return inner_.createCellButton(geometry); });
}

void TimedPlatform::placeCell(ButtonId button, const Rect &geometry)
{
    timed(workingNs_, [&] { inner_.placeCell(button, geometry); });
}

void TimedPlatform::updateCell(ButtonId button)
{
    timed(workingNs_, [&] { inner_.updateCell(button); });
}

void TimedPlatform::paintSquare(ButtonId button, Colour colour)
{
    timed(workingNs_, [&] { inner_.paintSquare(button, colour); });
}

void TimedPlatform::showCell(ButtonId button)
{
    timed(workingNs_, [&] { inner_.showCell(button); });
}

void TimedPlatform::describeCell(ButtonId button, const std::string &description)
{
    timed(workingNs_, [&] { inner_.describeCell(button, description); });
}

// Const queries can add to the total because workingNs_ is mutable.
Rect TimedPlatform::windowBounds() const
{
    return timed(workingNs_, [&] { return inner_.windowBounds(); });
}

void TimedPlatform::setWindowBounds(const Rect &bounds)
{
    timed(workingNs_, [&] { inner_.setWindowBounds(bounds); });
}

void TimedPlatform::setBoardAreaSize(int width, int height)
{
    timed(workingNs_, [&] { inner_.setBoardAreaSize(width, height); });
}

void TimedPlatform::showWindow()
{
    timed(workingNs_, [&] { inner_.showWindow(); });
}

void TimedPlatform::hideWindow()
{
    timed(workingNs_, [&] { inner_.hideWindow(); });
}

void TimedPlatform::beginWindowSlide()
{
    // Kept out of workingNs_ because workingMs() sums both totals: 4 ms here and 10 ms in other
    // calls read as 14 ms. Adding it to both would count it twice.
    timed(settingUpNs_, [&] { inner_.beginWindowSlide(); });
}

void TimedPlatform::endWindowSlide()
{
    timed(workingNs_, [&] { inner_.endWindowSlide(); });
}

void TimedPlatform::watchRevealZone(const std::optional<platform::Rect> &zone)
{
    timed(workingNs_, [&] { inner_.watchRevealZone(zone); });
}

bool TimedPlatform::watchNextPointerMove()
{
    bool granted = false;
    timed(workingNs_, [&] { granted = inner_.watchNextPointerMove(); });
    return granted;
}

void TimedPlatform::bringToForeground()
{
    timed(workingNs_, [&] { inner_.bringToForeground(); });
}

void TimedPlatform::repaintWindow()
{
    timed(workingNs_, [&] { inner_.repaintWindow(); });
}

void TimedPlatform::setStatusText(int panel, const std::string &text)
{
    timed(workingNs_, [&] { inner_.setStatusText(panel, text); });
}

Point TimedPlatform::boardOrigin() const
{
    return timed(workingNs_, [&] { return inner_.boardOrigin(); });
}

std::vector<Monitor> TimedPlatform::monitors() const
{
    return timed(workingNs_, [&] { return inner_.monitors(); });
}

std::optional<Point> TimedPlatform::cursorPos() const
{
    return timed(workingNs_, [&] { return inner_.cursorPos(); });
}

void TimedPlatform::sleep(int milliseconds)
{
    // The pause asked for is kept apart from the time it took: a sleep(20) that returns after 23
    // ms adds 20 here and 23 ms to sleepingNs_.
    prescribedMs_ += milliseconds;
    timed(sleepingNs_, [&] { inner_.sleep(milliseconds); });
}

void TimedPlatform::messageBox(const MessageBoxRequest &request)
{
    // The clock stops only when the inner call returns, so any wait for an answer inside it counts
    // as working time.
    timed(workingNs_, [&] { inner_.messageBox(request); });
}

void TimedPlatform::showModal(Dialog dialog)
{
    timed(workingNs_, [&] { inner_.showModal(dialog); });
}

void TimedPlatform::openUrl(const std::string &url)
{
    timed(workingNs_, [&] { inner_.openUrl(url); });
}

std::optional<std::string> TimedPlatform::readSetting(const std::string &name) const
{
    return timed(workingNs_, [&] { return inner_.readSetting(name); });
}

void TimedPlatform::writeSetting(const std::string &name, const std::string &value)
{
    timed(workingNs_, [&] { inner_.writeSetting(name, value); });
}

} // namespace pacebench
