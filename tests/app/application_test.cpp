#define QTEST_QPA_MOUSE_HANDLING
#include "application_test.h"

#include "ErrorBoxSeen.h"
#include "ModalWatcher.h"

#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"
#include "app/FloatingPoint.h"
#include "app/TApplication.h"
#include "contract/Messages.h"
#include "ui/Unit1.h"
#include "wayland_limits.h"
#ifdef DENTAKU_HAS_X87
#include "x87_control.h"
#endif

#include "shell/RunProgram.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTextBlock>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The error box's text for a failure's message, and for the message that a text which is not a
// number raises.
QString Report(const std::string& message) {
    return QString::fromStdString(dentaku::contract::Report(message));
}
QString NotANumberReport(const QString& text) {
    return Report(dentaku::contract::NotANumber(text.toStdString()));
}

// A window that cannot be built.
class FailingForm : public QWidget {
public:
    explicit FailingForm(dentaku::shell::FormOwner&) {
        throw dentaku::Exception("TForm1 リソースが見つかりません");
    }
};

QLineEdit* Edit1() {
    return Form1->findChild<QLineEdit*>(QStringLiteral("Edit1"));
}

QPushButton* Key(const QString& caption) {
    for (QPushButton* key : Form1->findChildren<QPushButton*>())
        if (key->text() == caption)
            return key;
    return nullptr;
}

// Clicks into the entry box, types the steps that are not key captions over its text and clicks
// the keys whose captions the others are.
void Run(const QStringList& steps) {
    const QStringList captions = {"＋", "＝", "－", "×", "÷", "AC"};
    for (const QString& step : steps) {
        if (captions.contains(step)) {
            QTest::mouseClick(Key(step), Qt::LeftButton);
        } else {
            QTest::mouseClick(Edit1(), Qt::LeftButton);
            Edit1()->selectAll();
            QTest::keyClicks(Edit1(), step);
        }
    }
}

} // namespace

void ApplicationTest::init() {
    application_.setQuitOnLastWindowClosed(false);
}

void ApplicationTest::cleanup() {
    QLocale::setDefault(QLocale::c());
}

void ApplicationTest::ShowWindow() {
    application_.Initialize();
    application_.CreateForm(Form1);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void ApplicationTest::title_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    // The title's rule is the shell's (tests/shell/); these are what Qt adds: the name from the
    // path, and lower case beyond ASCII.
    QTest::newRow("dots in the folder do not count") << "/home/a.b/Dentaku"
                                                     << "Dentaku";
    QTest::newRow("beyond ASCII") << "/x/ÉCRAN.bin"
                                  << "Écran";
}

void ApplicationTest::title() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(dentaku::app::ApplicationTitle(path), title);
}

void ApplicationTest::floatingPointEnvironment() {
#ifdef DENTAKU_HAS_X87
    dentaku::test::SetX87ControlWord(0x027F); // 53-bit precision
#endif
    std::fesetround(FE_TOWARDZERO);
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);

    dentaku::app::SetFloatingPointEnvironment();
    QCOMPARE(std::fegetround(), FE_TONEAREST);
    QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
#ifdef DENTAKU_HAS_X87
    QCOMPARE(dentaku::test::X87ControlWord(), std::uint16_t(0x037F));
    // SSE, which computes the doubles, has its own rounding control (bits 13 and 14).
    QCOMPARE(dentaku::test::SseControlStatus() & 0x6000u, 0u);
#endif
}

// Our own 32 x 32, 16-colour icon is the one shown at 1 x; displays scaled by 1.5 and 2 get images
// drawn at their size rather than MAINICON enlarged. The window has no icon of its own.
void ApplicationTest::mainIcon() {
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(48, 48), QSize(64, 64)}));

    // Pixels compared as 32-bit colours: a pixmap does not keep its image's format.
    const auto argb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage mainIcon = argb(QImage(QStringLiteral(":/MAINICON"), "PNG"));
    QCOMPARE(mainIcon.size(), QSize(32, 32));
    QCOMPARE(argb(icon.pixmap(QSize(32, 32), 1.0).toImage()), mainIcon);
    QSet<QRgb> colours;
    for (int y = 0; y < mainIcon.height(); ++y)
        for (int x = 0; x < mainIcon.width(); ++x)
            colours.insert(mainIcon.pixel(x, y));
    QVERIFY(colours.size() <= 16);

    for (const qreal scale : {1.5, 2.0}) {
        const QPixmap scaled = icon.pixmap(QSize(32, 32), scale);
        const QString drawn = QStringLiteral(":/MAINICON-scaled/%1.png").arg(int(32 * scale));
        QCOMPARE(scaled.size(), QSize(32, 32) * scale);
        QImage expected = argb(QImage(drawn, "PNG"));
        expected.setDevicePixelRatio(scale);
        QCOMPARE(argb(scaled.toImage()), expected);
    }

    ShowWindow();
    QCOMPARE(Form1->windowIcon().cacheKey(), icon.cacheKey());
}

