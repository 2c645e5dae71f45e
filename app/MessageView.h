#pragma once

#include <QPlainTextEdit>

#include <vector>

namespace dentaku::app {

// A read-only view of a message of any length, whose text can be selected. The view lays out only
// the paragraphs it shows, but each paragraph whole, so the message is held in paragraphs of a
// bounded length, its own line breaks kept inside them: where a full paragraph ends, a row may
// end short of the view's width. What is copied from a selection is the message's own text.
class MessageView : public QPlainTextEdit {
    Q_OBJECT

public:
    MessageView(const QString& message, QWidget* parent);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The message's index of a position in the view's document.
    qsizetype MessageIndexOf(int position) const;

    QString message_;
    // Where in the message each of the document's paragraphs begins.
    std::vector<qsizetype> paragraphStarts_;
};

} // namespace dentaku::app
