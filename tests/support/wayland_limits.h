#pragma once

#include <QGuiApplication>
#include <QTest>

// What a test cannot see on Wayland. The compositor, not the client, places the window and
// decides which one is active; and the headless compositor the tests run under has no seat, so
// no window ever has the keyboard focus and there is no clipboard.
namespace wayland_limits {

inline bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

inline constexpr const char* kNoPlacement = "a Wayland client cannot place its own window";
inline constexpr const char* kNoFocus = "no keyboard focus: the headless compositor has no seat";
inline constexpr const char* kNoClipboard = "no clipboard: the headless compositor has no seat";

} // namespace wayland_limits

// Skips the rest of the test function on Wayland, for the reason given.
#define SKIP_ON_WAYLAND(reason)                                                                    \
    do {                                                                                           \
        if (wayland_limits::OnWayland())                                                           \
            QSKIP(reason);                                                                         \
    } while (false)
