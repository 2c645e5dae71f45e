/*
 * Hands key presses reaching the scroll area on to its parent widget, bypassing Qt's scrolling.
 */
#include "ui/ClientScrollArea.h"

#include <QKeyEvent>

namespace dentaku::ui {

void ClientScrollArea::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

} // namespace dentaku::ui
