/*
 * Converts text between UTF-8 and UTF-16 and fetches window and error texts from Windows, sizing
 * each buffer to the text. The conversions ask for the length first and fill the string with a
 * second call.
 */
#include "win32/Text.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace dentaku::win32 {

namespace {

// Windows takes these lengths as int; an unchecked cast could turn a huge size negative, and -1
// would mean NUL-terminated text.
int LengthOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("text too long for Windows");
    return static_cast<int>(size);
}

} // namespace

// Empty text returns early because the conversion call rejects a length of 0. With an explicit
// length no NUL is counted: "プラス" is 9 bytes and becomes 3 characters.
std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty())
        return {};
    const int size = LengthOf(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), LengthOf(wide.size()));
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = LengthOf(text.size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), LengthOf(utf8.size()), nullptr,
                        nullptr);
    return utf8;
}

std::wstring WindowText(HWND window) {
    // The extra character is room for the NUL: "12" needs 3, and the resize cuts back to the 2
    // copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(window, text.data(), LengthOf(text.size()))));
    return text;
}

std::string SystemErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0)
        return "Windows error " + std::to_string(error);
    std::wstring text(buffer, length);
    // Windows allocated the buffer, so it is freed here, after the copy.
    LocalFree(buffer);
    // Windows ends its messages with a line break, which the report has no use for.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    return Utf8FromWide(text);
}

} // namespace dentaku::win32
