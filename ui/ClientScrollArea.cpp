#include "ClientScrollArea.h"

#include <QKeyEvent>

void ClientScrollArea::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}
