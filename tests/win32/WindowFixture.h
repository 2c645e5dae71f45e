#pragma once

#include "WindowDriver.h"
#include "win32/TApplication.h"
#include "win32/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
