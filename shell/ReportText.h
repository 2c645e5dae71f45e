#pragma once

#include <string>
#include <string_view>

namespace dentaku::shell {

// The error report's text for a failure's UTF-8 message: the message, with "." appended when it
// is not empty and its last character's code is above that of ".".
// "浮動小数点数のオーバーフロー" gives "浮動小数点数のオーバーフロー."; "f(x)" stays as it is.
std::string ReportText(std::string_view message);

} // namespace dentaku::shell
