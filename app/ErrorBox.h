#pragma once

#include <QDialog>

namespace dentaku::app {

// The error report's box: the critical icon, the text, one OK button. The text is shown as plain
// text, never read as markup, since it quotes what the user typed; a text of any length keeps the
// box on the screen, scrolling inside it. Ctrl+C copies the title and the text.
class ErrorBox : public QDialog {
    Q_OBJECT

public:
    ErrorBox(QWidget* owner, const QString& title, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};

} // namespace dentaku::app
