#pragma once

#include "contract/Tables.h"

#include <string>
#include <string_view>

// The texts that a failure shows, from messages.json, for the tests that look at a failure
// outside the key scenarios.
namespace dentaku::contract {

// The message "'TEXT' は…" that a text which is not a number raises.
inline std::string NotANumber(std::string_view text) {
    return messages::kNotANumber.Quoting(text);
}

inline std::string Overflow() {
    return messages::kOverflow.Quoting();
}

// The error report's text for a message, as the user reads it.
inline std::string Report(std::string_view message) {
    return std::string(message).append(kReportEnd);
}

} // namespace dentaku::contract
