// UTF-8, UTF-16 and ANSI text through the system's converters.
#include "win32/text.h"

#include <windows.h>

namespace win32 {

namespace {

// The first call only measures and the second fills a string of exactly that length. The text's
// size is passed explicitly, so no terminating zero is counted. Empty text returns early because
// the converter treats a length of 0 as an error.
std::wstring ToWide(const std::string &text, UINT codePage)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string FromWide(const std::wstring &wide, UINT codePage)
{
    if (wide.empty())
        return {};
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
}

} // namespace

std::wstring Wide(const std::string &utf8)
{
    return ToWide(utf8, CP_UTF8);
}

std::string Utf8(const std::wstring &wide)
{
    return FromWide(wide, CP_UTF8);
}

// The converters work only to and from UTF-16, so ANSI text goes through a wide string on its way
// to UTF-8.
std::string AnsiToUtf8(const std::string &ansi)
{
    return Utf8(ToWide(ansi, CP_ACP));
}

// A character the ANSI code page lacks becomes a similar one or the default character, so
// converting back need not restore the name.
std::string Utf8ToAnsi(const std::string &utf8)
{
    return FromWide(Wide(utf8), CP_ACP);
}

std::string ErrorText(unsigned long code)
{
    wchar_t *buffer = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in the argument, hence
    // the cast and the LocalFree. IGNORE_INSERTS leaves marks such as %1 as text, since no
    // arguments are supplied.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    // A code without a system message, say 12345, becomes "error 12345".
    std::wstring text = length ? std::wstring(buffer, length) : L"error " + std::to_wstring(code);
    LocalFree(buffer);
    // "Access is denied." followed by a line end loses the line end and then the full stop, so it
    // can stand inside a longer sentence.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    return Utf8(text);
}

} // namespace win32
