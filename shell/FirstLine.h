#pragma once

#include <string_view>

namespace dentaku::shell {

// The part of UTF-8 text that a single-line entry box keeps when the text is pasted or dropped
// into it: everything up to the first line break ("\n", "\r", U+2028 or U+2029), every other
// character as it is. "12\r\n34" gives "12"; "\n12" gives "".
std::string_view FirstLine(std::string_view text);

} // namespace dentaku::shell
