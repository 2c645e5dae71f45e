#pragma once

#include "FormOwner.h"

#include <dentaku/calculator.h>

class QLineEdit;

namespace dentaku::ui {

// Runs one key of the calculator on the entry box's text, with the owner's decimal separator, and
// writes back the text it gives.
// This is the one place where a key's failure is caught: it must not unwind through Qt's frames,
// so it goes to the owner's report, and the box keeps its text.
void PressKey(Calculator& calculator, Key key, QLineEdit& entry, FormOwner& owner);

} // namespace dentaku::ui
