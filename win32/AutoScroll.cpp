#include "win32/AutoScroll.h"

#include <algorithm>

namespace dentaku::win32 {

void AutoScroll::SetExtent(SIZE extent) {
    extent_ = extent;
    Resized();
}

void AutoScroll::Resized() {
    // Showing or hiding one bar resizes the client area, which comes back here through WM_SIZE
    // and settles the other bar.
    RECT client;
    GetClientRect(window_, &client);
    UpdateBar(SB_HORZ, extent_.cx, client.right);
    UpdateBar(SB_VERT, extent_.cy, client.bottom);
}

void AutoScroll::UpdateBar(int bar, int extent, int page) {
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    extent - 1,
                    static_cast<UINT>(std::max(page, 0)),
                    static_cast<int>(OffsetOf(bar)),
                    0};
    // Windows hides the bar when the page covers the range, and keeps the position in range.
    SetScrollInfo(window_, bar, &info, TRUE);
    info.fMask = SIF_POS;
    GetScrollInfo(window_, bar, &info);
    OffsetOf(bar) = info.nPos;
}

void AutoScroll::Scroll(int bar, WORD request) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    const int line = std::max(1, static_cast<int>(info.nPage) / 10);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    GetScrollInfo(window_, bar, &info);
    OffsetOf(bar) = info.nPos;
}

} // namespace dentaku::win32
