#include "app/ErrorBox.h"

#include "app/ErrorBoxAccessible.h"
#include "app/ErrorIcon.h"
#include "app/MessageView.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace dentaku::app {

namespace {

// Breaking lines anywhere keeps the layout of a very long unbroken text fast.
constexpr QTextOption::WrapMode kWrap = QTextOption::WrapAnywhere;

// Sizes the view to its text, laid out as the view will, but to at most half the screen's width
// (500 pixels at most) and half its height; beyond that the text scrolls. Only the paragraphs up
// to that height are laid out here, however long the text.
void FitToText(QPlainTextEdit& view, const QRect& screen) {
    const int maxWidth = std::min(screen.width() / 2, 500);
    const int maxHeight = screen.height() / 2;
    // The view keeps a margin around its text and a pixel for the caret.
    const int margins = int(std::ceil(2 * view.document()->documentMargin())) + 1;
    QTextOption option;
    option.setWrapMode(kWrap);
    qreal widest = 0;
    qreal height = 0;
    for (QTextBlock paragraph = view.document()->begin();
         paragraph.isValid() && height + margins <= maxHeight; paragraph = paragraph.next()) {
        QTextLayout layout(paragraph.text(), view.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && height + margins <= maxHeight;
             line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(maxWidth);
            widest = std::max(widest, line.naturalTextWidth());
            height += line.height();
        }
        layout.endLayout();
    }

    const int width = int(std::ceil(widest)) + margins;
    if (height + margins <= maxHeight) {
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFixedSize(width, int(std::ceil(height)) + margins);
    } else {
        view.setFixedSize(width + view.verticalScrollBar()->sizeHint().width(), maxHeight);
    }
}

} // namespace

ErrorBox::ErrorBox(QWidget* owner, const QString& title, const QString& text)
    : QDialog(owner), text_(text) {
    // Accessibility factories are the application's, installed once for every box to come.
    static const bool accessibleAsAlert = (QAccessible::installFactory(ErrorBoxAccessible), true);
    Q_UNUSED(accessibleAsAlert);
    setWindowTitle(title);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(ErrorIcon(*this));

    auto* view = new MessageView(text, this);
    // Named as a label is, with its text, for a screen reader that walks the box's children.
    view->setAccessibleName(text);
    // Tab reaches the text, so that a keyboard user can scroll a long one and select and copy it;
    // Enter and Esc there still close the box, which the view leaves to the dialog.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setWordWrapMode(kWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    FitToText(*view, screen->availableGeometry());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(view, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void ErrorBox::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QString rule = QStringLiteral("---------------------------\n");
    QGuiApplication::clipboard()->setText(rule + windowTitle() + u'\n' + rule + text_ + u'\n' +
                                          rule + tr("OK") + u'\n' + rule);
}

// What screen readers listen for to announce an alert as it opens.
void ErrorBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent opened(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&opened);
}

} // namespace dentaku::app
