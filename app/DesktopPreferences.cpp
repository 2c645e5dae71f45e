/*
 * Reduces the portal's nested settings map to two flags. Each source is tested on its own, and a
 * missing group, a missing key or a value of another type counts as not set, so the results can
 * simply be ORed.
 */
#include "app/DesktopPreferences.h"

namespace dentaku::app {

namespace {

template <class Type>
bool Holds(const DesktopSettings& settings, const QString& group, const QString& key,
           const Type& expected) {
    // An absent group or key gives an empty map or an invalid QVariant, whose type never matches.
    // The type is compared first because value<Type>() converts: a signed 1 does not pass for 1U.
    const QVariant value = settings.value(group).value(key);
    return value.metaType() == QMetaType::fromType<Type>() && value.value<Type>() == expected;
}

} // namespace

DesktopPreferences PreferencesOf(const DesktopSettings& settings, const QVersionNumber& qt) {
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    // The colour scheme: 0 no preference, 1 prefer dark, 2 prefer light.
    const bool prefersDark = qt < QVersionNumber(6, 5) &&
                             Holds(settings, appearance, QStringLiteral("color-scheme"), 1U);
    // The contrast: 0 no preference, 1 higher contrast.
    const bool prefersContrast =
        qt < QVersionNumber(6, 10) && Holds(settings, appearance, QStringLiteral("contrast"), 1U);
    const bool gnomeHighContrast =
        Holds(settings, QStringLiteral("org.gnome.desktop.a11y.interface"),
              QStringLiteral("high-contrast"), true);
    const QVariant theme = settings.value(QStringLiteral("org.gnome.desktop.interface"))
                               .value(QStringLiteral("gtk-theme"));
    const QString themeName =
        theme.metaType() == QMetaType::fromType<QString>() ? theme.toString() : QString();
    // GTK's own two: HighContrast, black on white, and HighContrastInverse, white on black.
    const bool highContrastTheme = themeName.startsWith(u"HighContrast", Qt::CaseInsensitive);
    const bool inverseTheme =
        highContrastTheme && themeName.contains(u"Inverse", Qt::CaseInsensitive);

    // With the theme "HighContrast" and color-scheme 1, Qt 6.4 gives both flags, 6.5 highContrast
    // alone.
    return {.dark = prefersDark || inverseTheme,
            .highContrast = prefersContrast || gnomeHighContrast || highContrastTheme};
}

} // namespace dentaku::app
