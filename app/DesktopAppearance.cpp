#include "app/DesktopAppearance.h"

#include "app/AppearanceColours.h"
#include "app/HighContrastStyle.h"
#include "app/SettingsPortal.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>

namespace dentaku::app {

DesktopAppearance::DesktopAppearance()
    : standard_(QApplication::palette()), standardStyle_(QApplication::style()->name()) {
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
    // A style sheet would draw the borders too, but leaves the widgets that inherit a font
    // without its fallbacks once it is taken away; a style is changed cleanly.
    if (wanted.highContrast && !applied_.highContrast)
        QApplication::setStyle(new HighContrastStyle(QStyleFactory::create(standardStyle_)));
    else if (!wanted.highContrast && applied_.highContrast)
        QApplication::setStyle(standardStyle_);
    applied_ = wanted;
    if (wanted.highContrast)
        QApplication::setPalette(HighContrastPalette(wanted.dark));
    else
        QApplication::setPalette(wanted.dark ? DarkPalette() : standard_);
}

} // namespace dentaku::app
