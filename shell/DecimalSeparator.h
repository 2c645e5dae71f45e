#pragma once

#include <string_view>

namespace dentaku::shell {

// The decimal separator that numbers are read and written with, from the one the user's locale
// gives: that character when it is a single ASCII character other than NUL, "." otherwise (a
// separator of several characters, or one beyond ASCII, cannot be one byte of the entry text).
// u"," gives ','; u"\u066B" (Arabic) and u"" give '.'.
char DecimalSeparatorOf(std::u16string_view localeSeparator);

} // namespace dentaku::shell
