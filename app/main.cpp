#include "Entry.h"
#include "FloatingPoint.h"
#include "Unit1.h"

int main(int, char* argv[]) {
    dentaku::app::SetFloatingPointEnvironment();
    TApplication application(argv[0]);
    return dentaku::app::RunProgram(application, Form1);
}
