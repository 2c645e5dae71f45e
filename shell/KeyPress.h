#pragma once

#include "shell/FormOwner.h"

#include <dentaku/calculator.h>

#include <optional>
#include <string>
#include <string_view>

namespace dentaku::shell {

// Runs one key of the calculator on the entry text, with the owner's decimal separator. Returns
// the entry's new text, or nullopt when the entry keeps its text.
// This is the one place where a key's failure is caught: it must not unwind through a toolkit's
// frames, so it goes to the owner's report, and the entry keeps its text.
std::optional<std::string> PressKey(Calculator& calculator, Key key, std::string_view entryText,
                                    FormOwner& owner);

} // namespace dentaku::shell
