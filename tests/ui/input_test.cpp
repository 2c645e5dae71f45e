/*
 * Sends key, mouse, context menu and drag events to a shown calculator window and checks the
 * caret, focus, selection, scroll bars and entry text that result. Each test builds its own
 * ShownWindow and, as all of them rest on focus or the clipboard, skips on Wayland before doing
 * so. The macro must stand ahead of the first include that brings in QTest, because it makes that
 * header's widget mouse functions go through the window instead of straight to the widget.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "input_test.h"

#include "WindowFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

// The keys on the keyboard and pasting with them are the behaviour contract's (tests/contract/);
// these are what its tables do not say: the caret, the mouse, the scroll bars and the other ways
// of pasting.

void InputTest::arrowsInTheEntryDoNotScroll() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    // Too small for the controls, so the area has something to scroll. Without a range the checks
    // on the bar's value would pass whatever the keys did.
    shown.window.resize(120, 60);
    QScrollBar* vertical = shown.window.findChild<QScrollArea*>()->verticalScrollBar();
    QTRY_VERIFY(vertical->isVisible());
    QVERIFY(vertical->maximum() > 0);
    shown.Edit1()->setText("123");
    shown.Edit1()->setFocus(Qt::MouseFocusReason);
    shown.Edit1()->setCursorPosition(1);

    // The bar stands at 0 here, so a Down that leaked to the scroll area would move it.
    shown.Type(Qt::Key_Down);
    shown.Type(Qt::Key_Down);
    QCOMPARE(vertical->value(), 0);
    // Up is tried from the bottom, since at 0 it could not move the bar even if the area did take
    // the key.
    vertical->setValue(vertical->maximum());
    shown.Type(Qt::Key_Up);
    QCOMPARE(vertical->value(), vertical->maximum());
    // The caret goes from 1 to 2, which shows that the keys do reach the entry and that the Up and
    // Down before left the caret alone.
    shown.Type(Qt::Key_Right);
    QCOMPARE(shown.Edit1()->cursorPosition(), 2);
    QCOMPARE(QApplication::focusWidget(), shown.Edit1());
}

void InputTest::mousePressFocusesTheKeyAtOnce() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QPushButton* minus = shown.Button("Button3");
    QSignalSpy clicks(minus, &QPushButton::clicked);

    QTest::mousePress(minus, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), minus);
    // Focus moves on the press, but the click is signalled only on the release.
    QCOMPARE(clicks.count(), 0);
    QTest::mouseRelease(minus, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(QApplication::focusWidget(), minus);
}

void InputTest::tabSelectsTheEntryButAClickDoesNot() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QLineEdit* edit = shown.Edit1();
    edit->setText("12345");
    // Button6 comes just before the entry in the tab order and Button1 just after it, so two Tabs
    // pass through the entry.
    shown.Button("Button6")->setFocus(Qt::OtherFocusReason);

    shown.Type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("12345"));

    shown.Type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.Button("Button1"));
    // The focus has left the entry by now, so this click has to bring it back, and must do so
    // without selecting the text as Tab did.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!edit->hasSelectedText());
}

void InputTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("entry");

    QTest::newRow("a trailing line break goes") << "12\n"
                                                << "12";
    QTest::newRow("the line after \\r\\n goes") << "12\r\n34"
                                                << "12";
    QTest::newRow("a lone \\r breaks the line") << "12\r34"
                                                << "12";
    // No line break here, so the text must arrive unchanged, control character and full-width
    // digit included.
    QTest::newRow("tabs and other characters stay") << "1\t2 <b>\u0001９"
                                                    << "1\t2 <b>\u0001９";
    QTest::newRow("a first line that is empty adds nothing") << "\n12"
                                                             << "";
}

// Through the ways into the box besides the paste keys (the behaviour contract's `paste`): the
// context menu's Paste, and a drop.
void InputTest::pasteKeepsTheFirstLine() {
    QFETCH(QString, pasted);
    QFETCH(QString, entry);
    SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QLineEdit* edit = shown.Edit1();
    QGuiApplication::clipboard()->setText(pasted);

    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              edit->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(edit, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    // The label is matched by its start, because QLineEdit may append the shortcut to it.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    QVERIFY(paste != nullptr);
    paste->trigger();
    // Triggering the action from code does not close the popup, which would otherwise stay open
    // over the drop below.
    menu->close();
    QCOMPARE(edit->text(), entry);

    // Emptied so that the drop is judged alone; with the first row's text left in, a working drop
    // would give 1212.
    edit->clear();
    QMimeData dragged;
    dragged.setText(pasted);
    // A drag enters a widget before it is dropped there. Both events are handled before sendEvent
    // returns, so the mime data can live on the stack.
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    QCOMPARE(edit->text(), entry);
}

QTEST_MAIN(InputTest)
