#define QTEST_QPA_MOUSE_HANDLING
#include "contract_test.h"

#include "ErrorBoxSeen.h"
#include "ModalWatcher.h"
#include "contract/Tables.h"
#include "ui/Unit1.h"
#include "wayland_limits.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(const dentaku::contract::KeyScenario*)
Q_DECLARE_METATYPE(const dentaku::contract::KeyboardRow*)

namespace {

using namespace dentaku::contract;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QLineEdit* Edit1() {
    return Form1->findChild<QLineEdit*>(QStringLiteral("Edit1"));
}

QWidget* Control(std::string_view name) {
    return Form1->findChild<QWidget*>(Text(name));
}

QPushButton* Key(std::string_view caption) {
    return Form1->findChild<QPushButton*>(Text(ControlWithCaption(caption).name));
}

// Clicks into the entry box and selects its whole text, as a user about to type over it does.
void ClickIntoTheEntry() {
    QTest::mouseClick(Edit1(), Qt::LeftButton);
    Edit1()->selectAll();
}

// Types text into the entry box key by key; a character beyond ASCII comes as the text of a key
// that has no code of its own, as an input method gives it.
void TypeIntoTheEntry(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.unicode() < 0x80) {
            QTest::keyClick(Edit1(), char(c.unicode()));
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, Edit1(), Qt::Key_unknown, text.mid(at, length),
                            Qt::NoModifier);
        at += length - 1;
    }
}

// The key of a row's `press` ("shift+Tab", "KP_Enter", "ctrl+z", "a", ...) and its modifiers.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

Press PressOf(std::string_view press) {
    Qt::KeyboardModifiers modifiers;
    if (press.starts_with("shift+"))
        modifiers |= Qt::ShiftModifier;
    else if (press.starts_with("alt+"))
        modifiers |= Qt::AltModifier;
    else if (press.starts_with("ctrl+"))
        modifiers |= Qt::ControlModifier;
    const std::string_view name = press.substr(press.find('+') + 1);
    const std::pair<std::string_view, Qt::Key> named[] = {
        {"Tab", Qt::Key_Tab},     {"Return", Qt::Key_Return}, {"KP_Enter", Qt::Key_Enter},
        {"space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
    };
    for (const auto& [keyName, key] : named)
        if (name == keyName)
            return {key, name == "KP_Enter" ? modifiers | Qt::KeypadModifier : modifiers};
    // A letter or a digit: Qt's key codes for them are their upper-case characters.
    const char c = name.front();
    return {Qt::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c), modifiers};
}

// Makes another window active, then the calculator's again, as a user does who works in another
// program for a while.
void SwitchWindows() {
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// A keyboard row's press and what follows it, each done by whoever runs next: the test function,
// or, while the press that brought the error report waits for it to close, the report's driver.
class Actions {
public:
    explicit Actions(const KeyboardRow& row) : actions_{row.press} {
        actions_.insert(actions_.end(), row.then.begin(), row.then.end());
    }

    bool Done() const { return next_ == actions_.size(); }
    std::string_view Next() { return actions_[next_++]; }

private:
    std::vector<std::string_view> actions_;
    std::size_t next_ = 0;
};

// Does one action in `window`: a key press where its focus is, or "switch windows".
void Act(std::string_view action, QWindow* window) {
    if (action == "switch windows") {
        SwitchWindows();
        return;
    }
    const Press press = PressOf(action);
    QTest::keyClick(window, press.key, press.modifiers);
}

// Drives the error report while it is open, one of the row's actions every tick: a key, a click
// on OK or its close box. When the actions are done and it is still open, notes which of its
// parts has the focus, then closes it. A box open past the deadline is closed by force, so that
// the test fails at once instead of hanging.
class ReportDriver {
public:
    explicit ReportDriver(Actions& actions) : actions_(actions) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
    }

    int BoxesSeen() const { return int(seen_.size()); }
    bool TimedOut() const { return timedOut_; }
    // The part of the report that had the focus when it was left open: "report.message",
    // "report.OK", or what else; empty when the actions closed it.
    const QString& FocusInTheReport() const { return focus_; }

private:
    void Tick() {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr)
            return;
        if (clock_.elapsed() > ModalDeadlineMs()) {
            timedOut_ = true;
            box->close();
            return;
        }
        if (!seen_.contains(box))
            seen_ << box;
        if (actions_.Done()) {
            focus_ = PartWithTheFocus(box);
            box->close();
            return;
        }
        const std::string_view action = actions_.Next();
        if (action == "click OK")
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        else if (action == "close box")
            box->windowHandle()->close();
        else
            Act(action, box->windowHandle());
    }

    static QString PartWithTheFocus(QWidget* box) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !box->isAncestorOf(focus))
            return QStringLiteral("outside the report");
        if (qobject_cast<QPushButton*>(focus) != nullptr)
            return QStringLiteral("report.OK");
        if (qobject_cast<QPlainTextEdit*>(focus) != nullptr)
            return QStringLiteral("report.message");
        return QString::fromUtf8(focus->metaObject()->className());
    }

    Actions& actions_;
    QTimer timer_;
    QElapsedTimer clock_;
    QList<QWidget*> seen_;
    QString focus_;
    bool timedOut_ = false;
};

