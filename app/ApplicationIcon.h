#pragma once

#include <QIcon>

namespace dentaku::app {

// The application's icon: MAINICON, our 32 x 32 16-colour image, which is what the window shows
// at 1 x, and larger images of the same picture for displays scaled by 1.5 and 2.
QIcon ApplicationIcon();

} // namespace dentaku::app
