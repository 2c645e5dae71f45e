#pragma once

#include "app/DesktopPreferences.h"

#include <QObject>
#include <QPalette>
#include <QString>

namespace dentaku::app {

class SettingsPortal;

// Gives the application the desktop's dark or high-contrast colours (the latter with
// HighContrastStyle), from its settings portal, while the program runs, and puts the
// application's own colours and style back when the desktop goes back to neither. Where the user has chosen a platform theme (QT_QPA_PLATFORMTHEME), its colours
// stand and the portal is not asked; whatever Qt follows of the portal itself is left to it.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    DesktopAppearance();

    // For the moment before the first window shows: applies the desktop's settings if they have
    // come by now, so that the window opens in its colours, without waiting for them.
    void ApplyArrivedSettings();

private:
    void Apply();

    SettingsPortal* portal_ = nullptr;
    const QPalette standard_;
    const QString standardStyle_;
    DesktopPreferences applied_;
};

} // namespace dentaku::app
