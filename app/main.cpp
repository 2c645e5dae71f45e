#include "FloatingPoint.h"
#include "TApplication.h"
#include "Unit1.h"

#include <shell/RunProgram.h>

int main(int, char* argv[]) {
    dentaku::app::SetFloatingPointEnvironment();
    TApplication application(argv[0]);
    return dentaku::shell::RunProgram(application, Form1);
}
