// A platform layer that passes every call on to another and clocks the sleeps apart from the rest.
#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>

namespace pacebench {

class TimedPlatform : public platform::Platform {
public:
    explicit TimedPlatform(platform::Platform &inner) : inner_(inner) {}

    // Wall time spent inside sleep() and inside every other call, and the
    // pauses asked for, since the last reset. A slide's set-up (its picture,
    // beginWindowSlide) is counted among the calls and also on its own: the
    // slide's frames are paced from the moment it is done.
    double sleepingMs() const { return sleepingNs_ / 1e6; }
    double workingMs() const { return (workingNs_ + settingUpNs_) / 1e6; }
    double settingUpMs() const { return settingUpNs_ / 1e6; }
    int prescribedMs() const { return prescribedMs_; }
    void reset() { sleepingNs_ = workingNs_ = settingUpNs_ = 0; prescribedMs_ = 0; }

    platform::ButtonId createCellButton(const platform::Rect &geometry) override;
    void placeCell(platform::ButtonId button, const platform::Rect &geometry) override;
    void updateCell(platform::ButtonId button) override;
    void paintSquare(platform::ButtonId button, platform::Colour colour) override;
    void showCell(platform::ButtonId button) override;
    void describeCell(platform::ButtonId button, const std::string &description) override;

    platform::Rect windowBounds() const override;
    void setWindowBounds(const platform::Rect &bounds) override;
    void setBoardAreaSize(int width, int height) override;
    void showWindow() override;
    void hideWindow() override;
    void beginWindowSlide() override;
    void endWindowSlide() override;
    void watchRevealZone(const std::optional<platform::Rect> &zone) override;
    bool watchNextPointerMove() override;
    void bringToForeground() override;
    void repaintWindow() override;
    void setStatusText(int panel, const std::string &text) override;
    platform::Point boardOrigin() const override;
    std::vector<platform::Monitor> monitors() const override;

    std::optional<platform::Point> cursorPos() const override;
    void sleep(int milliseconds) override;

    void messageBox(const platform::MessageBoxRequest &request) override;
    void showModal(platform::Dialog dialog) override;
    void openUrl(const std::string &url) override;

    std::optional<std::string> readSetting(const std::string &name) const override;
    void writeSetting(const std::string &name, const std::string &value) override;

private:
    // Runs the call on the inner layer and adds its wall time to the given total.
    template <typename Call>
    decltype(auto) timed(qint64 &total, Call call) const
    {
        QElapsedTimer clock;
        clock.start();
        struct AddOnExit {
            qint64 &total;
            QElapsedTimer &clock;
            ~AddOnExit() { total += clock.nsecsElapsed(); }
        } add{total, clock};
        return call();
    }

    platform::Platform &inner_;
    mutable qint64 sleepingNs_ = 0;
    mutable qint64 workingNs_ = 0;
    qint64 settingUpNs_ = 0;
    int prescribedMs_ = 0;
};

} // namespace pacebench
