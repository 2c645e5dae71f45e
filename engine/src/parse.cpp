#include "digit_step.h"
#include "number.h"
#include "powers_of_ten.h"

#include <dentaku/conversions.h>
#include <dentaku/errors.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace dentaku {

namespace {

// Exponent digits stop being read once the exponent reaches this; a further digit is left
// over and makes the text invalid.
constexpr int kExponentStop = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits accumulated left to right as accumulator x 10 + digit, each step rounded to extended.
// While the value fits 64 bits every step is exact, so it is kept in an integer until then.
class DigitAccumulator {
public:
    void Add(int digit) {
        constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
        if (exact_ && integer_ <= (kMax - static_cast<std::uint64_t>(digit)) / 10) {
            integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        AddInexact(digit);
    }

    Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : value_; }

private:
    // Kept apart from the integer steps so that those stay small enough to inline into the
    // digit loops.
    void AddInexact(int digit);

    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended value_;
};

void DigitAccumulator::AddInexact(int digit) {
    if (exact_) {
        exact_ = false;
        value_ = static_cast<Extended>(integer_);
    }
    value_ = TimesTenPlusDigit(value_, digit);
}

class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Next(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool NextIsDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    int TakeDigit() { return text_[pos_++] - '0'; }
    void Skip() { ++pos_; }

    void SkipSpaces() {
        while (Next(' ')) {
            ++pos_;
        }
    }

    // Reads "+" or "-" if present; true for "-".
    bool TakeSign() {
        if (Next('+') || Next('-')) {
            return text_[pos_++] == '-';
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

Extended ParseExtended(std::string_view text, char decimalSeparator) {
    TextReader reader(text);
    reader.SkipSpaces();
    const bool negative = reader.TakeSign();

    DigitAccumulator digits;
    bool readAnything = false;
    while (reader.NextIsDigit()) {
        digits.Add(reader.TakeDigit());
        readAnything = true;
    }
    // The fraction digits can be many more than any exponent, so the scale is kept wide.
    std::int64_t scale = 0;
    if (reader.Next(decimalSeparator)) {
        reader.Skip();
        readAnything = true;
        while (reader.NextIsDigit()) {
            digits.Add(reader.TakeDigit());
            --scale;
        }
    }
    if (!readAnything) {
        throw EConvertError(text);
    }

    if (reader.Next('E') || reader.Next('e')) {
        reader.Skip();
        const bool negativeExponent = reader.TakeSign();
        int exponent = 0;
        while (exponent < kExponentStop && reader.NextIsDigit()) {
            exponent = exponent * 10 + reader.TakeDigit();
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    reader.SkipSpaces();
    if (!reader.AtEnd()) {
        throw EConvertError(text);
    }

    // An accumulator that overflowed stays infinite through every later step.
    const Extended accumulated = digits.Value();
    if (accumulated.IsInfinite()) {
        throw EConvertError(text);
    }
    Extended value;
    if (scale > -kScaleLimit) {
        value = ScaleByPowerOfTen(accumulated, static_cast<int>(scale));
        if (value.IsInfinite()) {
            throw EConvertError(text);
        }
    }
    return negative ? -value : value;
}

double ParseEntryText(std::string_view text, char decimalSeparator) {
    return RoundToNumber(ParseExtended(text, decimalSeparator));
}

} // namespace dentaku
