#pragma once

#include <layout/Unit1Layout.h>
#include <shell/KeyPress.h>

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
    for (const layout::Control& stored : layout::kForm1Controls) {
        if (stored.name != control)
            continue;
        for (const ClickHandler& handler : kClickHandlers)
            if (handler.name == stored.click)
                return shell::ButtonKey(handler.button);
    }
    return std::nullopt;
}

// Every click the stored layout binds has its handler, as the window's class must have.
constexpr bool EveryClickHasItsHandler() {
    for (const layout::Control& stored : layout::kForm1Controls)
        if (!stored.click.empty() && !ClickKey(stored.name))
            return false;
    return true;
}
static_assert(EveryClickHasItsHandler(), "the stored layout binds a click to no handler");

} // namespace dentaku::web
