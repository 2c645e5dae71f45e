#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace dentaku::win32 {

// Windows' UTF-16 text from the engine's UTF-8 and back; an ill-formed sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// A window's whole text (a control's caption or content), however long.
std::wstring WindowText(HWND window);

// Windows' description of an error code (GetLastError), as UTF-8.
std::string SystemErrorText(DWORD error);

} // namespace dentaku::win32
