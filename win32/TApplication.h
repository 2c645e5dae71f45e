#pragma once

#include "win32/FormOwner.h"
#include "win32/Unit1.h"

#include <memory>
#include <string>

// The application object: the title, the main window it creates, shows and destroys, the message
// loop, the report of failures and the decimal separator of the user's regional settings.
class TApplication : public dentaku::win32::FormOwner {
public:
    // Takes the title from the executable's file name.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares the program before its window exists: the common controls, COM for the
    // accessible names, and the decimal separator, read before any number is.
    void Initialize();

    // Creates the main window into `form`; `form` is null until the window is constructed, and
    // stays null if its construction fails.
    void CreateForm(TForm1*& form);

    // Shows the main window as the program was asked to start (normal, maximised, minimised)
    // and runs the message loop until the window is closed.
    void Run();

    const std::wstring& Title() const { return title_; }

    // A modal error box owned by the main window, titled with the title; returns once it is
    // dismissed, with the focus back where it was.
    void ShowException(const dentaku::Exception& failure) override;
    char DecimalSeparator() const override { return decimalSeparator_; }
    void RegionalSettingsChanged() override;

private:
    std::wstring title_;
    char decimalSeparator_ = '.';
    bool comInitialized_ = false;
    std::unique_ptr<TForm1> mainForm_;
};
