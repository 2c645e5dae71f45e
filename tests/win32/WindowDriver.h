#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Drives the window in this thread as a user would, through its message loop's dispatch.

// Handles every message waiting for this thread, as the program's message loop does.
void ProcessMessages(HWND form);

// Presses and releases a key on the control with the focus, with Shift held or not.
void TypeKey(HWND form, WORD virtualKey, bool shift = false);

// The modifiers held while a key is pressed, and whether it is one of the keyboard's extended keys
// (the keypad's Enter, say).
struct KeyModifiers {
    bool shift = false;
    bool alt = false;
    bool extended = false;
    bool ctrl = false;
};
void TypeKey(HWND form, WORD virtualKey, KeyModifiers modifiers);

// Posts the press and release of a key to the control with the focus, with the modifiers held
// until ReleaseModifiers(), for a message loop other than the window's (a message box's) to
// handle.
void PostKey(WORD virtualKey, KeyModifiers modifiers);
void ReleaseModifiers();

// Handles the window's messages until it is the active window, for five seconds at most (Wine
// activates the window again when the X server tells it that it has the focus); false when it
// did not become active.
bool AwaitActivation(HWND form);

// Makes another window active, then the window again, as a user does who works in another
// program for a while; false when the other window never became active.
bool SwitchWindows(HWND form);

// Types text into the control with the focus, a character at a time, as the keyboard's
// translated characters come.
void TypeText(HWND form, std::wstring_view text);

// Puts text on the clipboard, as another program copying it does.
void Copy(HWND form, const std::wstring& text);

// Leaves the clipboard with no text, as another program does that copies a picture.
void CopyNoText(HWND form);

// Puts text on the clipboard and pastes it into the control with the focus.
void Paste(HWND form, const std::wstring& text);

// A press and release of the mouse over a key.
void Click(HWND form, HWND button);

// The controls whose click their window hears of while it exists (BN_CLICKED), in order.
class ClickWatcher {
public:
    ClickWatcher();
    ~ClickWatcher();
    ClickWatcher(const ClickWatcher&) = delete;
    ClickWatcher& operator=(const ClickWatcher&) = delete;

    const std::vector<HWND>& Clicked() const { return clicked_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
    std::vector<HWND> clicked_;
};

// What a screen reader is told of a window through Microsoft Active Accessibility: the name and
// role of its client object.
struct AccessibleReading {
    std::wstring name;
    long role = 0; // ROLE_SYSTEM_..., 0 when there is no object
};
AccessibleReading ReadAccessible(HWND window);

// Drives each error box shown while it exists, from a timer that runs in the box's own message
// loop: every tick hands the box to `act`, which does one thing in it (posts a key, say) and
// returns true, or returns false when it has nothing more to do; the driver then notes which part
// of the box has the focus and closes the box with OK.
class ReportDriver {
public:
    explicit ReportDriver(std::function<bool(HWND box)> act);
    ~ReportDriver();
    ReportDriver(const ReportDriver&) = delete;
    ReportDriver& operator=(const ReportDriver&) = delete;

    int BoxesSeen() const { return static_cast<int>(seen_.size()); }
    // The part of the last box that had the focus when `act` was done with it: "report.OK",
    // "report.message" or the class of another window; empty when `act` closed the box itself.
    const std::string& FocusInTheReport() const { return focus_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void Stop();

    std::function<bool(HWND box)> act_;
    HHOOK hook_;
    UINT_PTR timer_ = 0;
    HWND box_ = nullptr;
    std::vector<HWND> seen_;
    std::string focus_;
};

// The error boxes shown while it exists: each is read and closed with OK as it appears.
class ErrorBoxWatcher {
public:
    struct Box {
        std::wstring title;
        std::wstring text;
        UINT icon; // MB_ICONERROR when the box shows the error icon
        int buttons;
        // As a screen reader has it: the box's own object, and the static texts in it that have
        // a name (the icon has none).
        AccessibleReading accessible;
        std::vector<AccessibleReading> accessibleTexts;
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
