#include "powers_of_ten.h"

namespace dentaku {

Extended ScaleByPowerOfTen(Extended x, int scale) {
    const bool divide = scale < 0;
    const int n = divide ? -scale : scale;
    const Extended factors[] = {kPowersOfTen[n % 32], kPowersOfTenBy32[(n / 32) % 16],
                                kPowersOfTenBy512[n / 512]};
    const Extended one(1);
    Extended result = x;
    for (const Extended factor : factors) {
        // Multiplying or dividing by 1 is exact, so a unit factor is simply skipped.
        if (factor != one) {
            // cppcheck-suppress useStlAlgorithm
            result = divide ? result / factor : result * factor;
        }
    }
    return result;
}

} // namespace dentaku
