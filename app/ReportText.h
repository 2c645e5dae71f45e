#pragma once

#include <QString>

#include <string_view>

namespace dentaku::app {

// The error box's text for a failure's UTF-8 message: the message, with "." appended when it is
// not empty and its last character's code is above that of ".".
QString ReportText(std::string_view message);

} // namespace dentaku::app
