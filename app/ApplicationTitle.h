#pragma once

#include <QString>

namespace dentaku::app {

// The program's title, from the path of its executable: the file name up to its first ".", every
// character after the first in lower case. "/opt/MyCalc.EXE" gives "Mycalc".
QString ApplicationTitle(const QString& executablePath);

} // namespace dentaku::app
