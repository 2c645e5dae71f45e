#pragma once

#include <string>
#include <vector>

namespace dentaku::win32 {

// The stored layout's texts (layout/Unit1Layout.h) in Windows' UTF-16, made once and kept for the
// program's life: a control's accessible name must outlive the control, and a window class's
// name its registration.
struct WideControl {
    std::wstring caption;
    std::wstring accessibleName;
};

struct WideLayout {
    std::wstring windowClass;
    std::wstring title;
    // The stored family first, then those that stand in for it, in order.
    std::vector<std::wstring> fontFamilies;
    std::vector<WideControl> controls; // in tab order
};

const WideLayout& Form1Texts();

} // namespace dentaku::win32
