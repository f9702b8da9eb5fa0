// The system's font configuration, read on a thread of its own while the
// program connects to the window system. Reading it is the largest single
// piece of start-up work (fontconfig parses its XML files and loads its
// caches, about a third of the CPU before the first frame), and nothing waits
// for it until the first font is asked for.
#pragma once

#include <thread>

namespace platform {

class FontConfigurationLoad {
public:
    // Starts reading.
    FontConfigurationLoad();
    // Waits for the reading, if nobody has.
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad &) = delete;
    FontConfigurationLoad &operator=(const FontConfigurationLoad &) = delete;

    // Returns once the configuration is read. Call it before the first font
    // is asked for: Qt reads the configuration itself then, and two readings
    // at once would each do all the work (safely, but for nothing).
    void wait();

private:
    std::thread reading_;
};

} // namespace platform
