#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace dentaku {

// A failure that the application reports to the user. The message is UTF-8 and may hold any
// byte the user typed, NUL included: Message() has all of it, what() stops at the first NUL.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const char* what() const noexcept override { return message_->c_str(); }
    const std::string& Message() const noexcept { return *message_; }

private:
    // Shared so that copying an exception cannot throw.
    std::shared_ptr<const std::string> message_;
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
