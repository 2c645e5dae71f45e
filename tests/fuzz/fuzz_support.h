#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property ends the run with a message; libFuzzer then saves the input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace dentaku::fuzz {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number syntax the parser accepts, checked independently of it:
// [spaces][sign]digits[separator digits][(E|e)[sign]digits][spaces], at least one digit or the
// separator before the exponent, spaces being 0x20 only.
inline bool MatchesNumberSyntax(std::string_view text, char separator) {
    std::size_t i = 0;
    auto skip = [&](auto accept) {
        while (i < text.size() && accept(text[i])) {
            ++i;
        }
    };
    auto space = [](char c) {
        return c == ' ';
    };
    auto digit = [](char c) {
        return IsDigit(c);
    };
    skip(space);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t mantissa = i;
    skip(digit);
    if (i < text.size() && text[i] == separator) {
        ++i;
        skip(digit);
    }
    if (i == mantissa) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        skip(digit);
    }
    skip(space);
    return i == text.size();
}

} // namespace dentaku::fuzz
