/*
 * Checks the shown window against two sets of constants: the contract's window table for geometry,
 * captions, title and font, and the layout's kForm1 for the window's names and fallback fonts. The
 * controls test runs once for each control in the table. The last test resizes the window around
 * the controls' extent to see when scroll bars appear. Checks that need focus or a chosen window
 * position are skipped on Wayland.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "layout_test.h"

#include "WindowFixture.h"

#include "contract/WindowTable.h"
#include "layout/Unit1Layout.h"

#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace {

// The length is passed along because a string_view need not end in a zero.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// What uic made of Unit1.ui against the window table, written apart from it.
void LayoutTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");

    for (const dentaku::contract::WindowControl& control : dentaku::contract::kWindow.controls) {
        const dentaku::contract::Area& rect = control.rect;
        // newRow wants a zero-terminated name, hence the std::string. It lasts until the end of
        // the statement, and newRow keeps its own copy.
        QTest::newRow(std::string(control.name).c_str())
            << Text(control.name) << QRect(rect.left, rect.top, rect.width, rect.height)
            << Text(control.caption) << Text(control.accessibleName);
    }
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
    // The attribute is set once a widget is given a font of its own. Unset, the control takes the
    // window's font.
    QVERIFY(!control->testAttribute(Qt::WA_SetFont));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), caption);
        // QLineEdit stops at 32767 characters by default, so this shows that the limit has been
        // lifted.
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
    } else {
        auto* key = qobject_cast<QPushButton*>(control);
        QVERIFY(key != nullptr);
        QCOMPARE(key->text(), caption);
        // With autoDefault, Enter presses the key that has the focus; no key may be the default
        // one that Enter would press from elsewhere.
        QVERIFY(key->autoDefault());
        QVERIFY(!key->isDefault());
    }
}

void LayoutTest::window() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    const dentaku::layout::Window& stored = dentaku::layout::kForm1;
    QCOMPARE(shown.window.objectName(), Text(stored.name));
    QCOMPARE(shown.window.metaObject()->className(), Text(stored.windowClass));
    const dentaku::contract::WindowTable& table = dentaku::contract::kWindow;
    QCOMPARE(shown.window.windowTitle(), Text(table.title));
    // The widget's title and the one handed to the native window are separate properties, so both
    // are compared.
    QCOMPARE(shown.window.windowHandle()->title(), Text(table.title));
    SKIP_ON_WAYLAND(wayland_limits::kNoPlacement);
    // The table's geometry is the outer one, frame included.
    QCOMPARE(shown.window.frameGeometry(),
             QRect(table.outer.left, table.outer.top, table.outer.width, table.outer.height));
}

void LayoutTest::font() {
    ShownWindow shown;
    const QFont font = shown.window.font();
    // The family stands first; the ones that stand in for it are the build's choice.
    QStringList families = {Text(dentaku::contract::kWindow.font.family)};
    // Qt tries the families in list order, so the comparison covers their order as well.
    for (const std::string_view fallback : dentaku::layout::kForm1.font.fallbacks)
        families << Text(fallback);
    QCOMPARE(font.families(), families);
    // QFont holds what was asked for, QFontInfo what the system found. The checks below therefore
    // need that family to be installed where the tests run.
    const QFontInfo resolved(font);
    QCOMPARE(resolved.pixelSize(), dentaku::contract::kWindow.font.pixels);
    QCOMPARE(resolved.family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(QFontInfo(shown.Edit1()->font()).pixelSize(), dentaku::contract::kWindow.font.pixels);
}

void LayoutTest::startsWithAnEmptyFocusedEntry() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QCOMPARE(QApplication::focusWidget(), shown.Edit1());
    // Typed into whatever has the focus, with no click first. The exact text 1.5 then also shows
    // that the entry began empty.
    QTest::keyClicks(QApplication::focusWidget(), "1.5");
    QCOMPARE(shown.Edit1()->text(), QStringLiteral("1.5"));
}

// The rows sit on both sides of the limit: at 201 by 121 everything fits, while 200 by 121 is too
// narrow by one pixel and 201 by 120 too low by one.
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
    const dentaku::contract::Extent& extent = dentaku::contract::kWindow.controlsExtent;
    // Strictly less, so a client area of exactly the controls' extent needs no bar.
    const bool narrower = client.width() < extent.width;
    const bool lower = client.height() < extent.height;

    ShownWindow shown;
    QVERIFY(shown.Show());
    auto* area = shown.window.findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    shown.window.resize(client);
    // The window system may apply the new size later, so the test waits for it before looking at
    // the bars.
    QTRY_COMPARE(shown.window.size(), client);

    const QScrollBar* horizontal = area->horizontalScrollBar();
    const QScrollBar* vertical = area->verticalScrollBar();
    // Only the presence of some bar is compared both ways. At 200 by 121 the horizontal bar takes
    // height from the area, so a vertical one may appear although the window is not too low.
    QTRY_COMPARE(horizontal->isVisible() || vertical->isVisible(), narrower || lower);
    // Reads as: if the area is too narrow, the horizontal bar must show. The next line says the
    // same for the height.
    QVERIFY(horizontal->isVisible() || !narrower);
    QVERIFY(vertical->isVisible() || !lower);
    // The same positions are expected at 30 by 20 and at 900 by 700, so the controls are neither
    // scrolled away nor centred.
    QCOMPARE(shown.Edit1()->mapTo(&shown.window, QPoint(0, 0)), QPoint(24, 16));
    QCOMPARE(shown.Button("Button2")->mapTo(&shown.window, QPoint(0, 0)), QPoint(120, 88));
}

QTEST_MAIN(LayoutTest)
