/*
 * Builds the application object and returns RunProgram's result as the exit code.
 */
#include "win32/TApplication.h"

#include "shell/RunProgram.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    TApplication application;
    return dentaku::shell::RunProgram(application, Form1);
}
