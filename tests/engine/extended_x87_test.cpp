// Every operation of Extended against the x87 itself, which is the reference for its bits: a
// million operands per operation, most of them drawn from the cases where rounding is hard.
#include "extended_digest.h"
#include "extended_operands.h"
#include "powers_of_ten.h"
#include "x87_control.h"

#include <dentaku/extended.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

namespace dentaku {
namespace {

using test::SetX87ControlWord;
using test::X87ControlWord;

constexpr int kOperandsPerOperation = 1'000'000;

// The x87 format takes ten bytes, significand first, and long double pads them to its own size;
// the padding is zeroed here. Copying bytes avoids a conversion that could round.
long double ToX87(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signExponent = x.SignExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Extended FromX87(long double x) {
    unsigned char bytes[sizeof(long double)];
    // Only the first ten bytes are read back, since the padding may hold anything.
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return Extended::FromBits(signExponent, significand);
}

bool SameBits(Extended a, Extended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// The x87 at 64-bit precision, rounding to nearest, every exception masked; the previous
// control word comes back afterwards.
class X87CrossCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line overwrites it, or TearDown would restore the test's
        // own setting. At a lower precision the hardware would round to fewer bits than Extended.
        saved_ = X87ControlWord();
        SetX87ControlWord(0x037F);
    }
    void TearDown() override { SetX87ControlWord(saved_); }

    // Runs check on kOperandsPerOperation draws; check returns an empty string when the bits
    // agree and a description otherwise.
    void CrossCheck(const char* operation,
                    const std::function<std::string(OperandSource&)>& check) {
        // Each operation gets its own run of operands. The standard doesn't fix what std::hash
        // returns, so another library may draw other operands, unlike the digest with its constant
        // seed.
        OperandSource source(std::hash<std::string>{}(operation));
        int mismatches = 0;
        for (int i = 0; i < kOperandsPerOperation; ++i) {
            const std::string mismatch = check(source);
            // The count goes up for each mismatch, but only the first ten are printed; with 25,
            // ten are described and the total still reads 25.
            if (!mismatch.empty() && ++mismatches <= 10) {
                ADD_FAILURE() << operation << ": " << mismatch;
            }
        }
        std::cout << "[ x87      ] " << operation << ": " << kOperandsPerOperation << " operands, "
                  << mismatches << " mismatches\n";
        EXPECT_EQ(mismatches, 0) << operation;
    }

    std::uint16_t saved_ = 0;
};

// Compares a binary operation with its x87 counterpart on a pair of related operands.
std::string CheckBinary(OperandSource& source, Extended (*soft)(Extended, Extended),
                        long double (*hard)(long double, long double), Pairing pairing) {
    // Both sides start from the same bits, NaNs and infinities included, and SameBits makes the
    // sign of a zero and a NaN's payload count.
    const auto [a, b] = source.Pair(pairing);
    const Extended expected = FromX87(hard(ToX87(a), ToX87(b)));
    const Extended actual = soft(a, b);
    if (SameBits(actual, expected)) {
        return {};
    }
    return Hex(a) + " , " + Hex(b) + " gave " + Hex(actual) + ", x87 " + Hex(expected);
}

TEST_F(X87CrossCheckTest, Add) {
    CrossCheck("add", [](OperandSource& source) {
        // Lambdas without captures convert to the plain function pointers that CheckBinary takes.
        return CheckBinary(
            source, [](Extended a, Extended b) { return a + b; },
            [](long double a, long double b) { return a + b; }, Pairing::Additive);
    });
}

TEST_F(X87CrossCheckTest, Subtract) {
    CrossCheck("subtract", [](OperandSource& source) {
        // Shares the additive pairing: signs are drawn at random, so both tests meet cancellation
        // as well as carries.
        return CheckBinary(
            source, [](Extended a, Extended b) { return a - b; },
            [](long double a, long double b) { return a - b; }, Pairing::Additive);
    });
}

TEST_F(X87CrossCheckTest, Multiply) {
    CrossCheck("multiply", [](OperandSource& source) {
        // The multiplicative pairing often picks the second exponent as target + bias - first, so
        // that the product's exponent lands near the target at the edge of overflow or underflow.
        return CheckBinary(
            source, [](Extended a, Extended b) { return a * b; },
            [](long double a, long double b) { return a * b; }, Pairing::Multiplicative);
    });
}

TEST_F(X87CrossCheckTest, Divide) {
    CrossCheck("divide", [](OperandSource& source) {
        // Here the second exponent is often first - target + bias, which puts the quotient near
        // the same edges.
        return CheckBinary(
            source, [](Extended a, Extended b) { return a / b; },
            [](long double a, long double b) { return a / b; }, Pairing::Divisive);
    });
}

TEST_F(X87CrossCheckTest, Compare) {
    CrossCheck("compare", [](OperandSource& source) -> std::string {
        const auto [a, b] = source.Pair(Pairing::Additive);
        const long double x = ToX87(a);
        const long double y = ToX87(b);
        // All six operators are compared, as a NaN makes every one false except !=, so none can be
        // derived by negating another order test.
        const bool expected[] = {x == y, x != y, x<y, x <= y, x> y, x >= y};
        const bool actual[] = {a == b, a != b, a<b, a <= b, a> b, a >= b};
        if (std::memcmp(expected, actual, sizeof expected) == 0) {
            return {};
        }
        return Hex(a) + " , " + Hex(b);
    });
}

TEST_F(X87CrossCheckTest, RoundToInteger) {
    CrossCheck("round to integer", [](OperandSource& source) -> std::string {
        const Extended x = source.IntegerRounding();
        // std::rint follows the current rounding mode, so this relies on SetUp having chosen round
        // to nearest.
        const Extended expected = FromX87(std::rint(ToX87(x)));
        const Extended actual = x.RoundToInteger();
        if (SameBits(actual, expected)) {
            return {};
        }
        return Hex(x) + " gave " + Hex(actual) + ", x87 " + Hex(expected);
    });
}

TEST_F(X87CrossCheckTest, ToDouble) {
    CrossCheck("to double", [](OperandSource& source) -> std::string {
        const Extended x = source.DoubleRounding();
        const double expected = static_cast<double>(ToX87(x));
        const double actual = static_cast<double>(x);
        // Comparing bits tells -0 from +0 and lets equal NaNs match, which == on doubles would
        // not.
        if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual)) {
            return {};
        }
        return Hex(x) + " gave " + std::to_string(actual) + ", x87 " + std::to_string(expected);
    });
}

