#include "app/DesktopAppearance.h"

#include "app/AppearanceColours.h"
#include "app/SettingsPortal.h"

#include <QApplication>
#include <QLibraryInfo>

namespace dentaku::app {

DesktopAppearance::DesktopAppearance(QApplication& application)
    : application_(application), standard_(QApplication::palette()) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return;
    portal_ = new SettingsPortal(this);
    connect(portal_, &SettingsPortal::Changed, this, &DesktopAppearance::Apply);
}

void DesktopAppearance::ApplyArrivedSettings() {
    if (portal_ != nullptr)
        portal_->TakeAnswerIfArrived();
}

void DesktopAppearance::Apply() {
    const DesktopPreferences wanted = PreferencesOf(portal_->Settings(), QLibraryInfo::version());
    // Neither dark nor high contrast, from the start, leaves the application's colours untouched.
    if (wanted == applied_)
        return;
    applied_ = wanted;
    if (wanted.highContrast) {
        QApplication::setPalette(HighContrastPalette(wanted.dark));
        application_.setStyleSheet(HighContrastStyleSheet());
        return;
    }
    application_.setStyleSheet(QString());
    QApplication::setPalette(wanted.dark ? DarkPalette() : standard_);
}

} // namespace dentaku::app
