#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dentaku {

// A failure that the application reports to the user; what() is the UTF-8 message text.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entry text is not a number; the message quotes the whole text unchanged.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
};

// A value beyond the range of a double.
class EOverflow : public Exception {
public:
    EOverflow();
};

} // namespace dentaku
