#pragma once

#include <bit>

namespace dentaku {

// std::bit_cast, which older standard libraries lack (Emscripten's libc++ 14). The compiler's
// builtin, on which the standard's is built where it exists, gives the same bits.
template <class To, class From> constexpr To BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

} // namespace dentaku
