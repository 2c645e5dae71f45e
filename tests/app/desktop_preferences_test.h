#pragma once

#include <QObject>

// What the program makes of the desktop's settings as a portal gives them: which ask for dark
// colours and which for high contrast, as desktops set them, and which it leaves to a Qt that
// follows them itself.
class DesktopPreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void preferences_data();
    void preferences();
};
