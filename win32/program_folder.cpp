// Where the program and the player's own files live.
#include "win32/program_folder.h"

#include <windows.h>
#include <shlobj.h>

namespace win32 {

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW cuts a path that doesn't fit and returns the buffer's full size, so only
    // a shorter length proves the path whole. The buffer grows from 260 to 520 characters and so
    // on until it fits; a failed call returns 0 and yields an empty path.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t cut = path.find_last_of(L"\\:");
    // C:\Games\play.exe gives C:\Games\, so a file name can be appended directly.
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

std::wstring PlayerDataFolder()
{
    wchar_t folder[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK || !*folder)
        return {};
    return std::wstring(folder) + L"\\Tamblor\\";
}

} // namespace win32
