// Any finite double through both formats: only the characters their layouts allow, every text
// reads back with the same separator, and the five-place round trip is stable.
#include "fuzz_support.h"

#include <dentaku/engine.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace dentaku;

namespace {

// -d[sep d...]E[-]d... or -d...[sep d...]; `maxDecimals` bounds the plain form's decimals.
bool MatchesLayout(const std::string& text, char separator, std::size_t maxDecimals) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && fuzz::IsDigit(text[i])) {
        ++i;
    }
    if (i == integerStart) {
        return false;
    }
    const std::size_t integerDigits = i - integerStart;
    if (i < text.size() && text[i] == separator) {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && fuzz::IsDigit(text[i])) {
            ++i;
        }
        const std::size_t decimals = i - fractionStart;
        if (decimals == 0) {
            return false;
        }
        if (i == text.size()) {
            return decimals <= maxDecimals;
        }
    }
    if (i == text.size()) {
        return true;
    }
    // Exponent notation has exactly one integer digit, never "0".
    if (text[i] != 'E' || integerDigits != 1 || text[integerStart] == '0') {
        return false;
    }
    ++i;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const std::size_t exponentStart = i;
    while (i < text.size() && fuzz::IsDigit(text[i])) {
        ++i;
    }
    return i == text.size() && i > exponentStart && text[exponentStart] != '0';
}

void CheckFormats(double x, char separator) {
    const std::string general = FormatGeneral(x, separator);
    // Fifteen significant digits after at most three zeros.
    FUZZ_CHECK(MatchesLayout(general, separator, 18));
    FUZZ_CHECK(x == 0.0 || general.find_first_of("123456789") != std::string::npos);
    ParseExtended(general, separator);

    const std::string fivePlaces = FormatFivePlaces(x, separator);
    FUZZ_CHECK(MatchesLayout(fivePlaces, separator, 5));
    ParseExtended(fivePlaces, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(double)) {
        return -1;
    }
    double x;
    std::memcpy(&x, data, sizeof x);
    if (!std::isfinite(x)) {
        return -1;
    }
    CheckFormats(x, '.');
    CheckFormats(x, ',');
    try {
        const double once = FivePlaceRoundTrip(x);
        FUZZ_CHECK(std::isfinite(once));
        FUZZ_CHECK(FivePlaceRoundTrip(once) == once);
    } catch (const EOverflow&) {
        // Only the largest magnitudes read back beyond the double range.
        FUZZ_CHECK(std::fabs(x) >= 1.7976931348623151e308);
    }
    return 0;
}
