#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVersionNumber>

namespace dentaku::app {

// The desktop's settings as its settings portal gives them: each namespace's keys and values.
using DesktopSettings = QMap<QString, QVariantMap>;

// What the desktop asks of the program's colours.
struct DesktopPreferences {
    bool dark = false;
    bool highContrast = false;

    friend bool operator==(const DesktopPreferences&, const DesktopPreferences&) = default;
};

// The preferences that the settings hold, less what Qt of version `qt` follows itself (the
// portal's colour scheme from 6.5, its contrast from 6.10). Dark: the portal's colour scheme
// "prefer dark", or a high-contrast GTK theme in white on black (HighContrastInverse). High
// contrast: any of the portal's contrast "high", GNOME's accessibility switch or a HighContrast
// GTK theme, since a desktop sets only the one it knows.
DesktopPreferences PreferencesOf(const DesktopSettings& settings, const QVersionNumber& qt);

} // namespace dentaku::app
