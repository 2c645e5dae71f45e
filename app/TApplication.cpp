#include "app/TApplication.h"

#include "app/ApplicationIcon.h"
#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"

#include "shell/DecimalSeparator.h"
#include "shell/FailureGuard.h"
#include "shell/ReportText.h"

#include <QLocale>

TApplication::TApplication(char* programName)
    : ProgramNameOnly(programName), QApplication(programArgumentCount, programArguments),
      title_(dentaku::app::ApplicationTitle(applicationFilePath())) {
    // The name goes to the desktop (the window class); a display name would also be appended to
    // the main window's caption, which must stay as it is.
    setApplicationName(title_);
    // The installed desktop entry's name, by which desktops match the window to it.
    setDesktopFileName(QStringLiteral(DENTAKU_APPLICATION_ID));
    setWindowIcon(dentaku::app::ApplicationIcon());
}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    ReadDecimalSeparator();
}

void TApplication::Run() {
    appearance_.ApplyArrivedSettings();
    mainForm_->show();
    exec();
}

void TApplication::ShowException(const dentaku::Exception& failure) {
    dentaku::app::ErrorBox box(
        mainForm_.get(), title_,
        QString::fromStdString(dentaku::shell::ReportText(failure.Message())));
    box.exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    dentaku::shell::RunGuarded(
        [&] { handled = QApplication::notify(receiver, event); },
        [this](const dentaku::Exception& failure) { ShowException(failure); });
    return handled;
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    return QApplication::event(event);
}

void TApplication::ReadDecimalSeparator() {
    decimalSeparator_ =
        dentaku::shell::DecimalSeparatorOf(QLocale().decimalPoint().toStdU16String());
}
