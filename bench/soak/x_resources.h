// The X resources a client holds, as xrestop counts them.
#pragma once

#include <QtGlobal>

#include <optional>

namespace soak {

struct XResources {
    int windows = 0;
    int pixmaps = 0;
    int gcs = 0;
    qint64 pixmapBytes = 0;
};

// One sample of `xrestop -b -m 1` for the client that made this window;
// nothing when xrestop fails or does not list it.
std::optional<XResources> xResourcesOf(quint32 window);

} // namespace soak
