// Reading and writing the settings key of the current user.
#include "win32/registry_settings.h"

#include <windows.h>

namespace win32 {

namespace {

constexpr char SettingsKey[] = "Software\\Quennick Software\\Tamblor";

} // namespace

std::optional<std::string> ReadRegistrySetting(const std::string &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[64] = {};
    DWORD size = sizeof buffer - 1;
    const LONG read = RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(buffer), &size);
    RegCloseKey(key);
    // A value too long for the buffer is no setting this program wrote.
    if (read != ERROR_SUCCESS)
        return read == ERROR_MORE_DATA ? std::optional<std::string>(std::string(sizeof buffer, '?')) : std::nullopt;
    std::string value(buffer, size);
    while (!value.empty() && value.back() == '\0')
        value.pop_back();
    return value;
}

void WriteRegistrySetting(const std::string &name, const std::string &value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS
        && RegCreateKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
        return;
    // The stored length counts the terminating zero.
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                   DWORD(value.size() + 1));
    RegCloseKey(key);
}

} // namespace win32
