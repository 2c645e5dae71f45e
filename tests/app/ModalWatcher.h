#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// How long a modal box may stay open in a test: half the time QtTest gives a test function
// (QTEST_FUNCTION_TIMEOUT, which the build sets, longer under an emulator; QtTest's default
// otherwise), so that a box that never closes fails its test before QtTest aborts the whole run.
inline int ModalDeadlineMs() {
    bool set = false;
    const int functionTimeoutMs = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    return (set ? functionTimeoutMs : 300000) / 2;
}

// Dismisses the modal box that the next blocking call opens: polls for it, hands it to `examine`,
// then presses Return in it. A box that does not open, or does not close on Return, within the
// deadline is closed by force, so the test fails at once instead of hanging.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> examine = {})
        : examine_(std::move(examine)) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }

    int BoxesSeen() const { return seen_; }
    bool TimedOut() const { return timedOut_; }

private:
    void Poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (clock_.elapsed() > deadlineMs_) {
            timedOut_ = true;
            timer_.stop();
            if (box != nullptr)
                box->close();
            return;
        }
        if (box == nullptr)
            return;
        // A box that Return does not close comes back here and is counted again.
        ++seen_;
        if (examine_)
            examine_(box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    }

    const int deadlineMs_ = ModalDeadlineMs();
    std::function<void(QWidget*)> examine_;
    QTimer timer_;
    QElapsedTimer clock_;
    int seen_ = 0;
    bool timedOut_ = false;
};
