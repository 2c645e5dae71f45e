#pragma once

#include "ui/Unit1.h"
#include "wayland_limits.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Stands in for the application: keeps the failures the window reports instead of showing them.
class RecordingOwner : public dentaku::shell::FormOwner {
public:
    void ShowException(const dentaku::Exception& failure) override {
        reports << QString::fromUtf8(failure.what());
    }
    char DecimalSeparator() const override { return '.'; }

    QStringList reports;
};

// A calculator window, shown and active, with its owner.
class ShownWindow {
public:
    RecordingOwner owner;
    TForm1 window{owner};

    // Shows the window; false when it does not become active.
    [[nodiscard]] bool Show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QLineEdit* Edit1() { return window.findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QPushButton* Button(const QString& name) { return window.findChild<QPushButton*>(name); }

    // The key with this caption.
    QPushButton* Key(const QString& caption) {
        for (QPushButton* key : window.findChildren<QPushButton*>())
            if (key->text() == caption)
                return key;
        return nullptr;
    }

    // Sends a key press and release to whichever control has the focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
};
