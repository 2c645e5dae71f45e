#pragma once

#include "shell/FailureGuard.h"

namespace dentaku::shell {

// The program's life: initialises the application, creates the main window into `form` and runs
// until the window is closed. A failure while the window is created is reported like a key's,
// and the program then ends. Returns the process's exit code, which is always 0.
template <class Application, class Form> int RunProgram(Application& application, Form*& form) {
    RunGuarded(
        [&] {
            application.Initialize();
            application.CreateForm(form);
            application.Run();
        },
        [&](const Exception& failure) { application.ShowException(failure); });
    return 0;
}

} // namespace dentaku::shell
