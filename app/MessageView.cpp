#include "app/MessageView.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace dentaku::app {

namespace {

// Long enough to fill the view's rows many times over, short enough to lay out at once.
constexpr qsizetype kParagraphLength = 4096;

bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1';
}

// The message as the view shows it, one character for each of the message's, so that positions
// in the two match. Every line break becomes a line separator, which breaks the row without
// ending the paragraph: each paragraph of a document costs, and a message may hold a hundred
// thousand lines. The document would take a paragraph separator or the two characters that mark
// the edges of a frame as paragraph breaks of its own; "\r\n" is one break.
QString Shown(const QString& message) {
    QString shown = message;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const char16_t c = message[at].unicode();
        const bool crBeforeLf = c == u'\r' && at + 1 < message.size() && message[at + 1] == u'\n';
        if (crBeforeLf)
            shown[at] = QChar(u'\u200B'); // zero-width space
        else if (IsLineBreak(c))
            shown[at] = QChar::LineSeparator;
    }
    return shown;
}

// Where the paragraph that starts at `start` ends: after kParagraphLength characters, moved
// back so as not to part a surrogate pair, or on over a line break that follows ("\r\n" whole),
// since a break at either edge of a paragraph would show an empty row besides the paragraph's
// own end.
qsizetype ParagraphEnd(const QString& message, qsizetype start) {
    qsizetype end = std::min(start + kParagraphLength, message.size());
    if (end == message.size())
        return end;
    if (message[end].isLowSurrogate() && end > start + 1)
        return end - 1;
    if (!IsLineBreak(message[end].unicode()))
        return end;
    const bool crLf =
        message[end] == u'\r' && end + 1 < message.size() && message[end + 1] == u'\n';
    return end + (crLf ? 2 : 1);
}

} // namespace

MessageView::MessageView(const QString& message, QWidget* parent)
    : QPlainTextEdit(parent), message_(message) {
    setReadOnly(true);

    // Filled before the view's layout is attached: inserted into a shown document, every
    // paragraph would be laid out at once, the whole message with it.
    auto* document = new QTextDocument(this);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font());
    QTextCursor cursor(document);
    const QString shown = Shown(message_);
    for (qsizetype start = 0;;) {
        paragraphStarts_.push_back(start);
        const qsizetype end = ParagraphEnd(message_, start);
        QString paragraph = shown.mid(start, end - start);
        // The paragraph's end breaks the row where its last line break would.
        if (end != message_.size() && paragraph.back() == QChar::LineSeparator)
            paragraph.back() = QChar(u'\u200B');
        cursor.insertText(paragraph);
        if (end == message_.size())
            break;
        cursor.insertBlock();
        start = end;
    }
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    setDocument(document);
}

qsizetype MessageView::MessageIndexOf(int position) const {
    const QTextBlock paragraph = document()->findBlock(position);
    return paragraphStarts_[std::size_t(paragraph.blockNumber())] +
           (position - paragraph.position());
}

QMimeData* MessageView::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    const qsizetype from = MessageIndexOf(selection.selectionStart());
    const qsizetype to = MessageIndexOf(selection.selectionEnd());
    auto* data = new QMimeData;
    data->setText(message_.mid(from, to - from));
    return data;
}

} // namespace dentaku::app
