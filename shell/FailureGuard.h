#pragma once

#include <dentaku/errors.h>

#include <exception>
#include <utility>

namespace dentaku::shell {

// The one way a front end stops a failure before it unwinds through a toolkit's frames (an event
// handler, a window procedure, a callback from JavaScript): runs `action` and returns true, or
// hands what it threw to `report` and returns false. A dentaku::Exception is reported as it is;
// any other std::exception (out of memory, say) as an Exception with its what().
template <class Action, class Report> bool RunGuarded(Action&& action, Report&& report) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const Exception& failure) {
        report(failure);
    } catch (const std::exception& failure) {
        report(Exception(failure.what()));
    }
    return false;
}

} // namespace dentaku::shell
