#pragma once

#include <span>
#include <string_view>

// The types of the window's stored layout as the build describes it (layout/Unit1Layout.h, made
// from ui/Unit1.ui by cmake/generate): what every front end needs to lay out the window, in no
// toolkit's terms.
namespace dentaku::layout {

// In pixels at 96 dots per inch.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

enum class ControlKind { Edit, Button };

struct Control {
    std::string_view name;
    ControlKind kind;
    Rect rect; // in the window's client area
    std::string_view caption;
    // The name that assistive technology knows it by on every front end: the stored one, led by
    // a key's caption in letters or digits for speech input ("AC オールクリア").
    std::string_view accessibleName;
    std::string_view click; // the handler bound to its click; empty when none is
};

struct Font {
    std::string_view family;
    int points;
    int pixels; // the character height at 96 dots per inch
    // The families that stand in for it where it is missing, in order.
    std::span<const std::string_view> fallbacks;
};

struct Window {
    std::string_view windowClass;
    std::string_view name;
    std::string_view title;
    Rect outer; // on the screen, frame included
    Font font;
    std::span<const Control> controls; // in tab order
};

} // namespace dentaku::layout
