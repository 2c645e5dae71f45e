#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The window's stored layout read straight from the Designer file, independently of the build's
// generator, as the oracle for what the Windows window shows.
struct StoredControl {
    std::wstring name;
    std::wstring widgetClass;
    RECT rect; // left, top, right, bottom in the client area at 96 dots per inch
    std::wstring caption;
};

struct StoredLayout {
    std::wstring title;
    RECT outer;
    std::wstring fontFamily;
    int fontPoints = 0;
    std::vector<StoredControl> controls; // in tab order
};

StoredLayout ReadStoredLayout(const std::string& path);
