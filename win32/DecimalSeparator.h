#pragma once

namespace dentaku::win32 {

// The decimal separator of the user's regional settings when it is one ASCII character (a single
// byte in UTF-8), "." otherwise.
char UserDecimalSeparator();

} // namespace dentaku::win32
