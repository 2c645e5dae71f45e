#pragma once

#include "shell/FormOwner.h"

#include <dentaku/calculator.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dentaku::shell {

// The key behind each of the window's buttons, Button1 to Button6.
inline constexpr std::array<Key, 6> kButtonKeys = {Key::Plus,  Key::Equals, Key::Minus,
                                                   Key::Times, Key::Divide, Key::AllClear};

// The key of ButtonN, for n from 1 to 6.
constexpr Key ButtonKey(int n) {
    return kButtonKeys.at(static_cast<std::size_t>(n - 1));
}

// Runs one key of the calculator on the entry text, with the owner's decimal separator. Returns
// the entry's new text, or nullopt when the entry keeps its text.
// This is the one place where a key's failure is caught: it must not unwind through a toolkit's
// frames, so it goes to the owner's report, and the entry keeps its text.
std::optional<std::string> PressKey(Calculator& calculator, Key key, std::string_view entryText,
                                    FormOwner& owner);

} // namespace dentaku::shell
