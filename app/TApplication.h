#pragma once

#include "app/DesktopAppearance.h"

#include "shell/FormOwner.h"

#include <QApplication>

#include <memory>

namespace dentaku::app {

// Qt keeps a reference to the argument count and the arguments for the application's lifetime,
// so they live in a base constructed before it.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char* programName) : programArguments{programName, nullptr} {}

    int programArgumentCount = 1;
    char* programArguments[2];
};

} // namespace dentaku::app

// The application object: its title and icon, the main window it creates, shows and destroys,
// the report of failures, the decimal separator read from the user's locale, and the desktop's
// dark and high-contrast colours.
class TApplication : private dentaku::app::ProgramNameOnly,
                     public QApplication,
                     public dentaku::shell::FormOwner {
public:
    // Qt sees only the program's name: the program takes no command line, and Qt would read
    // options such as -style or -platform from one.
    explicit TApplication(char* programName);
    ~TApplication() override;

    // Prepares the program before its window exists: reads the decimal separator from the user's
    // locale, before any number is read or written.
    void Initialize();

    // Creates the main window into `form`, in place of any earlier one; `form` is null until the
    // window is constructed, and stays null if its construction fails.
    template <class Form> void CreateForm(Form*& form);

    // Shows the main window and runs the event loop until it is closed.
    void Run();

    const QString& Title() const { return title_; }

    // Shows the failure in a modal error box over the main window, titled with the title.
    void ShowException(const dentaku::Exception& failure) override;
    char DecimalSeparator() const override { return decimalSeparator_; }

    // Delivers every event of the program. A failure that escapes any handler is reported here, as
    // a key's failure is, and the program carries on.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void ReadDecimalSeparator();

    QString title_;
    char decimalSeparator_ = '.';
    dentaku::app::DesktopAppearance appearance_;
    std::unique_ptr<QWidget> mainForm_;
};

template <class Form> void TApplication::CreateForm(Form*& form) {
    form = nullptr;
    mainForm_.reset();
    auto created = std::make_unique<Form>(*this);
    form = created.get();
    mainForm_ = std::move(created);
}
