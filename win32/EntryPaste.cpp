/*
 * Takes over WM_PASTE in an edit control: the clipboard's text goes through UTF-8 to be cut to its
 * first line, and the result replaces the selection.
 */
#include "win32/EntryPaste.h"

#include "win32/Text.h"

#include "shell/FirstLine.h"

#include <commctrl.h>

#include <optional>
#include <string>

namespace dentaku::win32 {

namespace {

// The clipboard's text, or nullopt when it holds none.
std::optional<std::wstring> ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> text;
    // The handle stays the clipboard's, so it is unlocked but not freed, and the text is copied
    // before CloseClipboard.
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(locked);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

LRESULT CALLBACK PasteProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    if (message == WM_PASTE) {
        // EM_REPLACESEL changes even a read-only box, so the style has to be checked here.
        if ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) != 0)
            return 0;
        if (const std::optional<std::wstring> text = ClipboardText(edit)) {
            const std::wstring line = WideFromUtf8(shell::FirstLine(Utf8FromWide(*text)));
            // As the control pastes: the line replaces the selection, and can be undone.
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
        }
        // Passing the message on would let the control paste the full text as well.
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(edit, &PasteProcedure, 0);
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void PasteFirstLineOnly(HWND edit) {
    SetWindowSubclass(edit, &PasteProcedure, 0, 0);
}

} // namespace dentaku::win32
