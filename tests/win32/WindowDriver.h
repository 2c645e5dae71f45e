#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Drives the window in this thread as a user would, through its message loop's dispatch.

// Handles every message waiting for this thread, as the program's message loop does.
void ProcessMessages(HWND form);

// Presses and releases a key on the control with the focus, with Shift held or not.
void TypeKey(HWND form, WORD virtualKey, bool shift = false);

// A press and release of the mouse over a key.
void Click(HWND form, HWND button);

// The error boxes shown while it exists: each is read and closed with OK as it appears.
class ErrorBoxWatcher {
public:
    struct Box {
        std::wstring title;
        std::wstring text;
        UINT icon; // MB_ICONERROR when the box shows the error icon
        int buttons;
    };

    ErrorBoxWatcher();
    ~ErrorBoxWatcher();
    ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
    ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
    std::vector<Box> boxes_;
    std::vector<HWND> seen_;
};
