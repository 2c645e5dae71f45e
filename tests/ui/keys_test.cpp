/*
 * Plays sequences of key clicks and typed numbers on a shown window, then checks the entry's text
 * and the failures its owner has recorded. The _data functions supply the rows, and both tests
 * play them through Run on a fresh window, so no calculation carries over from one row to the
 * next.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "keys_test.h"

#include "WindowFixture.h"

namespace {

// The order matters: failures_data takes the first five as the keys that read the entry, so AC has
// to stay last.
const QStringList kCaptions = {"＋", "＝", "－", "×", "÷", "AC"};

// Each step clicks the key with that caption, or clicks into the entry box and types the step
// over its text.
void Run(ShownWindow& shown, const QStringList& steps) {
    for (const QString& step : steps) {
        if (kCaptions.contains(step)) {
            QTest::mouseClick(shown.Key(step), Qt::LeftButton);
        } else {
            // The click moves the focus to the entry as a user would, and selecting everything
            // makes the typed text replace the old.
            QTest::mouseClick(shown.Edit1(), Qt::LeftButton);
            shown.Edit1()->selectAll();
            // Typing an empty string would send no key and leave the old text, so the selection is
            // deleted instead.
            if (step.isEmpty())
                QTest::keyClick(shown.Edit1(), Qt::Key_Delete);
            else
                QTest::keyClicks(shown.Edit1(), step);
        }
    }
}

} // namespace

void KeysTest::sequences_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("entry");

    QTest::newRow("add") << QStringList{"12", "＋", "30", "＝"} << "42";
    // 12 stays pending: the first ＝ gives 12 + 30 = 42, the second 12 + 42 = 54. Adding 30 again
    // would give 72.
    QTest::newRow("equals again adds the shown result")
        << QStringList{"12", "＋", "30", "＝", "＝"} << "54";
    // The shown result is subtracted from 10 each time: 10 - 3 = 7, 10 - 7 = 3, 10 - 3 = 7.
    QTest::newRow("subtract, equals three times")
        << QStringList{"10", "－", "3", "＝", "＝", "＝"} << "7";
    // The × also multiplies the pending 5 by 3, giving 15, and 15 times 2 is 30.
    QTest::newRow("times multiplies whatever is pending")
        << QStringList{"5", "＋", "3", "×", "2", "＝"} << "30";
    QTest::newRow("divide twice") << QStringList{"6", "÷", "3", "÷", "2", "＝"} << "1";
    QTest::newRow("operation keys empty the entry") << QStringList{"8", "÷"} << "";
    QTest::newRow("divide by zero keeps the typed zero") << QStringList{"8", "÷", "0", "＝"} << "0";
    QTest::newRow("AC empties the entry") << QStringList{"12", "＋", "30", "AC"} << "";
    QTest::newRow("equals after AC does nothing")
        << QStringList{"12", "＋", "30", "AC", "7", "＝"} << "7";
}

void KeysTest::sequences() {
    QFETCH(QStringList, steps);
    QFETCH(QString, entry);

    ShownWindow shown;
    QVERIFY(shown.Show());
    Run(shown, steps);
    QCOMPARE(shown.Edit1()->text(), entry);
    // Dividing by zero is among these rows, so it too must pass without a report.
    QVERIFY(shown.owner.reports.isEmpty());
}

void KeysTest::failures_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    for (const QString& caption : kCaptions.mid(0, 5))
        QTest::addRow("%s on a letter", qPrintable(caption))
            << caption << "abc"
            << "'abc' は浮動小数点数ではありません";
    QTest::newRow("empty entry") << "＋"
                                 << ""
                                 << "'' は浮動小数点数ではありません";
    // The largest double is about 1.8e308, so this is a well-formed number that fails for its
    // size, with a message of its own.
    QTest::newRow("beyond a double") << "－"
                                     << "1e400"
                                     << "浮動小数点数のオーバーフロー";
}

// After 12 ＋, a key that fails on the entry is reported once, leaves the entry as typed, and
// leaves the calculation as it was: 30 ＝ still gives 42.
void KeysTest::failures() {
    QFETCH(QString, caption);
    QFETCH(QString, entry);
    QFETCH(QString, message);

    ShownWindow shown;
    QVERIFY(shown.Show());
    Run(shown, {"12", "＋", entry, caption});

    QCOMPARE(shown.owner.reports, QStringList{message});
    QCOMPARE(shown.Edit1()->text(), entry);
    // Taken now, because the next Run clicks into the entry and moves the focus.
    const QWidget* focusAfterFailure = QApplication::focusWidget();

    Run(shown, {"30", "＝"});
    QCOMPARE(shown.Edit1()->text(), QStringLiteral("42"));
    QCOMPARE(shown.owner.reports.size(), 1);
    // The skip comes last so that the checks on reports and results still run on Wayland.
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    QCOMPARE(focusAfterFailure, shown.Key(caption));
}

QTEST_MAIN(KeysTest)
