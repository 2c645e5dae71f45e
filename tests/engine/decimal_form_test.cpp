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
    {0.0L, 15, 9999, {false, "", 0}},
    {-0.0L, 15, 9999, {false, "", 0}},
    {-2.5L, 15, 9999, {true, "25", 1}},
    {0.001L, 18, 5, {false, "1", -2}},
    // Two roundings when the estimated exponent falls one short: 19 digits, then 18.
    {10000000000000.060546875L, 18, 9999, {false, "100000000000000606", 14}},
    // 18 digits ending in 500, cut half up at 15.
    {static_cast<Extended>(144.7524561903235), 18, 9999, {false, "1447524561903235", 3}},
    {static_cast<Extended>(144.7524561903235), 15, 9999, {false, "144752456190324", 3}},
    // Cut before the first digit: 5 or more gives "1" one place up, less leaves nothing.
    {0.000005L, 18, 5, {false, "1", -4}},
    {-0.000004L, 18, 5, {false, "", -5}},
    {0.0000009L, 18, 5, {false, "", 0}},
    // A carry through every digit.
    {0.999996L, 18, 5, {false, "1", 1}},
    {-99999.999999L, 18, 5, {true, "1", 6}},
    // The smallest extended subnormal.
    {3.64519953188247460253e-4951L, 15, 9999, {false, "364519953188247", -4950}},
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
