#pragma once

#include <QPixmap>

class QWidget;

namespace dentaku::app {

// The style's error icon for `widget`, at the size the style shows it at 1 x and with as many
// pixels as the widget's display gives that size. Where the style has no image that large (its
// built-in picture is a 32-pixel bitmap; an icon theme's is drawn at any size), our own error
// picture, icons/error.svg, drawn at the display's resolution by the build, stands in for the
// small one enlarged.
QPixmap ErrorIcon(const QWidget& widget);

} // namespace dentaku::app
