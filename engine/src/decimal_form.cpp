#include "powers_of_ten.h"

#include <dentaku/decimal_form.h>

#include <algorithm>
#include <cstdint>

namespace dentaku {

namespace {

constexpr int kSignificantDigits = 18;
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

// Number of integer digits estimated from the binary exponent e, 2^e <= x < 2^(e+1):
// floor(e x 19728 / 65536) + 1, the shift rounding toward minus infinity. It can fall one short
// of the true count, or overshoot it for tiny magnitudes; the digit loop below corrects both.
int EstimateDecimalExponent(int binaryExponent) {
    return ((binaryExponent * 19728) >> 16) + 1;
}

struct SignificantDigits {
    std::uint64_t value; // 10^17 <= value < 10^18
    int exponent;
};

// Eighteen significant digits of a finite, non-zero magnitude, rounded ties-to-even at extended
// precision; when the estimated exponent falls one short this rounds twice, to 19 digits and
// then to 18.
SignificantDigits EighteenDigits(Extended magnitude) {
    int exponent = EstimateDecimalExponent(magnitude.BinaryExponent());
    Extended scaled;
    for (;;) {
        scaled = ScaleByPowerOfTen(magnitude, kSignificantDigits - exponent).RoundToInteger();
        if (scaled >= static_cast<Extended>(kTenTo18)) {
            scaled = (scaled / Extended(10)).RoundToInteger();
            ++exponent;
            break;
        }
        if (scaled >= static_cast<Extended>(kTenTo17)) {
            break;
        }
        --exponent;
    }
    std::uint64_t value = scaled.ToUint64();
    // Rounding 10^19 - 1/2 or more down by ten can still reach 10^18: that is 10^17 one place up.
    if (value >= kTenTo18) {
        value = kTenTo17;
        ++exponent;
    }
    return {value, exponent};
}

std::string DigitString(std::uint64_t value) {
    std::string digits(kSignificantDigits, '0');
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return digits;
}

// Keeps the first `place` digits, rounding half up on the digit after them. A carry out of the
// first digit leaves "1" one decimal place higher.
void CutHalfUp(std::string& digits, int& exponent, int place) {
    const auto keep = static_cast<std::size_t>(place);
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (!roundUp) {
        return;
    }
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.assign(1, '1');
    ++exponent;
}

} // namespace

DecimalForm ToDecimalForm(Extended x, int precision, int decimals) {
    if (x.IsZero()) {
        return {};
    }
    const SignificantDigits significant = EighteenDigits(x.Abs());
    DecimalForm form{false, DigitString(significant.value), significant.exponent};

    const int place = std::min(form.exponent + decimals, precision);
    if (form.exponent + decimals < 0) {
        return {};
    }
    if (place < kSignificantDigits) {
        CutHalfUp(form.digits, form.exponent, place);
    }
    form.digits.erase(form.digits.find_last_not_of('0') + 1);
    form.negative = !form.digits.empty() && x.IsNegative();
    return form;
}

} // namespace dentaku
