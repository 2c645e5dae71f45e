#pragma once

#include <QPalette>
#include <QString>

namespace dentaku::app {

// The dark colours: a dark face, entry, keys and report, with light text that stands out from
// each by more than 7 : 1.
QPalette DarkPalette();

// The high-contrast colours: black on white, or white on black; selected text in the two swapped.
QPalette HighContrastPalette(bool whiteOnBlack);

// What high contrast adds to its colours: a solid border in the text's colour around the entry
// and every key, wider on the key that has the focus (in place of the style's own focus mark,
// which a style may draw as a tint that a black and white palette turns grey), and a pressed key
// in inverted colours.
QString HighContrastStyleSheet();

} // namespace dentaku::app
