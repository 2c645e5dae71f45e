#pragma once

#include "layout/Unit1Layout.h"
#include "shell/KeyPress.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace dentaku::web {

// TForm1's click handlers, by the names that the stored layout binds the keys' clicks to:
// ButtonNClick runs the key of ButtonN.
struct ClickHandler {
    std::string_view name;
    int button;
};
inline constexpr std::array<ClickHandler, 6> kClickHandlers = {{{"Button1Click", 1},
                                                                {"Button2Click", 2},
                                                                {"Button3Click", 3},
                                                                {"Button4Click", 4},
                                                                {"Button5Click", 5},
                                                                {"Button6Click", 6}}};

// The key that the handler bound to `control`'s click runs; nullopt for a control whose click
// runs none, or a name that is no control. "Button3" gives Key::Minus.
constexpr std::optional<Key> ClickKey(std::string_view control) {
    const auto stored = std::find_if(
        layout::kForm1Controls.begin(), layout::kForm1Controls.end(),
        [control](const layout::Control& candidate) { return candidate.name == control; });
    if (stored == layout::kForm1Controls.end())
        return std::nullopt;
    const auto handler = std::find_if(
        kClickHandlers.begin(), kClickHandlers.end(),
        [stored](const ClickHandler& candidate) { return candidate.name == stored->click; });
    if (handler == kClickHandlers.end())
        return std::nullopt;
    return shell::ButtonKey(handler->button);
}

// Every click the stored layout binds has its handler, as the window's class must have.
constexpr bool EveryClickHasItsHandler() {
    return std::none_of(layout::kForm1Controls.begin(), layout::kForm1Controls.end(),
                        [](const layout::Control& stored) {
                            return !stored.click.empty() && !ClickKey(stored.name);
                        });
}
static_assert(EveryClickHasItsHandler(), "the stored layout binds a click to no handler");

} // namespace dentaku::web
