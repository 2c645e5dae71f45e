#pragma once

#include <dentaku/extended.h>

namespace dentaku {

// x rounded to a double, to nearest with ties to even; throws EOverflow when the rounded
// magnitude lies beyond the largest double. Underflow is silent: subnormal or signed zero.
double RoundToNumber(Extended x);

} // namespace dentaku
