/*
 * Builds the UTF-8 messages of both error types and hands them to the base class, which moves each
 * into shared storage.
 */
#include <dentaku/errors.h>

#include <utility>

namespace dentaku {

namespace {

std::string ConvertErrorMessage(std::string_view text) {
    std::string message;
    // The quotes and the Japanese ending take 45 bytes, so 48 spares a reallocation.
    message.reserve(text.size() + 48);
    message += '\'';
    message += text;
    message += "' は浮動小数点数ではありません";
    return message;
}

} // namespace

Exception::Exception(std::string message)
    : message_(std::make_shared<const std::string>(std::move(message))) {}

EConvertError::EConvertError(std::string_view text) : Exception(ConvertErrorMessage(text)) {}

EOverflow::EOverflow() : Exception("浮動小数点数のオーバーフロー") {}

} // namespace dentaku
