#include "number.h"

#include "fp_environment.h"

#include <dentaku/errors.h>

#include <cmath>

namespace dentaku {

double RoundToNumber(Extended x) {
    const ExtendedPrecisionScope precision;
    const double rounded = static_cast<double>(x);
    if (std::isinf(rounded)) {
        throw EOverflow();
    }
    return rounded;
}

} // namespace dentaku
