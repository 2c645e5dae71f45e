#include "shell/FirstLine.h"

namespace dentaku::shell {

std::string_view FirstLine(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r')
            return text.substr(0, at);
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8; no other character's encoding
        // holds that sequence.
        if (text.compare(at, 3, "\xE2\x80\xA8") == 0 || text.compare(at, 3, "\xE2\x80\xA9") == 0)
            return text.substr(0, at);
    }
    return text;
}

} // namespace dentaku::shell
