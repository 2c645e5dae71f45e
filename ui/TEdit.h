#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace dentaku::ui {

// The calculator's entry box, a single-line box: text pasted or dropped into it keeps only its
// first line, up to the first line break, with every other character as it was.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PasteFirstLine(QClipboard::Mode mode);
};

} // namespace dentaku::ui
