#pragma once

#include <dentaku/errors.h>

namespace dentaku::shell {

// What the main window needs of the application that owns it.
class FormOwner {
public:
    // Shows a failure of a key's action to the user; returns once the user has dismissed it.
    virtual void ShowException(const Exception& failure) = 0;

    // The decimal separator that numbers are read and written with, as it is now.
    virtual char DecimalSeparator() const = 0;

protected:
    ~FormOwner() = default;
};

} // namespace dentaku::shell
