// Conversions between the program's UTF-8 text and the encodings Windows speaks.
#pragma once

#include <string>

namespace win32 {

std::wstring Wide(const std::string &utf8);
std::string Utf8(const std::wstring &wide);

// The score file holds names in the system's ANSI code page.
std::string AnsiToUtf8(const std::string &ansi);
std::string Utf8ToAnsi(const std::string &utf8);

// The system's words for an error code, without the line end it ends with.
std::string ErrorText(unsigned long code);

} // namespace win32
