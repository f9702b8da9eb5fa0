// Files beside the program's own executable, and the player's data folder.
#pragma once

#include <string>

namespace win32 {

// The executable's full path up to and including its last backslash or colon.
std::wstring ProgramFolder();
// %APPDATA%\Tamblor\, or empty when the system names no such folder.
std::wstring PlayerDataFolder();

} // namespace win32
