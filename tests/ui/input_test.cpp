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

#include <memory>
#include <vector>

namespace {

const QStringList kTabOrder = {"Edit1",   "Button1", "Button2", "Button3",
                               "Button4", "Button5", "Button6"};

} // namespace

void InputTest::tabCyclesThroughTheTabOrder() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QCOMPARE(QApplication::focusWidget()->objectName(), kTabOrder.first());

    for (qsizetype step = 1; step <= kTabOrder.size(); ++step) {
        shown.Type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), kTabOrder[step % kTabOrder.size()]);
    }
    for (qsizetype step = kTabOrder.size() - 1; step >= 0; --step) {
        shown.Type(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), kTabOrder[step]);
    }
}

void InputTest::arrowsOnKeys_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // Button1 (＋) has Button3 (－) to its right and Button6 (AC) below it on the screen, but the
    // tab order leads to Button2 (＝).
    QTest::newRow("right goes to the next") << "Button1" << int(Qt::Key_Right) << none << "Button2";
    QTest::newRow("down goes to the next") << "Button1" << int(Qt::Key_Down) << none << "Button2";
    QTest::newRow("left goes to the previous")
        << "Button3" << int(Qt::Key_Left) << none << "Button2";
    QTest::newRow("up from the first key reaches the entry")
        << "Button1" << int(Qt::Key_Up) << none << "Edit1";
    QTest::newRow("right from the last key cycles")
        << "Button6" << int(Qt::Key_Right) << none << "Edit1";
    QTest::newRow("shift does not matter")
        << "Button4" << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Button5";
    QTest::newRow("alt+right stays") << "Button1" << int(Qt::Key_Right) << alt << "Button1";
    QTest::newRow("alt+down stays") << "Button4" << int(Qt::Key_Down) << alt << "Button4";
    QTest::newRow("alt+up stays") << "Button6" << int(Qt::Key_Up) << alt << "Button6";
}

void InputTest::arrowsOnKeys() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);

    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    shown.Button(from)->setFocus(Qt::TabFocusReason);
    shown.Type(Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void InputTest::keysPressed_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");

    QTest::newRow("Enter on a key") << "Button1" << int(Qt::Key_Enter) << "Button1";
    QTest::newRow("Return on a key") << "Button4" << int(Qt::Key_Return) << "Button4";
    QTest::newRow("Space on a key") << "Button3" << int(Qt::Key_Space) << "Button3";
    QTest::newRow("Enter in the entry") << "Edit1" << int(Qt::Key_Return) << "";
    QTest::newRow("Esc on a key") << "Button2" << int(Qt::Key_Escape) << "";
    QTest::newRow("Esc in the entry") << "Edit1" << int(Qt::Key_Escape) << "";
    QTest::newRow("a digit on a key") << "Button1" << int(Qt::Key_5) << "";
    QTest::newRow("the caption's letter on its key") << "Button6" << int(Qt::Key_A) << "";
}

void InputTest::keysPressed() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    shown.Edit1()->setText("7");
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QString& name : kTabOrder.mid(1))
        spies.push_back(std::make_unique<QSignalSpy>(shown.Button(name), &QPushButton::clicked));
    shown.window.findChild<QWidget*>(focus)->setFocus(Qt::OtherFocusReason);

    shown.Type(Qt::Key(key));

    for (std::size_t i = 0; i < spies.size(); ++i) {
        const QString& name = kTabOrder[qsizetype(i) + 1];
        QCOMPARE(spies[i]->count(), name == pressed ? 1 : 0);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    if (pressed.isEmpty())
        QCOMPARE(shown.Edit1()->text(), QStringLiteral("7"));
}

void InputTest::arrowsInTheEntryDoNotScroll() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    shown.window.resize(120, 60);
    QScrollBar* vertical = shown.window.findChild<QScrollArea*>()->verticalScrollBar();
    QTRY_VERIFY(vertical->isVisible());
    QVERIFY(vertical->maximum() > 0);
    shown.Edit1()->setText("123");
    shown.Edit1()->setFocus(Qt::MouseFocusReason);
    shown.Edit1()->setCursorPosition(1);

    shown.Type(Qt::Key_Down);
    shown.Type(Qt::Key_Down);
    QCOMPARE(vertical->value(), 0);
    vertical->setValue(vertical->maximum());
    shown.Type(Qt::Key_Up);
    QCOMPARE(vertical->value(), vertical->maximum());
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
    shown.Button("Button6")->setFocus(Qt::OtherFocusReason);

    shown.Type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("12345"));

    shown.Type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.Button("Button1"));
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
    QTest::newRow("tabs and other characters stay") << "1\t2 <b>\u0001９"
                                                    << "1\t2 <b>\u0001９";
    QTest::newRow("a first line that is empty adds nothing") << "\n12"
                                                             << "";
}

// Through each way into the box: the paste keys, the context menu's Paste, and a drop.
void InputTest::pasteKeepsTheFirstLine() {
    QFETCH(QString, pasted);
    QFETCH(QString, entry);
    SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QLineEdit* edit = shown.Edit1();
    QGuiApplication::clipboard()->setText(pasted);

    shown.Type(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), entry);

    edit->clear();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              edit->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(edit, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    QCOMPARE(edit->text(), entry);

    edit->clear();
    QMimeData dragged;
    dragged.setText(pasted);
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    QCOMPARE(edit->text(), entry);
}

// A number copied from a terminal, with its line break, is a number.
void InputTest::pastedNumberWithALineBreakCalculates() {
    SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QGuiApplication::clipboard()->setText(QStringLiteral("12\n"));
    shown.Type(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(shown.Key("＋"), Qt::LeftButton);
    QTest::mouseClick(shown.Edit1(), Qt::LeftButton);
    shown.Edit1()->selectAll();
    QTest::keyClicks(shown.Edit1(), "30");
    QTest::mouseClick(shown.Key("＝"), Qt::LeftButton);
    QCOMPARE(shown.Edit1()->text(), QStringLiteral("42"));
    QCOMPARE(shown.owner.reports, QStringList());
}

QTEST_MAIN(InputTest)
