#pragma once

#include <dentaku/extended.h>

#include <string>

namespace dentaku {

// The value 0.d1d2...dk x 10^exponent, the digits as ASCII with no leading or trailing zero.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    friend bool operator==(const DecimalForm&, const DecimalForm&) = default;
};

// Eighteen significant digits of x, then cut half-up at min(exponent + decimals, precision)
// digits. x must be finite.
DecimalForm ToDecimalForm(Extended x, int precision, int decimals);

} // namespace dentaku