// The error box's icon is the style's picture at the size the style shows it at 1 x, with a pixel
// for every device pixel it covers (these tests run again at the scales 1.5 and 2): at 1 x the
// style's own image, and where the style has only a smaller one, icons/error.svg as the build
// draws it for that size.
void ApplicationTest::errorIcon() {
    const dentaku::app::ErrorBox box(nullptr, QStringLiteral("Dentaku"), QStringLiteral("x"));
    const QLabel* icon = box.findChild<QLabel*>();
    QVERIFY(icon != nullptr);
    const QPixmap pixmap = icon->pixmap();
    const int slot = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QIcon critical = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box);
    const QSize shown = critical.actualSize(QSize(slot, slot));
    const qreal ratio = box.devicePixelRatioF();

    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(shown));
    QCOMPARE(pixmap.size(),
             QSize(int(std::ceil(shown.width() * ratio)), int(std::ceil(shown.height() * ratio))));
    if (ratio == 1)
        QCOMPARE(pixmap.toImage(), critical.pixmap(shown).toImage());
    if (critical.pixmap(shown, ratio).width() < pixmap.width()) {
        QImage drawn(QStringLiteral(":/error-icon/%1.png").arg(pixmap.width()), "PNG");
        QVERIFY(!drawn.isNull());
        drawn.setDevicePixelRatio(ratio);
        // Compared as a pixmap holds them: translucent pixels lose their exact colour there.
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void ApplicationTest::errorBox_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    using dentaku::contract::NotANumber;
    using dentaku::contract::Overflow;
    const std::string markup = NotANumber("<b>x</b><img src=\"/etc/x.png\">");
    QTest::newRow("not a number") << QString::fromStdString(NotANumber("abc"))
                                  << NotANumberReport("abc");
    QTest::newRow("overflow") << QString::fromStdString(Overflow()) << Report(Overflow());
    QTest::newRow("markup shows literally") << QString::fromStdString(markup) << Report(markup);
}

void ApplicationTest::errorBox() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    ShowWindow();

    BoxSeen seen;
    ModalWatcher watcher([&](QWidget* box) { seen = Examine(box); });
    application_.ShowException(dentaku::Exception(message.toStdString()));

    QCOMPARE(watcher.BoxesSeen(), 1);
    QVERIFY(!watcher.TimedOut());
    QCOMPARE(seen.title, application_.Title());
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QVERIFY(seen.criticalIcon);
    QVERIFY(seen.modal);
    QCOMPARE(seen.owner, Form1);
}

void ApplicationTest::ctrlCCopiesTitleAndText() {
    SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShowWindow();
    QGuiApplication::clipboard()->clear();
    ModalWatcher watcher(
        [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier); });
    application_.ShowException(dentaku::EOverflow());

    QCOMPARE(watcher.BoxesSeen(), 1);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(application_.Title() + u'\n'), qPrintable(copied));
    QVERIFY2(copied.contains(Report(dentaku::contract::Overflow()) + u'\n'), qPrintable(copied));
}

