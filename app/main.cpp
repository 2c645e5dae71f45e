/*
 * Sets the floating-point environment first, then builds the application and returns RunProgram's
 * result.
 */
#include "app/FloatingPoint.h"
#include "app/TApplication.h"
#include "ui/Unit1.h"

#include "shell/RunProgram.h"

int main(int, char* argv[]) {
    dentaku::app::SetFloatingPointEnvironment();
    TApplication application(argv[0]);
    return dentaku::shell::RunProgram(application, Form1);
}
