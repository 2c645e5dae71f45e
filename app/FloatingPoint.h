#pragma once

// Set where there is an x87 and a compiler that takes GNU assembly.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define DENTAKU_HAS_X87 1
#endif

namespace dentaku::app {

// Rounds to nearest with every exception flag clear and, on an x87, at 64-bit precision with
// every exception masked: the calculator detects overflow itself, so no trap is wanted.
// The engine computes its extended values in software and needs none of this; the program sets
// it so that floating-point code outside the engine, Qt's and the C library's included, runs in
// the environment the program chooses rather than whatever the libraries' start-up left.
void SetFloatingPointEnvironment();

} // namespace dentaku::app