void ApplicationTest::longMessageKeepsTheBoxOnTheScreen() {
    ShowWindow();
    const QRect screen = Form1->screen()->availableGeometry();
    for (const char* unit : {"1", "1 "}) {
        std::string entry;
        while (entry.size() < 100'000)
            entry += unit;

        BoxSeen seen;
        ModalWatcher watcher([&](QWidget* box) { seen = Examine(box); });
        application_.ShowException(dentaku::EConvertError(entry));

        QCOMPARE(watcher.BoxesSeen(), 1);
        QVERIFY(!watcher.TimedOut());
        QVERIFY(seen.text == Report(dentaku::contract::NotANumber(entry)));
        QVERIFY2(screen.contains(seen.okButton),
                 qPrintable(
                     QStringLiteral("OK at %1,%2").arg(seen.okButton.x()).arg(seen.okButton.y())));
        SKIP_ON_WAYLAND(wayland_limits::kNoPlacement);
        QVERIFY(screen.contains(seen.frame));
    }
}

void ApplicationTest::everyLineOfAMessageShows_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("three lines fit") << 3;
    QTest::newRow("thirty lines, once cut to the first") << 30;
    QTest::newRow("three hundred lines scroll") << 300;
}

// The first row shows with the view scrolled to the top and the last one with it scrolled to the
// bottom; a view that has to scroll shows its scroll bar.
void ApplicationTest::everyLineOfAMessageShows() {
    QFETCH(int, lines);
    ShowWindow();
    QStringList entry;
    for (int line = 1; line <= lines; ++line)
        entry << QString::number(line);

    bool firstRowShown = false;
    bool lastRowShown = false;
    bool scrollable = false;
    ModalWatcher watcher([&](QWidget* box) {
        auto* view = box->findChild<QPlainTextEdit*>();
        QScrollBar* bar = view->verticalScrollBar();
        scrollable = bar->maximum() == bar->minimum() || bar->isVisible();
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        bar->setValue(bar->minimum());
        firstRowShown =
            view->viewport()->rect().contains(view->cursorRect(QTextCursor(view->document())));
        bar->setValue(bar->maximum());
        lastRowShown = view->viewport()->rect().contains(view->cursorRect(end));
    });
    application_.ShowException(dentaku::EConvertError(entry.join(u'\n').toStdString()));

    QCOMPARE(watcher.BoxesSeen(), 1);
    QVERIFY(scrollable);
    QVERIFY(firstRowShown);
    QVERIFY(lastRowShown);
}

// What the mouse selects is copied as the message has it, however the view holds it: a line
// longer than the view keeps at once, "\r\n", a tab and a character beyond the BMP.
void ApplicationTest::selectionCopiesTheMessageAsItIs() {
    SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShowWindow();
    const QString entry =
        QString(10'000, u'1') + QStringLiteral("\r\n2\t3\n\U0001F600") + QString(5'000, u'4');
    QString text;
    QString copiedAll;
    QString copiedTail;
    qsizetype tailLength = 0;
    ModalWatcher watcher([&](QWidget* box) {
        text = Examine(box).text;
        auto* view = box->findChild<QPlainTextEdit*>();
        view->selectAll();
        view->copy();
        copiedAll = QGuiApplication::clipboard()->text();

        QTextCursor tail(view->document()->lastBlock());
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tailLength = tail.selectedText().size();
        view->setTextCursor(tail);
        view->copy();
        copiedTail = QGuiApplication::clipboard()->text();
    });
    application_.ShowException(dentaku::EConvertError(entry.toStdString()));

    QCOMPARE(watcher.BoxesSeen(), 1);
    QVERIFY(text == NotANumberReport(entry));
    QVERIFY(copiedAll == text);
    QVERIFY(tailLength > 0);
    QCOMPARE(copiedTail, text.right(tailLength));
}

// The view holds a long message in parts of a few thousand characters; a "\r\n" that falls on the
// edge of a part is still one line break: the row after the long line is the next line, with no
// empty row between. The break is tried just before the edge of the first part, across it and
// just after it.
void ApplicationTest::lineBreakOfALongMessageIsOneRow() {
    ShowWindow();
    for (const int ones : {4093, 4094, 4095}) {
        int rowsApart = 0;
        ModalWatcher watcher([&](QWidget* box) {
            auto* view = box->findChild<QPlainTextEdit*>();
            QTextCursor lastOne =
                view->document()->find(QStringLiteral("1"), view->document()->characterCount(),
                                       QTextDocument::FindBackward);
            QTextCursor two = view->document()->find(QStringLiteral("2"));
            lastOne.setPosition(lastOne.selectionStart());
            two.setPosition(two.selectionStart());
            view->setTextCursor(two);
            view->ensureCursorVisible();
            const QRect row = view->cursorRect(lastOne);
            rowsApart = (view->cursorRect(two).top() - row.top()) / row.height();
        });
        application_.ShowException(
            dentaku::EConvertError(std::string(std::size_t(ones), '1') + "\r\n2"));
        QCOMPARE(watcher.BoxesSeen(), 1);
        QCOMPARE(rowsApart, 1);
    }
}

