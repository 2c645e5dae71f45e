#include "ReportText.h"

namespace dentaku::app {

QString ReportText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    // The last byte decides: every byte of a multi-byte UTF-8 character is above ".", so such a
    // character counts as sorting after it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += u'.';
    return text;
}

} // namespace dentaku::app
