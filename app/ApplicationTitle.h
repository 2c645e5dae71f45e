#pragma once

#include <QString>

namespace dentaku::app {

// The program's title from the path of its executable, lower-cased by Qt's case mapping.
// "/opt/MyCalc.EXE" gives "Mycalc".
QString ApplicationTitle(const QString& executablePath);

} // namespace dentaku::app