// abc ＋ shows the box; while it is open the window takes no click; after OK the window is as it
// was, the focus back on ＋, and the calculation goes on.
void ApplicationTest::failingKeyIsReportedAndTheWindowCarriesOn() {
    ShowWindow();
    Run({"12", "＋", "abc"});

    BoxSeen seen;
    ModalWatcher watcher([&](QWidget* box) {
        seen = Examine(box);
        QTest::mouseClick(Key("AC"), Qt::LeftButton);
    });
    QTest::mouseClick(Key("＋"), Qt::LeftButton);

    QCOMPARE(watcher.BoxesSeen(), 1);
    QCOMPARE(seen.text, NotANumberReport("abc"));
    QCOMPARE(seen.title, application_.Title());
    QCOMPARE(Edit1()->text(), QStringLiteral("abc"));
    // No window is active once the box has gone on this platform; the window keeps its focus.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const QWidget* focusAfterBox = QApplication::focusWidget();

    Run({"30", "＝"});
    QCOMPARE(Edit1()->text(), QStringLiteral("42"));
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    QCOMPARE(focusAfterBox, Key("＋"));
}

void ApplicationTest::megabytePasteFailsEveryKeyAndChangesNothing_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"＋", "－", "×", "÷", "＝"})
        QTest::newRow(key) << QString::fromUtf8(key);
}

// A megabyte pasted into the box: the key reports it, and neither the box nor the calculation
// loses anything.
void ApplicationTest::megabytePasteFailsEveryKeyAndChangesNothing() {
    QFETCH(QString, key);
    SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShowWindow();
    Run({"12", "＋"});
    QString paste;
    while (paste.size() < (1 << 20))
        paste += QStringLiteral("1<b>x</b>\t\u0001９");
    paste.truncate(1 << 20);
    QGuiApplication::clipboard()->setText(paste);
    QTest::mouseClick(Edit1(), Qt::LeftButton);
    QTest::keyClick(Edit1(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Edit1()->text() == paste);

    BoxSeen seen;
    ModalWatcher watcher([&](QWidget* box) { seen = Examine(box); });
    QTest::mouseClick(Key(key), Qt::LeftButton);
    QCOMPARE(watcher.BoxesSeen(), 1);
    QVERIFY(!watcher.TimedOut());
    QVERIFY(seen.text == NotANumberReport(paste));
    QVERIFY(Edit1()->text() == paste);

    Run({"30", "＝"});
    QCOMPARE(Edit1()->text(), QStringLiteral("42"));
}

void ApplicationTest::oddCharactersReachTheBoxWhole_data() {
    QTest::addColumn<bool>("pasted"); // else committed by an input method
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("report");
    const QString nul = QString(QChar(0));
    const QString lone = QString(QChar(0xD800)); // half of a surrogate pair: no character
    const QString replacement = QString(QChar::ReplacementCharacter);
    QTest::newRow("a pasted NUL") << true << "1" + nul + "2\nx"
                                  << "1" + nul + "2" << NotANumberReport("1" + nul + "2");
    QTest::newRow("a pasted lone surrogate")
        << true << "3" + lone << "3" + replacement << NotANumberReport("3" + replacement);
    QTest::newRow("a lone surrogate from an input method")
        << false << "4" + lone << "4" + lone << NotANumberReport("4" + replacement);
}

void ApplicationTest::oddCharactersReachTheBoxWhole() {
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, entry);
    QFETCH(QString, report);
    if (pasted)
        SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    ShowWindow();
    QTest::mouseClick(Edit1(), Qt::LeftButton);
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Edit1(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QCoreApplication::sendEvent(Edit1(), &committed);
    }
    QCOMPARE(Edit1()->text(), entry);

    BoxSeen seen;
    QString shown;
    ModalWatcher watcher([&](QWidget* box) {
        seen = Examine(box);
        shown = box->findChild<QPlainTextEdit*>()->toPlainText();
    });
    QTest::mouseClick(Key("＋"), Qt::LeftButton);
    QCOMPARE(watcher.BoxesSeen(), 1);
    QCOMPARE(seen.text, report);
    QCOMPARE(shown, report);
    QCOMPARE(Edit1()->text(), entry);
}

