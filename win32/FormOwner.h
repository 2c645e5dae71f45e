#pragma once

#include "shell/FormOwner.h"

namespace dentaku::win32 {

// What the Windows main window needs of its application beyond what every front end needs.
class FormOwner : public shell::FormOwner {
public:
    // The user's regional settings have changed: the decimal separator may be another now.
    virtual void RegionalSettingsChanged() = 0;

protected:
    ~FormOwner() = default;
};

} // namespace dentaku::win32
