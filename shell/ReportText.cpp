#include "shell/ReportText.h"

namespace dentaku::shell {

std::string ReportText(std::string_view message) {
    std::string text(message);
    // The last byte decides: every byte of a multi-byte UTF-8 character is above ".", so such a
    // character counts as sorting after it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += '.';
    return text;
}

} // namespace dentaku::shell
