/*
 * Carries a key's result out of RunGuarded through a captured optional.
 */
#include "shell/KeyPress.h"

#include "shell/FailureGuard.h"

namespace dentaku::shell {

std::optional<std::string> PressKey(Calculator& calculator, Key key, std::string_view entryText,
                                    FormOwner& owner) {
    std::optional<std::string> newText;
    RunGuarded(
        [&] {
            // Asked again at every press, so a changed locale counts.
            calculator.SetDecimalSeparator(owner.DecimalSeparator());
            // A throw skips the assignment, leaving nullopt.
            newText = calculator.Press(key, entryText);
        },
        [&](const Exception& failure) { owner.ShowException(failure); });
    return newText;
}

} // namespace dentaku::shell
