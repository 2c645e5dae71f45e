#pragma once

#include <QDialog>

namespace dentaku::app {

// The error report's box: the critical icon, the text, one OK button. The text is shown as plain
// text, never read as markup, since it quotes what the user typed; every line of a text of any
// length shows, and one taller than half the screen scrolls inside the box; Tab goes between the
// text, which the keys then scroll and select, and OK. Ctrl+C on OK copies the title and the
// text. Screen readers meet the box as an alert named with its text.
class ErrorBox : public QDialog {
    Q_OBJECT

public:
    ErrorBox(QWidget* owner, const QString& title, const QString& text);

    const QString& Message() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString text_;
};

} // namespace dentaku::app
