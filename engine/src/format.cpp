#include "number.h"

#include <dentaku/conversions.h>
#include <dentaku/decimal_form.h>

#include <cstdlib>
#include <string>

namespace dentaku {

namespace {

constexpr int kGeneralPrecision = 15;
// No decimal cut: the general format is limited by its precision alone.
constexpr int kGeneralDecimals = 9999;
constexpr int kFivePlacePrecision = 18;
constexpr int kFivePlaceDecimals = 5;

// The first `count` digits, filled up with zeros where the digit string is shorter.
std::string IntegerDigits(const std::string& digits, int count) {
    std::string text = digits.substr(0, static_cast<std::size_t>(count));
    text.resize(static_cast<std::size_t>(count), '0');
    return text;
}

std::string Rest(const std::string& digits, int from) {
    const auto start = static_cast<std::size_t>(from);
    return start < digits.size() ? digits.substr(start) : std::string();
}

} // namespace

std::string FormatGeneral(double x, char decimalSeparator) {
    const DecimalForm form = ToDecimalForm(Extended(x), kGeneralPrecision, kGeneralDecimals);
    std::string text = form.negative ? "-" : "";
    const int e = form.exponent;
    if (e > kGeneralPrecision || e < -3) {
        text += form.digits.front();
        if (form.digits.size() > 1) {
            text += decimalSeparator;
            text.append(form.digits, 1);
        }
        text += 'E';
        if (e - 1 < 0) {
            text += '-';
        }
        text += std::to_string(std::abs(e - 1));
    } else if (e >= 1) {
        text += IntegerDigits(form.digits, e);
        if (const std::string fraction = Rest(form.digits, e); !fraction.empty()) {
            text += decimalSeparator;
            text += fraction;
        }
    } else {
        text += '0';
        if (!form.digits.empty()) {
            text += decimalSeparator;
            text.append(static_cast<std::size_t>(-e), '0');
            text += form.digits;
        }
    }
    return text;
}

std::string FormatFivePlaces(double x, char decimalSeparator) {
    const DecimalForm form = ToDecimalForm(Extended(x), kFivePlacePrecision, kFivePlaceDecimals);
    const int e = form.exponent;
    if (e > kFivePlacePrecision) {
        return FormatGeneral(x, decimalSeparator);
    }
    std::string text = form.negative ? "-" : "";
    text += e >= 1 ? IntegerDigits(form.digits, e) : "0";
    // Decimal places before the first significant digit are written as zeros even when no digit
    // follows them: 0.000001 up to below 0.000005 shows as 0.00000.
    std::string decimals(static_cast<std::size_t>(e < 0 ? -e : 0), '0');
    decimals += Rest(form.digits, e >= 1 ? e : 0);
    if (!decimals.empty()) {
        text += decimalSeparator;
        text += decimals;
    }
    return text;
}

double FivePlaceRoundTrip(double x) {
    return RoundToNumber(ParseExtended(FormatFivePlaces(x)));
}

} // namespace dentaku
