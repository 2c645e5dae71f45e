#pragma once

namespace dentaku::app {

// Puts the x87 unit at 64-bit precision, rounding to nearest, every exception masked: the
// calculator detects overflow itself, so no trap is wanted.
void SetFloatingPointEnvironment();

} // namespace dentaku::app
