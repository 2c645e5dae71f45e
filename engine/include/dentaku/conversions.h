#pragma once

#include <dentaku/extended.h>

#include <string>
#include <string_view>

namespace dentaku {

// Reads [spaces][sign]digits[separator digits][(E|e)[sign]digits][spaces] at extended
// precision. Throws EConvertError for any other text and for a value beyond the extended range.
Extended ParseExtended(std::string_view text, char decimalSeparator = '.');

// ParseExtended rounded to a double; throws EOverflow when that rounding overflows.
double ParseEntryText(std::string_view text, char decimalSeparator = '.');

// At most 15 significant digits; exponent notation from 1E15 up and below 0.0001.
std::string FormatGeneral(double x, char decimalSeparator = '.');

// The picture "0.#####": at most five decimals; FormatGeneral from 1E18 up.
std::string FormatFivePlaces(double x, char decimalSeparator = '.');

// FormatFivePlaces read back and rounded to a double: x kept to five decimals.
// Throws EOverflow for the largest magnitudes, whose text reads back beyond the double range.
double FivePlaceRoundTrip(double x);

} // namespace dentaku