TEST_F(X87CrossCheckTest, FromDouble) {
    CrossCheck("from double", [](OperandSource& source) -> std::string {
        const double x = source.Double();
        // Widening is exact for finite doubles, so the hard cases are subnormals, which become
        // normal here, and NaNs, whose bits must come out as the hardware leaves them.
        const Extended expected = FromX87(static_cast<long double>(x));
        const Extended actual(x);
        if (SameBits(actual, expected)) {
            return {};
        }
        return std::to_string(x) + " gave " + Hex(actual) + ", x87 " + Hex(expected);
    });
}

TEST_F(X87CrossCheckTest, FromAndToIntegers) {
    CrossCheck("from and to integers", [](OperandSource& source) -> std::string {
        const std::uint64_t n = source.Integer();
        // The same bits serve twice: with the top bit set, n = 2^64 - 1 becomes -1. A 64-bit
        // significand holds both exactly, so ToUint64 must return n unchanged.
        const auto signedN = static_cast<std::int64_t>(n);
        const Extended fromUnsigned(n);
        const Extended fromSigned(signedN);
        if (!SameBits(fromUnsigned, FromX87(static_cast<long double>(n))) ||
            !SameBits(fromSigned, FromX87(static_cast<long double>(signedN))) ||
            fromUnsigned.ToUint64() != n) {
            return std::to_string(n);
        }
        return {};
    });
}

