#pragma once

#include <QPushButton>

namespace dentaku::ui {

// A key of the calculator window. The arrow keys move the focus through the tab order, as Tab
// and Shift+Tab do; with Alt held they do nothing.
class TButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace dentaku::ui
