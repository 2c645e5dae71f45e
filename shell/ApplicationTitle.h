#pragma once

#include <string>
#include <string_view>

namespace dentaku::shell {

// Lower-cases text as the platform's own case mapping does.
using LowerCase = std::u16string (*)(std::u16string_view text);

// The program's title, from the file name of its executable (without its folder): the name up
// to its first ".", every character after the first lower-cased by `lowerCase`, the first kept
// as it is. "MyCalc.EXE" gives "Mycalc", "tool.backup.exe" gives "tool".
std::u16string ApplicationTitle(std::u16string_view fileName, LowerCase lowerCase);

} // namespace dentaku::shell
