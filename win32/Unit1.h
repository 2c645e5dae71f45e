#pragma once

#include "win32/AutoScroll.h"
#include "win32/FormOwner.h"
#include "win32/GdiObject.h"

#include <dentaku/calculator.h>

#include <windows.h>

#include <string>

// The main window: the entry box and the six keys, laid out as ui/Unit1.ui stores them, and the
// calculator they drive. Created invisible; the application shows it.
class TForm1 {
public:
    // Throws dentaku::Exception when Windows cannot create the window or a control.
    explicit TForm1(dentaku::win32::FormOwner& owner);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }

    HWND Edit1 = nullptr;
    HWND Button1 = nullptr;
    HWND Button2 = nullptr;
    HWND Button3 = nullptr;
    HWND Button4 = nullptr;
    HWND Button5 = nullptr;
    HWND Button6 = nullptr;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    // Sizes the font and places the controls for the window's dots per inch.
    void ApplyDpi(UINT dpi);
    void PlaceControls();
    // Runs the handler that the stored layout binds to the control's click, if any, through
    // the one table of handlers (shell::kClickHandlers).
    void Clicked(HWND control);
    // Moves the focus as dialog navigation asks (WM_NEXTDLGCTL): to the control `target` when
    // `toControl`, else to the next control in tab order, or the previous one when `target` is
    // not zero. The entry box takes the focus with its whole text selected.
    void MoveFocus(WPARAM target, bool toControl);
    void Activated(bool active);
    // Runs a key on the entry box's text through the one dispatch point.
    void Press(dentaku::Key key);

    dentaku::win32::FormOwner& owner_;
    dentaku::Calculator calculator_;
    // The stored family where it is installed, else the first of its fallbacks that is.
    std::wstring fontFamily_;
    HWND handle_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    dentaku::win32::GdiObject<HFONT> font_;
    dentaku::win32::AutoScroll scroll_;
    // The control that gets the focus back when the window is activated again.
    HWND focusOnActivation_ = nullptr;
};

// The main window, null until the application creates it.
extern TForm1* Form1;