void ApplicationTest::failedCreationIsReportedAndEndsWithZero() {
    auto* form = reinterpret_cast<FailingForm*>(this);
    BoxSeen seen;
    ModalWatcher watcher([&](QWidget* box) { seen = Examine(box); });

    QCOMPARE(dentaku::shell::RunProgram(application_, form), 0);

    QCOMPARE(form, nullptr);
    QCOMPARE(watcher.BoxesSeen(), 1);
    QCOMPARE(seen.text, QStringLiteral("TForm1 リソースが見つかりません."));
    QCOMPARE(seen.title, application_.Title());
    QCOMPARE(seen.owner, nullptr);
}

// A change of locale reported by Qt is followed at once: 1,5 is read with the German locale's
// comma, 1.5 after the change to English. (A user's locale from the start is the behaviour
// contract's.)
void ApplicationTest::separatorFollowsTheLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ShowWindow();
    const ModalWatcher noBox;
    Run({"1,5", "＋"});

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&application_, &change);
    Run({"1.5", "＝"});
    QCOMPARE(Edit1()->text(), QStringLiteral("3"));
    QCOMPARE(noBox.BoxesSeen(), 0);
}

void ApplicationTest::closingTheWindowEndsTheProgramWithZero() {
    // The program is driven once its window is active.
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    application_.setQuitOnLastWindowClosed(true);
    const ModalWatcher noBox;
    QString shown;
    QTimer driver;
    QElapsedTimer clock;
    clock.start();
    connect(&driver, &QTimer::timeout, [&] {
        if (clock.elapsed() > 5000 && Form1 != nullptr) {
            Form1->close();
        } else if (Form1 != nullptr && Form1->isActiveWindow()) {
            // The clicks let events through, this timer's among them: it must not drive twice.
            driver.stop();
            Run({"12", "＋", "30", "＝"});
            shown = Edit1()->text();
            Form1->close();
        }
    });
    driver.start(10);

    QCOMPARE(dentaku::shell::RunProgram(application_, Form1), 0);
    QCOMPARE(shown, QStringLiteral("42"));
    QCOMPARE(noBox.BoxesSeen(), 0);
}

// A failure that escapes an event handler outside any key (here a timer's) is reported as a
// key's failure is, the program carries on, and it still ends with 0 when the window is closed.
void ApplicationTest::failureInAnyHandlerIsReportedAndTheProgramGoesOn() {
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    application_.setQuitOnLastWindowClosed(true);
    BoxSeen seen;
    ModalWatcher watcher([&](QWidget* box) { seen = Examine(box); });
    QTimer failing;
    failing.setSingleShot(true);
    connect(&failing, &QTimer::timeout, [] { throw dentaku::Exception("a handler failed"); });
    bool started = false;
    QString shown;
    QTimer driver;
    QElapsedTimer clock;
    clock.start();
    connect(&driver, &QTimer::timeout, [&] {
        if (Form1 == nullptr)
            return;
        if (clock.elapsed() > 5000) {
            Form1->close();
        } else if (!started && Form1->isActiveWindow()) {
            started = true;
            failing.start(0);
        } else if (watcher.BoxesSeen() == 1 && QApplication::activeModalWidget() == nullptr) {
            driver.stop();
            Form1->activateWindow();
            Run({"12", "＋", "30", "＝"});
            shown = Edit1()->text();
            Form1->close();
        }
    });
    driver.start(10);

    QCOMPARE(dentaku::shell::RunProgram(application_, Form1), 0);
    QCOMPARE(watcher.BoxesSeen(), 1);
    QCOMPARE(seen.text, QStringLiteral("a handler failed."));
    QCOMPARE(seen.title, application_.Title());
    QCOMPARE(shown, QStringLiteral("42"));
}

int main(int argc, char* argv[]) {
    TApplication application(argv[0]);
    ApplicationTest test(application);
    return QTest::qExec(&test, argc, argv);
}
