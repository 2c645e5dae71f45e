#pragma once

#include <windows.h>

namespace dentaku::win32 {

// The scroll bars of a window whose client area shows a fixed extent (the area its controls
// occupy) from the top left: a bar appears only while the client area is narrower or lower than
// the extent, and the offset says how far the content is scrolled.
class AutoScroll {
public:
    void Attach(HWND window) { window_ = window; }

    // Sets the extent, as after a change of dots per inch, and updates the bars.
    void SetExtent(SIZE extent);
    // Updates the bars after the client area changed size (WM_SIZE).
    void Resized();
    // Follows a scroll bar's request (WM_HSCROLL with SB_HORZ, WM_VSCROLL with SB_VERT).
    void Scroll(int bar, WORD request);

    // How far the content is scrolled to the left and up.
    POINT Offset() const { return offset_; }

private:
    void UpdateBar(int bar, int extent, int page);
    LONG& OffsetOf(int bar) { return bar == SB_HORZ ? offset_.x : offset_.y; }

    HWND window_ = nullptr;
    SIZE extent_{};
    POINT offset_{};
};

} // namespace dentaku::win32
