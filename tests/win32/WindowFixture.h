#pragma once

#include "WindowDriver.h"
#include "win32/TApplication.h"
#include "win32/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The user's decimal separator set to another for as long as it lives. The regional settings
// are the prefix's, shared by every later program of it: the one before goes back when it does,
// also when its test fails. (One stopped by force before that has its settings reset when the
// prefix's session starts and stops, by tools/wine-session.sh.)
class RegionalDecimalSeparator {
public:
    explicit RegionalDecimalSeparator(const wchar_t* separator) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 8);
        set_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    }
    ~RegionalDecimalSeparator() {
        if (set_)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_);
    }
    RegionalDecimalSeparator(const RegionalDecimalSeparator&) = delete;
    RegionalDecimalSeparator& operator=(const RegionalDecimalSeparator&) = delete;

    bool Set() const { return set_; }

private:
    wchar_t saved_[8] = {};
    bool set_ = false;
};

// The screen's dots per inch, as the user's display settings give them to every program that
// starts, set to another for as long as it lives (Wine reads them as each program starts; Windows
// at the next sign-in). The setting before goes back when it does, also when its test fails; one
// stopped by force before that has it reset by tools/wine-session.sh, as the regional settings.
class ScreenDpi {
public:
    explicit ScreenDpi(DWORD dpi) {
        DWORD size = sizeof saved_;
        had_ = RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &saved_,
                            &size) == ERROR_SUCCESS;
        set_ = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &dpi, sizeof dpi) ==
               ERROR_SUCCESS;
    }
    ~ScreenDpi() {
        if (set_ && had_)
            RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &saved_, sizeof saved_);
        else if (set_)
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
    }
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

    bool Set() const { return set_; }

private:
    static constexpr const wchar_t* kKey = L"Control Panel\\Desktop";
    static constexpr const wchar_t* kValue = L"LogPixels";
    DWORD saved_ = 0;
    bool had_ = false;
    bool set_ = false;
};

inline bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The application with its window created, shown and in the foreground.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        application.Initialize();
        application.CreateForm(Form1);
        form = Form1->Handle();
        ShowWindow(form, SW_SHOWNORMAL);
        SetForegroundWindow(form);
        ProcessMessages(form);
    }

    void TearDown() override { Form1 = nullptr; }

    std::vector<HWND> ControlsInTabOrder() const {
        return {Form1->Edit1,   Form1->Button1, Form1->Button2, Form1->Button3,
                Form1->Button4, Form1->Button5, Form1->Button6};
    }

    std::wstring Entry() const { return dentaku::win32::WindowText(Form1->Edit1); }
    void Type(const std::wstring& text) { SetWindowTextW(Form1->Edit1, text.c_str()); }

    TApplication application;
    HWND form = nullptr;
};
