/*
 * Checks the two ways a double is written as text, FormatGeneral and FormatFivePlaces, and
 * FivePlaceRoundTrip, which gives the number that the five-place text reads back as. Tables pair
 * inputs with exact expected texts or values, covering ordinary numbers, rounding ties and range
 * limits, while short tests pin the notation bounds and the decimal separator. A seeded random run
 * then feeds the written texts to ParseExtended, which holds writer and reader to one syntax.
 */
#include <dentaku/engine.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace dentaku {
namespace {

struct FormatCase {
    double number;
    // Up to 15 significant digits with trailing zeros dropped, so 0.1 + 0.2, a double just above
    // 0.3, gives "0.3".
    const char* general;
    // At most five decimals, in plain digits below 1E18 and in exponent notation from there on. A
    // negative value that rounds to zero loses its sign: -0.000004 gives "0.00000".
    const char* fivePlaces;
};

// Each decimal literal stands for the double nearest to it.
const FormatCase kFormatCases[] = {
    {0.1 + 0.2, "0.3", "0.3"},
    {1.0 / 3.0, "0.333333333333333", "0.33333"},
    {2.0 / 3.0, "0.666666666666667", "0.66667"},
    {42, "42", "42"},
    {-2.5, "-2.5", "-2.5"},
    {0.0, "0", "0"},
    {-0.0, "0", "0"},
    {999999999999999.0, "999999999999999", "999999999999999"},
    // The 15-digit rounding carries into a sixteenth integer digit.
    {999999999999999.9, "1E15", "999999999999999.875"},
    {1e15, "1E15", "1000000000000000"},
    {1e16, "1E16", "10000000000000000"},
    {123456789012345678.0, "1.23456789012346E17", "123456789012345680"},
    {1e18, "1E18", "1E18"},
    {999999999999999872.0, "1E18", "999999999999999872"},
    {0.0001, "0.0001", "0.0001"},
    {0.00001, "1E-5", "0.00001"},
    {0.000015, "1.5E-5", "0.00002"},
    {0.000006, "6E-6", "0.00001"},
    {-0.000006, "-6E-6", "-0.00001"},
    {0.0000025, "2.5E-6", "0.00000"},
    {-0.000004, "-4E-6", "0.00000"},
    {0.000001, "1E-6", "0"},
    {0.00000015, "1.5E-7", "0"},
    {1.000005, "1.000005", "1.00001"},
    {2.000005, "2.000005", "2"},
    {0.999996, "0.999996", "1"},
    {9.999996, "9.999996", "10"},
    {1234567.123456, "1234567.123456", "1234567.12346"},
    {-1234567.123456, "-1234567.123456", "-1234567.12346"},
    {12345678901234.5678, "12345678901234.6", "12345678901234.5684"},
    {12345678901234.03125, "12345678901234", "12345678901234.0312"},
    // Just above a power of ten within the same power of two: the digits round twice.
    {10000000000000.06, "10000000000000.1", "10000000000000.0606"},
    {1031261296285.419, "1031261296285.42", "1031261296285.41894"},
    // Just below the exact decimal: its 18 digits end in 500, and the cut rounds that half up.
    {144.7524561903235, "144.752456190324", "144.75246"},
    {DBL_MAX, "1.79769313486232E308", "1.79769313486232E308"},
    {-DBL_MAX, "-1.79769313486232E308", "-1.79769313486232E308"},
    {DBL_TRUE_MIN, "4.94065645841247E-324", "0"},
    {9.95e-265, "9.95E-265", "0"},
    {1e100, "1E100", "1E100"},
    {-1.5e-100, "-1.5E-100", "0"},
};

TEST(FormatTest, WritesGeneralAndFivePlaceTexts) {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatGeneral(c.number), c.general) << c.number;
        EXPECT_EQ(FormatFivePlaces(c.number), c.fivePlaces) << c.number;
    }
}

// Nonzero magnitudes from 0.0001 up to but not including 1E15 use plain digits. 0.000099999 lies
// just under the lower bound and gives "9.9999E-5".
TEST(FormatTest, GeneralSwitchesToExponentNotationAtItsBounds) {
    EXPECT_EQ(FormatGeneral(999999999999998.0), "999999999999998");
    EXPECT_EQ(FormatGeneral(1e15), "1E15");
    EXPECT_EQ(FormatGeneral(0.00012345), "0.00012345");
    EXPECT_EQ(FormatGeneral(0.000099999), "9.9999E-5");
    EXPECT_EQ(FormatGeneral(-1e-7), "-1E-7");
}

TEST(FormatTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(FormatGeneral(1.5, ','), "1,5");
    EXPECT_EQ(FormatFivePlaces(1.5, ','), "1,5");
    EXPECT_EQ(FormatGeneral(1.25e20, ','), "1,25E20");
    EXPECT_EQ(FormatFivePlaces(0.000002, ','), "0,00000");
}

struct RoundTripCase {
    double number;
    double expected;
};

const RoundTripCase kRoundTripCases[] = {
    {0.3 - 0.1, 0.2},
    {2 - 0.123456, 1.87654},
    {1 - 0.000004, 1.0},
    {0.000003, 0.0},
    {-0.000003, 0.0},
    {-0.0, 0.0},
    {1234567890123456789012.0, 1.23456789012346e21},
    {-7.25, -7.25},
};

TEST(FivePlaceRoundTripTest, KeepsFiveDecimals) {
    for (const RoundTripCase& c : kRoundTripCases) {
        const double result = FivePlaceRoundTrip(c.number);
        EXPECT_EQ(result, c.expected) << c.number;
        // -0.0 compares equal to 0.0, so only the sign bit shows that -0.000003 and -0.0 come back
        // as positive zero.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << c.number;
    }
}

// Fifteen digits round DBL_MAX, about 1.7976931348623157E308, up to 1.79769313486232E308. That is
// beyond the largest double, so reading the text back overflows.
TEST(FivePlaceRoundTripTest, OverflowsForTheLargestMagnitudes) {
    for (const double x : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
        EXPECT_THROW(FivePlaceRoundTrip(x), EOverflow) << x;
    }
    // Below 1.7976931348623151e308 the 15-digit text reads back within range.
    EXPECT_NO_THROW(FivePlaceRoundTrip(1.797693134862315e308));
}

// Every text either format writes reads back with the same separator; the five-place round
// trip is stable once applied.
TEST(FormatTest, EveryWrittenTextParsesBack) {
    std::mt19937_64 random(20261216); // NOLINT(cert-msc32-c,cert-msc51-cpp): reproducible cases
    for (int i = 0; i < 20000; ++i) {
        double x;
        // Random bits spread the values over the whole exponent range, subnormals included. NaN,
        // infinities and the magnitudes whose 15-digit text rounds past DBL_MAX are drawn again,
        // since FivePlaceRoundTrip would throw for the last of these.
        do {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x) || std::fabs(x) >= 1.7976931348623151e308);
        for (const char separator : {'.', ','}) {
            // Only the syntax is checked here: rounding to 15 digits or five decimals may change
            // the value, so the number read is not compared with x.
            EXPECT_NO_THROW(ParseExtended(FormatGeneral(x, separator), separator)) << x;
            EXPECT_NO_THROW(ParseExtended(FormatFivePlaces(x, separator), separator)) << x;
        }
        const double once = FivePlaceRoundTrip(x);
        EXPECT_EQ(FivePlaceRoundTrip(once), once) << x;
    }
}

} // namespace
} // namespace dentaku
