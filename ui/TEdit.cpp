#include "ui/TEdit.h"

#include "ui/Utf8Text.h"

#include "shell/FirstLine.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace dentaku::ui {

namespace {

QString FirstLine(const QString& text) {
    const QByteArray utf8 = Utf8Of(text);
    const std::string_view line =
        dentaku::shell::FirstLine(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

} // namespace

// QLineEdit inserts what it pastes as it is, line breaks and all, from four places: the paste
// keys, the middle button's paste of the selection, the context menu and a drop.
void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteFirstLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the action connected to QLineEdit's own paste slot.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, nullptr, this, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                    [this] { PasteFirstLine(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(FirstLine(event->mimeData()->text()));
    QDropEvent drop(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                    event->modifiers());
    drop.setDropAction(event->proposedAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void TEdit::PasteFirstLine(QClipboard::Mode mode) {
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    // As QLineEdit pastes: an empty clipboard changes nothing, but does delete a selection.
    if (!line.isEmpty() || hasSelectedText())
        insert(line);
}

} // namespace dentaku::ui
