#pragma once

#include <span>
#include <string_view>

// The window table (window.json, whose form is in README.md beside it) as the C++ drivers read
// it, made into constants by the build (contract/WindowTable.h): what the user sees of the
// window and what a screen reader says of each control, written out apart from the stored
// layout that the programs are made from.
namespace dentaku::contract {

struct Extent {
    int width;
    int height;
};

struct Area {
    int left;
    int top;
    int width;
    int height;
};

struct WindowControl {
    std::string_view name;
    std::string_view role; // "entry" or "push button"
    Area rect;             // in the window's client area, at 96 dots per inch
    std::string_view caption;
    std::string_view accessibleName; // what a screen reader says for it
};

struct WindowReport {
    std::string_view role; // "alert"
    std::span<const std::string_view> steps;
    std::string_view message; // what a screen reader reads as the report's description or text
};

struct WindowFont {
    std::string_view family;
    int points;
    int pixels;
};

struct WindowTable {
    std::string_view title;
    Area outer; // on the screen, frame included
    Extent controlsExtent;
    WindowFont font;
    std::span<const WindowControl> controls; // in tab order
    WindowReport report;
};

} // namespace dentaku::contract
