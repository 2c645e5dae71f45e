#include "shell/ApplicationTitle.h"

namespace dentaku::shell {

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

std::u16string ApplicationTitle(std::u16string_view fileName, LowerCase lowerCase) {
    const std::u16string_view name = fileName.substr(0, fileName.find(u'.'));
    if (name.empty())
        return {};
    // The first character keeps its case; beyond the basic plane it takes two UTF-16 units.
    const std::size_t first = IsHighSurrogate(name.front()) && name.size() > 1 ? 2 : 1;
    return std::u16string(name.substr(0, first)) + lowerCase(name.substr(first));
}

} // namespace dentaku::shell
