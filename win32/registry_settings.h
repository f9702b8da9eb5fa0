// The player's settings as string values under HKCU\Software\Quennick Software\Tamblor.
#pragma once

#include <optional>
#include <string>

namespace win32 {

// Nothing when the key or the value can't be read; the value's type is not examined.
std::optional<std::string> ReadRegistrySetting(const std::string &name);
// Creates the key when it is missing; errors are not reported.
void WriteRegistrySetting(const std::string &name, const std::string &value);

} // namespace win32
