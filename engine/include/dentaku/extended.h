#pragma once

namespace dentaku {

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The x87 double-extended format: sign, 15-bit exponent, 64-bit significand with an explicit
// integer bit. The engine sets the x87 to 64-bit precision around every computation with it.
using Extended = long double;
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Extended needs the x87 80-bit long double");
#else
#error "Dentaku's engine needs the x87 80-bit long double (x86 or x86-64 with GCC or Clang)"
#endif

} // namespace dentaku
