#include "ui/TButton.h"

#include <QKeyEvent>

namespace dentaku::ui {

void TButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // QPushButton would move the focus on Alt+arrows too, and towards the nearest key on the
    // screen rather than the next one in the tab order.
    if (event->modifiers() & Qt::AltModifier) {
        event->ignore();
        return;
    }
    focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
}

} // namespace dentaku::ui
