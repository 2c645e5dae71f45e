#pragma once

#include <windows.h>

class TForm1;

namespace dentaku::win32 {

// A rectangle as the stored layout gives it, in pixels at 96 dots per inch.
struct LayoutRect {
    int left;
    int top;
    int width;
    int height;
};

// The window as stored: its title, outer rectangle on the screen and font.
struct WindowLayout {
    const wchar_t* title;
    LayoutRect outer;
    const wchar_t* fontFamily;
    int fontPoints;
};

enum class ControlClass { Edit, Button };

// One control as stored, with the window's field that holds it and the handler of its click.
struct ControlLayout {
    const wchar_t* name;
    ControlClass controlClass;
    HWND TForm1::*field;
    LayoutRect rect; // in the window's client area
    const wchar_t* caption;
    const wchar_t* accessibleName;
    void (TForm1::*click)(); // nullptr when no handler is bound
};

} // namespace dentaku::win32
