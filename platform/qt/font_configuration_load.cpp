#include "font_configuration_load.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// fontconfig keeps the configuration it reads as the process's current one,
// which Qt's font database then takes up; a failed reading leaves none, and
// Qt reports it as it always has.
FontConfigurationLoad::FontConfigurationLoad()
    : reading_([] { FcInit(); })
{
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    wait();
}

void FontConfigurationLoad::wait()
{
    if (reading_.joinable())
        reading_.join();
}

} // namespace platform
