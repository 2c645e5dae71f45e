/*
 * Gives PreferencesOf small sets of desktop settings with a Qt version and compares the two flags
 * it returns with the expected ones. preferences_data() builds the rows, and Qt Test runs
 * preferences() once for each. The last rows repeat settings under later Qt versions, where a flag
 * turns false once Qt follows that setting itself. The settings are plain values, so the desktop
 * the test runs on does not affect the result.
 */
#include "desktop_preferences_test.h"

#include "app/DesktopPreferences.h"

#include <QTest>

using dentaku::app::DesktopPreferences;
using dentaku::app::DesktopSettings;

namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");

// Settings are nested, group first and then key; this builds the smallest case, one group holding
// one key.
DesktopSettings One(const QString& group, const QString& key, const QVariant& value) {
    return {{group, {{key, value}}}};
}

} // namespace

void DesktopPreferencesTest::preferences_data() {
    // Column names and types must match the QFETCH calls in preferences(), which look them up at
    // run time.
    QTest::addColumn<DesktopSettings>("settings");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");

    const QVariant dark = 1U;
    const QVariant high = 1U;
    QTest::newRow("no settings") << DesktopSettings() << "6.4.2" << false << false;
    QTest::newRow("prefer dark") << One(kAppearance, "color-scheme", dark) << "6.4.2" << true
                                 << false;
    QTest::newRow("no preference")
        << One(kAppearance, "color-scheme", 0U) << "6.4.2" << false << false;
    // A non-zero value is not enough for dark colours: 2 has to give false just as 0 does.
    QTest::newRow("prefer light") << One(kAppearance, "color-scheme", 2U) << "6.4.2" << false
                                  << false;
    // The portal's values are unsigned; a signed 1 is not its "prefer dark".
    QTest::newRow("a colour scheme of another type")
        << One(kAppearance, "color-scheme", 1) << "6.4.2" << false << false;
    QTest::newRow("higher contrast")
        << One(kAppearance, "contrast", high) << "6.4.2" << false << true;
    QTest::newRow("GNOME's switch on")
        << One(kGnomeAccessibility, "high-contrast", true) << "6.4.2" << false << true;
    QTest::newRow("GNOME's switch off")
        << One(kGnomeAccessibility, "high-contrast", false) << "6.4.2" << false << false;
    QTest::newRow("the HighContrast theme")
        << One(kGnomeInterface, "gtk-theme", QStringLiteral("HighContrast")) << "6.4.2" << false
        << true;
    // One key sets both flags here. Matching only the start of the theme's name would find the
    // contrast and miss the dark colours.
    QTest::newRow("the HighContrastInverse theme")
        << One(kGnomeInterface, "gtk-theme", QStringLiteral("HighContrastInverse")) << "6.4.2"
        << true << true;
    QTest::newRow("another theme") << One(kGnomeInterface, "gtk-theme", QStringLiteral("Adwaita"))
                                   << "6.4.2" << false << false;
    // The same key and value give high contrast under the appearance group, so the group has to be
    // part of the lookup.
    QTest::newRow("a key of the same name elsewhere")
        << One(kGnomeInterface, "contrast", high) << "6.4.2" << false << false;

    DesktopSettings both = One(kAppearance, "color-scheme", dark);
    // Adds a second key to the group already there, so that one group carries both wishes.
    both[kAppearance]["contrast"] = high;
    QTest::newRow("dark and high contrast") << both << "6.4.2" << true << true;
    // Debian 12's portal has no contrast setting; GNOME's switch comes through it beside the
    // colour scheme.
    DesktopSettings gnome = One(kAppearance, "color-scheme", dark);
    gnome[kGnomeAccessibility]["high-contrast"] = true;
    QTest::newRow("dark and GNOME's switch") << gnome << "6.4.2" << true << true;

    // Only the version differs from the "dark and high contrast" row: dark is dropped, contrast
    // stays.
    QTest::newRow("both on Qt 6.5, which follows the colour scheme")
        << both << "6.5.0" << false << true;
    QTest::newRow("both on Qt 6.10, which follows both") << both << "6.10.0" << false << false;
    // Unlike the portal's contrast setting in the row above, GNOME's switch still counts on 6.10.
    QTest::newRow("GNOME's switch on Qt 6.10")
        << One(kGnomeAccessibility, "high-contrast", true) << "6.10.0" << false << true;
}

void DesktopPreferencesTest::preferences() {
    QFETCH(DesktopSettings, settings);
    QFETCH(QString, qt);
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    // Parsed into numbers, 6.10 comes after 6.5; as text it would sort before it.
    const DesktopPreferences seen =
        dentaku::app::PreferencesOf(settings, QVersionNumber::fromString(qt));
    QCOMPARE(seen.dark, dark);
    QCOMPARE(seen.highContrast, highContrast);
}

QTEST_APPLESS_MAIN(DesktopPreferencesTest)
