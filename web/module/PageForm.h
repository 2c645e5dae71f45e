#pragma once

#include "shell/FormOwner.h"

#include <dentaku/calculator.h>

#include <optional>
#include <string>
#include <string_view>

namespace dentaku::web {

// What a click did: the entry box keeps its text, or takes `text`, or the page reports `text`.
// The page's script reads the outcome by the codes that the build exports to it from here.
struct ClickResult {
    enum Outcome { EntryKept = 0, EntryChanged = 1, Reported = 2 } outcome;
    std::string text;
};

// The window as the module sees it: the calculator that the page's keys drive and the decimal
// separator of the browser's locale.
class PageForm final : private shell::FormOwner {
public:
    // Runs the handler bound to the click of the control named `control` on the entry text.
    ClickResult Click(std::string_view control, std::string_view entryText);

    // Takes the decimal separator from the locale's, as Intl.NumberFormat writes it.
    void SetLocaleSeparator(std::u16string_view localeSeparator);

private:
    void ShowException(const Exception& failure) override;
    char DecimalSeparator() const override { return separator_; }

    Calculator calculator_;
    char separator_ = '.';
    std::optional<std::string> report_;
};

} // namespace dentaku::web