// The x87 side scales with the compiler's own correctly rounded literals, factor by factor in
// the order the engine uses.
long double X87Scale(long double x, int scale) {
    // Powers up to 1e27 are exact in 64 bits, since 5^27 is below 2^64; larger ones are in general
    // rounded.
    static const long double kUnits[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
        1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
    };
    static const long double kBy32[] = {
        1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
        1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
    };
    // Ten entries limit |scale| to 5119; a larger one would index past the end.
    static const long double kBy512[] = {
        1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
    };
    // Splits n as units + 32 x b + 512 x c. For 5000 that is 8 + 32 x 12 + 512 x 9, giving the
    // factors 1e8, 1e384 and 1e4608.
    const int n = scale < 0 ? -scale : scale;
    for (const long double factor : {kUnits[n % 32], kBy32[(n / 32) % 16], kBy512[n / 512]}) {
        if (factor != 1.0L) {
            // Each step rounds, so another order could change the last bit. Negative scales divide
            // because 10^-k has no exact binary form: dividing by 10 rounds once, while
            // multiplying by a rounded 0.1 would add a second error.
            x = scale < 0 ? x / factor : x * factor;
        }
    }
    return x;
}

TEST_F(X87CrossCheckTest, ScaleByPowerOfTen) {
    CrossCheck("scale by power of ten", [](OperandSource& source) -> std::string {
        const auto [x, scale] = source.Scaling(kScaleLimit);
        const Extended expected = FromX87(X87Scale(ToX87(x), scale));
        const Extended actual = dentaku::ScaleByPowerOfTen(x, scale);
        if (SameBits(actual, expected)) {
            return {};
        }
        return Hex(x) + " x 10^" + std::to_string(scale) + " gave " + Hex(actual) + ", x87 " +
               Hex(expected);
    });
}

// The x87 side of the digest that every platform reproduces.
struct X87Operations {
    // ResultDigest calls these members by name, so they must match those of SoftOperations in name
    // and meaning.
    static Extended Wrap(long double x) { return FromX87(x); }
    Extended Add(Extended a, Extended b) const { return Wrap(ToX87(a) + ToX87(b)); }
    Extended Subtract(Extended a, Extended b) const { return Wrap(ToX87(a) - ToX87(b)); }
    Extended Multiply(Extended a, Extended b) const { return Wrap(ToX87(a) * ToX87(b)); }
    Extended Divide(Extended a, Extended b) const { return Wrap(ToX87(a) / ToX87(b)); }
    int Compare(Extended a, Extended b) const {
        const long double x = ToX87(a);
        const long double y = ToX87(b);
        // One bit per relation, laid out as in SoftOperations: less gives 2 + 8 = 10, equal 1 + 8
        // + 16 = 25, and a NaN 0.
        return (x == y) | (x < y) << 1 | (x > y) << 2 | (x <= y) << 3 | (x >= y) << 4;
    }
    Extended RoundToInteger(Extended x) const { return Wrap(std::rint(ToX87(x))); }
    double ToDouble(Extended x) const { return static_cast<double>(ToX87(x)); }
    Extended FromDouble(double x) const { return Wrap(x); }
    Extended FromInteger(std::int64_t n) const { return Wrap(static_cast<long double>(n)); }
    Extended Scale(Extended x, int scale) const { return Wrap(X87Scale(ToX87(x), scale)); }
};

TEST_F(X87CrossCheckTest, DigestMatchesTheRecordedOne) {
    const std::uint64_t digest = ResultDigest(X87Operations{}, kDigestDraws);
    // Printed in hexadecimal, the form in which kX87ResultDigest is written. A failure here while
    // the single operations agree suggests that the draws or the mixing have changed.
    EXPECT_EQ(digest, kX87ResultDigest) << std::hex << digest;
}

} // namespace
} // namespace dentaku
