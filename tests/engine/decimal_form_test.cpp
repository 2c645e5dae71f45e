#include <dentaku/engine.h>

#include <gtest/gtest.h>

namespace dentaku {
namespace {

struct DecimalFormCase {
    Extended x;
    int precision;
    int decimals;
    DecimalForm expected;
};

const DecimalFormCase kCases[] = {
    {Extended(0.0), 15, 9999, {false, "", 0}},
    {Extended(-0.0), 15, 9999, {false, "", 0}},
    {Extended(-2.5), 15, 9999, {true, "25", 1}},
    {Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B), // 0.001
     18,
     5,
     {false, "1", -2}},
    // Two roundings when the estimated exponent falls one short: 19 digits, then 18.
    {Extended(10000000000000.060546875), 18, 9999, {false, "100000000000000606", 14}},
    // 18 digits ending in 500, cut half up at 15.
    {Extended(144.7524561903235), 18, 9999, {false, "1447524561903235", 3}},
    {Extended(144.7524561903235), 15, 9999, {false, "144752456190324", 3}},
    // Cut before the first digit: 5 or more gives "1" one place up, less leaves nothing.
    {Extended::FromBits(0x3FED, 0xA7C5AC471B478423), // 0.000005
     18,
     5,
     {false, "1", -4}},
    {Extended::FromBits(0xBFED, 0x8637BD05AF6C69B6), // -0.000004
     18,
     5,
     {false, "", -5}},
    {Extended::FromBits(0x3FEA, 0xF1978770A2298B14), // 0.0000009
     18,
     5,
     {false, "", 0}},
    // A carry through every digit.
    {Extended::FromBits(0x3FFE, 0xFFFFBCE4217D284A), // 0.999996
     18,
     5,
     {false, "1", 1}},
    {Extended::FromBits(0xC00F, 0xC34FFFFFF79C8430), // -99999.999999
     18,
     5,
     {true, "1", 6}},
    // The smallest extended subnormal.
    {Extended::FromBits(0x0000, 1), 15, 9999, {false, "364519953188247", -4950}},
};

TEST(ToDecimalFormTest, MakesEighteenDigitsThenCutsHalfUp) {
    for (const DecimalFormCase& c : kCases) {
        const DecimalForm form = ToDecimalForm(c.x, c.precision, c.decimals);
        EXPECT_EQ(form.negative, c.expected.negative) << static_cast<double>(c.x);
        EXPECT_EQ(form.digits, c.expected.digits) << static_cast<double>(c.x);
        EXPECT_EQ(form.exponent, c.expected.exponent) << static_cast<double>(c.x);
    }
}

} // namespace
} // namespace dentaku
