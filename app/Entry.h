#pragma once

#include "TApplication.h"

#include <dentaku/errors.h>

namespace dentaku::app {

// The program's life: creates the main window into `form` and runs until it is closed. A failure
// while the window is created is reported like any other, and the program then ends. Returns the
// process's exit code, which is always 0.
template <class Form> int RunProgram(TApplication& application, Form*& form) {
    try {
        application.Initialize();
        application.CreateForm(form);
        application.Run();
    } catch (const Exception& failure) {
        application.ShowException(failure);
    }
    return 0;
}

} // namespace dentaku::app