// A row's locale ("de-DE") as the user's for as long as it lives, the one before back after it,
// also when the row fails; an empty one changes nothing.
class UserLocale {
public:
    explicit UserLocale(std::string_view name) {
        if (!name.empty())
            QLocale::setDefault(QLocale(Text(name)));
    }
    ~UserLocale() { QLocale::setDefault(saved_); }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    QLocale saved_;
};

void Run(const Step& step) {
    switch (step.kind) {
    case StepKind::Type:
        ClickIntoTheEntry();
        if (step.text.empty())
            QTest::keyClick(Edit1(), Qt::Key_Delete);
        else
            TypeIntoTheEntry(Text(step.text));
        break;
    case StepKind::Paste:
        QGuiApplication::clipboard()->setText(Text(step.text));
        ClickIntoTheEntry();
        QTest::keyClick(Edit1(), Qt::Key_V, Qt::ControlModifier);
        break;
    case StepKind::Key:
        QTest::mouseClick(Key(step.text), Qt::LeftButton);
        break;
    case StepKind::Copy:
        QGuiApplication::clipboard()->setText(Text(step.text));
        break;
    case StepKind::CopyNoText: {
        // What another program leaves there when it copies a picture.
        QImage picture(1, 1, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QGuiApplication::clipboard()->setImage(picture);
        break;
    }
    case StepKind::Press: {
        const Press press = PressOf(step.text);
        QTest::keyClick(Form1->windowHandle(), press.key, press.modifiers);
        break;
    }
    }
}

} // namespace

void ContractTest::init() {
    application_.setQuitOnLastWindowClosed(false);
}

void ContractTest::ShowWindow() {
    // Each row has a new window. Qt 6.4's Wayland client can crash when a window is destroyed
    // while the compositor hands its buffers back (its event thread then releases a buffer that
    // is being destroyed), once in some thousand windows: the old one is hidden first, and its
    // buffers come back before it goes.
    if (Form1 != nullptr) {
        Form1->hide();
        QTest::qWait(20);
    }
    application_.Initialize();
    application_.CreateForm(Form1);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void ContractTest::keyScenarios_data() {
    QTest::addColumn<const KeyScenario*>("row");
    for (const KeyScenario& row : kKeyScenarios)
        QTest::newRow(std::string(row.name).c_str()) << &row;
}

void ContractTest::keyScenarios() {
    QFETCH(const KeyScenario*, row);
    if (UsesTheClipboard(*row))
        SKIP_ON_WAYLAND(wayland_limits::kNoClipboard);
    // The application reads the locale's separator as it starts.
    const UserLocale locale(row->locale);
    ShowWindow();

    QStringList reports;
    ModalWatcher watcher([&](QWidget* box) { reports << Examine(box).text; });
    for (const std::string_view step : row->steps)
        Run(ParseStep(step));

    QCOMPARE(Edit1()->text(), Text(row->entry));
    QStringList expected;
    for (const std::string_view report : row->reports)
        expected << Text(report);
    QCOMPARE(reports, expected);
    QVERIFY(!watcher.TimedOut());
    if (row->focus.empty())
        return;
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    // No window is active once an error box has gone on this platform; the window keeps its
    // focus for when it is active again.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Key(row->focus));
}

void ContractTest::keyboard_data() {
    QTest::addColumn<const KeyboardRow*>("row");
    for (const KeyboardRow& row : kKeyboard)
        QTest::newRow(std::string(row.name).c_str()) << &row;
}

void ContractTest::keyboard() {
    QFETCH(const KeyboardRow*, row);
    SKIP_ON_WAYLAND(wayland_limits::kNoFocus);
    ShowWindow();
    Edit1()->setText(Text(row->entry));
    const QList<QPushButton*> keys = Form1->findChildren<QPushButton*>();
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* key : keys)
        clicks.push_back(std::make_unique<QSignalSpy>(key, &QPushButton::clicked));
    Control(row->focus)->setFocus(Qt::OtherFocusReason);

    Actions actions(*row);
    const ReportDriver report(actions);
    // A press that brings the report returns once the report's driver has closed it.
    while (!actions.Done())
        Act(actions.Next(), Form1->windowHandle());

    QCOMPARE(report.BoxesSeen(), row->opensReport ? 1 : 0);
    QVERIFY(!report.TimedOut());
    if (row->focusAfter.starts_with("report.")) {
        QCOMPARE(report.FocusInTheReport(), Text(row->focusAfter));
    } else {
        QVERIFY2(report.FocusInTheReport().isEmpty(), "the report was left open");
        // No window is active once the report has gone on this platform; the window keeps its
        // focus for when it is active again.
        if (row->opensReport) {
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        }
        QCOMPARE(QApplication::focusWidget(), Control(row->focusAfter));
    }
    QStringList pressed;
    for (std::size_t i = 0; i < clicks.size(); ++i)
        if (clicks[i]->count() > 0)
            pressed << keys[qsizetype(i)]->objectName();
    QCOMPARE(pressed, row->pressed.empty() ? QStringList() : QStringList{Text(row->pressed)});
    if (row->pressed.empty() || row->opensReport)
        QCOMPARE(Edit1()->text(), Text(row->entry));
    if (row->selectsEntry)
        QCOMPARE(Edit1()->selectedText(), Edit1()->text());
}

int main(int argc, char* argv[]) {
    TApplication application(argv[0]);
    ContractTest test(application);
    return QTest::qExec(&test, argc, argv);
}
