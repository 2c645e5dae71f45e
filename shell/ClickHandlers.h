#pragma once

#include "layout/Unit1Layout.h"

#include <dentaku/calculator.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace dentaku::shell {

// The window's click handlers, by the names that the stored layout binds its keys' clicks to,
// and the key each runs: every front end runs a click through this one table.
struct ClickHandler {
    std::string_view name;
    Key key;
};
inline constexpr std::array<ClickHandler, 6> kClickHandlers = {{
    {"Button1Click", Key::Plus},
    {"Button2Click", Key::Equals},
    {"Button3Click", Key::Minus},
    {"Button4Click", Key::Times},
    {"Button5Click", Key::Divide},
    {"Button6Click", Key::AllClear},
}};

// The key that the handler named `handler` runs; nullopt for a name that is no handler.
// "Button3Click" gives Key::Minus.
constexpr std::optional<Key> HandlerKey(std::string_view handler) {
    const auto found = std::find_if(
        kClickHandlers.begin(), kClickHandlers.end(),
        [handler](const ClickHandler& candidate) { return candidate.name == handler; });
    if (found == kClickHandlers.end())
        return std::nullopt;
    return found->key;
}

// The key that the handler bound to the click of the stored control named `control` runs;
// nullopt for a control whose click runs none, or a name that is no control. "Button3" gives
// Key::Minus.
constexpr std::optional<Key> ClickKey(std::string_view control) {
    const auto stored = std::find_if(
        layout::kForm1Controls.begin(), layout::kForm1Controls.end(),
        [control](const layout::Control& candidate) { return candidate.name == control; });
    if (stored == layout::kForm1Controls.end())
        return std::nullopt;
    return HandlerKey(stored->click);
}

// Every click that the stored layout binds has its handler, as the window's class must have.
static_assert(std::none_of(layout::kForm1Controls.begin(), layout::kForm1Controls.end(),
                           [](const layout::Control& stored) {
                               return !stored.click.empty() && !HandlerKey(stored.click);
                           }),
              "the stored layout binds a click to no handler");

} // namespace dentaku::shell
