#include "corpora.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace dentaku::bench {

namespace {

// A power of two, so that a benchmark can cycle through a set with a mask.
constexpr std::size_t kSetSize = 1024;

// Each set draws from its own generator, so that it does not depend on which sets were made
// before it.
using Random = std::mt19937_64;

Random SeededRandom() {
    // A fixed seed on purpose: every run measures the same inputs.
    return Random(20261216); // NOLINT(cert-msc32-c,cert-msc51-cpp)
}

char RandomDigit(Random& random) {
    return static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
}

std::string TypicalEntry(Random& random) {
    const int digits = std::uniform_int_distribution<int>(1, 17)(random);
    const bool negative = std::bernoulli_distribution(0.1)(random);
    const bool decimal = digits > 1 && std::bernoulli_distribution(0.5)(random);
    const bool exponent = std::bernoulli_distribution(0.2)(random);

    std::string text = negative ? "-" : "";
    // The separator goes between two digits, so that every parser compared reads the same text.
    const int integerDigits =
        decimal ? std::uniform_int_distribution<int>(1, digits - 1)(random) : digits;
    text += static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(random));
    for (int i = 1; i < digits; ++i) {
        if (i == integerDigits) {
            text += '.';
        }
        text += RandomDigit(random);
    }
    if (exponent) {
        text += 'e';
        text += std::to_string(std::uniform_int_distribution<int>(-30, 30)(random));
    }
    return text;
}

} // namespace

std::vector<std::string> TypicalEntries() {
    Random random = SeededRandom();
    std::vector<std::string> entries;
    entries.reserve(kSetSize);
    for (std::size_t i = 0; i < kSetSize; ++i) {
        entries.push_back(TypicalEntry(random));
    }
    return entries;
}

std::vector<std::string> BadEntries() {
    return {"",      " ",    "+",   "-",   "e5",  "--1", "+-1", "1 2", "1.2.3",  "5e 5",
            "1,000", "0x10", "$10", "INF", "NAN", "\t5", "abc", "12a", "1e5000", "３"};
}

std::string LongFraction(std::size_t length) {
    Random random = SeededRandom();
    std::string text = "0.";
    while (text.size() < length) {
        text += RandomDigit(random);
    }
    return text;
}

std::string LongPadded(std::size_t length) {
    const std::string significant = "12345678.901234567";
    return std::string(length - significant.size(), '0') + significant;
}

std::vector<double> DoublesAcrossTheRange() {
    Random random = SeededRandom();
    std::vector<double> numbers;
    numbers.reserve(kSetSize);
    while (numbers.size() < kSetSize) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) {
            numbers.push_back(x);
        }
    }
    return numbers;
}

std::vector<double> TypicalResults() {
    Random random = SeededRandom();
    std::uniform_real_distribution<double> decade(-3.0, 9.0);
    std::vector<double> numbers;
    numbers.reserve(kSetSize);
    for (std::size_t i = 0; i < kSetSize; ++i) {
        double x = std::pow(10.0, decade(random));
        if (i % 2 == 1) {
            const double scale = std::pow(10.0, std::uniform_int_distribution<int>(0, 4)(random));
            x = std::round(x * scale) / scale;
        }
        numbers.push_back(x);
    }
    return numbers;
}

} // namespace dentaku::bench
