#include "win32/TApplication.h"

#include "win32/MessageLoop.h"
#include "win32/Text.h"

#include "shell/ApplicationTitle.h"
#include "shell/DecimalSeparator.h"
#include "shell/ReportText.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::u16string LowerCase(std::u16string_view text) {
    std::wstring lower(text.begin(), text.end());
    if (!lower.empty())
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return std::u16string(lower.begin(), lower.end());
}

// The decimal separator of the user's regional settings.
char UserDecimalSeparator() {
    wchar_t separator[8] = {};
    // The length counts the terminating NUL; 0 when the call fails.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return dentaku::shell::DecimalSeparatorOf(
        std::u16string(separator, separator + std::max(length - 1, 0)));
}

std::wstring TitleOf(std::wstring_view path) {
    const std::wstring_view fileName = path.substr(path.find_last_of(L"\\/") + 1);
    const std::u16string title = dentaku::shell::ApplicationTitle(
        std::u16string(fileName.begin(), fileName.end()), &LowerCase);
    return std::wstring(title.begin(), title.end());
}

// A report as the message box shows it. The box would end its text at a NUL, which a failure's
// message may hold: a NUL shows as the symbol for null, U+2400, and the rest of the text follows.
std::wstring BoxText(std::wstring text) {
    std::replace(text.begin(), text.end(), L'\0', L'\u2400');
    return text;
}

} // namespace

TApplication::TApplication() : title_(TitleOf(ExecutablePath())) {}

TApplication::~TApplication() {
    mainForm_.reset();
    if (comInitialized_)
        CoUninitialize();
}

void TApplication::Initialize() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    comInitialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    decimalSeparator_ = UserDecimalSeparator();
}

void TApplication::CreateForm(TForm1*& form) {
    form = nullptr;
    mainForm_.reset();
    mainForm_ = std::make_unique<TForm1>(*this);
    form = mainForm_.get();
}

void TApplication::Run() {
    // SW_SHOWDEFAULT follows the show command that the program was started with.
    ShowWindow(mainForm_->Handle(), SW_SHOWDEFAULT);
    dentaku::win32::RunMessageLoop(mainForm_->Handle());
}

void TApplication::ShowException(const dentaku::Exception& failure) {
    const std::wstring text =
        BoxText(dentaku::win32::WideFromUtf8(dentaku::shell::ReportText(failure.Message())));
    MessageBoxW(mainForm_ ? mainForm_->Handle() : nullptr, text.c_str(), title_.c_str(),
                MB_OK | MB_ICONERROR);
}

void TApplication::RegionalSettingsChanged() {
    decimalSeparator_ = UserDecimalSeparator();
}
