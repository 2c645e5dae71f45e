#pragma once

#include <dentaku/extended.h>

namespace dentaku {

// True for +0 and -0, read from the bits so that no floating-point setting (such as treating
// subnormals as zero) can change the answer.
bool IsZero(double x);

// x rounded to a double, to nearest with ties to even; throws EOverflow when the rounded
// magnitude lies beyond the largest double. Underflow is silent: subnormal or signed zero.
double RoundToNumber(Extended x);

} // namespace dentaku
