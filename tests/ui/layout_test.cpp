#define QTEST_QPA_MOUSE_HANDLING
#include "layout_test.h"

#include "WindowFixture.h"

#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

void LayoutTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("Edit1") << "Edit1" << QRect(24, 16, 177, 20) << ""
                           << "入力";
    QTest::newRow("Button1") << "Button1" << QRect(24, 48, 33, 33) << "＋"
                             << "プラス";
    QTest::newRow("Button2") << "Button2" << QRect(120, 88, 81, 33) << "＝"
                             << "イコール";
    QTest::newRow("Button3") << "Button3" << QRect(72, 48, 33, 33) << "－"
                             << "マイナス";
    QTest::newRow("Button4") << "Button4" << QRect(120, 48, 33, 33) << "×"
                             << "かける";
    QTest::newRow("Button5") << "Button5" << QRect(168, 48, 33, 33) << "÷"
                             << "わる";
    QTest::newRow("Button6") << "Button6" << QRect(24, 88, 81, 33) << "AC"
                             << "オールクリア";
}

void LayoutTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);

    ShownWindow shown;
    QVERIFY(shown.Show());
    auto* control = shown.window.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);

    // Positions are relative to the window's client area.
    QCOMPARE(QRect(control->mapTo(&shown.window, QPoint(0, 0)), control->size()), geometry);
    QCOMPARE(control->accessibleName(), accessibleName);
    QVERIFY(!control->testAttribute(Qt::WA_SetFont));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), caption);
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
    } else {
        auto* key = qobject_cast<QPushButton*>(control);
        QVERIFY(key != nullptr);
        QCOMPARE(key->text(), caption);
        QVERIFY(key->autoDefault());
        QVERIFY(!key->isDefault());
    }
}

void LayoutTest::window() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QCOMPARE(shown.window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(shown.window.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(shown.window.windowHandle()->title(), QStringLiteral("Form1"));
    SKIP_ON_WAYLAND(wayland_limits::kNoPlacement);
    // The stored geometry is the outer one, frame included.
    QCOMPARE(shown.window.frameGeometry(), QRect(369, 107, 230, 169));
}

void LayoutTest::font() {
    ShownWindow shown;
    const QFont font = shown.window.font();
    QCOMPARE(font.families(), QStringList({"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic"}));
    const QFontInfo resolved(font);
    QCOMPARE(resolved.pixelSize(), 12);
    QCOMPARE(resolved.family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(QFontInfo(shown.Edit1()->font()).pixelSize(), 12);
}

void LayoutTest::startsWithAnEmptyFocusedEntry() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QCOMPARE(QApplication::focusWidget(), shown.Edit1());
    QTest::keyClicks(QApplication::focusWidget(), "1.5");
    QCOMPARE(shown.Edit1()->text(), QStringLiteral("1.5"));
}

void LayoutTest::autoScroll_data() {
    QTest::addColumn<QSize>("client");

    QTest::newRow("as first shown") << QSize(226, 165);
    QTest::newRow("exactly the controls") << QSize(201, 121);
    QTest::newRow("one pixel narrower") << QSize(200, 121);
    QTest::newRow("one pixel lower") << QSize(201, 120);
    QTest::newRow("much larger") << QSize(900, 700);
    QTest::newRow("tiny") << QSize(30, 20);
}

// Scroll bars show exactly when the client area is narrower or lower than the controls' extent
// (one bar can bring the other), and the controls never move from the top left.
void LayoutTest::autoScroll() {
    QFETCH(QSize, client);
    const bool narrower = client.width() < 201;
    const bool lower = client.height() < 121;

    ShownWindow shown;
    QVERIFY(shown.Show());
    auto* area = shown.window.findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    shown.window.resize(client);
    QTRY_COMPARE(shown.window.size(), client);

    const QScrollBar* horizontal = area->horizontalScrollBar();
    const QScrollBar* vertical = area->verticalScrollBar();
    QTRY_COMPARE(horizontal->isVisible() || vertical->isVisible(), narrower || lower);
    QVERIFY(horizontal->isVisible() || !narrower);
    QVERIFY(vertical->isVisible() || !lower);
    QCOMPARE(shown.Edit1()->mapTo(&shown.window, QPoint(0, 0)), QPoint(24, 16));
    QCOMPARE(shown.Button("Button2")->mapTo(&shown.window, QPoint(0, 0)), QPoint(120, 88));
}

QTEST_MAIN(LayoutTest)
