#include "KeyPress.h"

#include <exception>

namespace dentaku::shell {

std::optional<std::string> PressKey(Calculator& calculator, Key key, std::string_view entryText,
                                    FormOwner& owner) {
    try {
        calculator.SetDecimalSeparator(owner.DecimalSeparator());
        return calculator.Press(key, entryText);
    } catch (const Exception& failure) {
        owner.ShowException(failure);
    } catch (const std::exception& failure) {
        // Anything else (out of memory, say) is reported too rather than let through.
        owner.ShowException(Exception(failure.what()));
    }
    return std::nullopt;
}

} // namespace dentaku::shell
