#pragma once

#include <QScrollArea>

namespace dentaku::ui {

// The window's client area. It shows scroll bars when the window is smaller than its controls
// and follows the focus, but no key scrolls it: the arrows belong to the entry box's caret and to
// the keys' focus.
class ClientScrollArea : public QScrollArea {
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace dentaku::ui
