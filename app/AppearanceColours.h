#pragma once

#include <QPalette>

namespace dentaku::app {

// The dark colours: a dark face, entry, keys and report, with light text that stands out from
// each by more than 7 : 1.
QPalette DarkPalette();

// The high-contrast colours: black on white, or white on black; selected text in the two swapped.
QPalette HighContrastPalette(bool whiteOnBlack);

} // namespace dentaku::app
