/*
 * Narrows a UTF-16 separator to one char, testing its length before front(), which needs a
 * non-empty view.
 */
#include "shell/DecimalSeparator.h"

namespace dentaku::shell {

char DecimalSeparatorOf(std::u16string_view localeSeparator) {
    if (localeSeparator.size() == 1 && localeSeparator.front() > 0 &&
        localeSeparator.front() < 0x80)
        return static_cast<char>(localeSeparator.front());
    return '.';
}

} // namespace dentaku::shell
