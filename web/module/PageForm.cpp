#include "PageForm.h"

#include "shell/ClickHandlers.h"
#include "shell/DecimalSeparator.h"
#include "shell/KeyPress.h"
#include "shell/ReportText.h"

#include <utility>

namespace dentaku::web {

ClickResult PageForm::Click(std::string_view control, std::string_view entryText) {
    const auto key = shell::ClickKey(control);
    if (!key)
        return {ClickResult::EntryKept, {}};
    report_.reset();
    auto newText = shell::PressKey(calculator_, *key, entryText, *this);
    if (report_)
        return {ClickResult::Reported, std::move(*report_)};
    if (!newText)
        return {ClickResult::EntryKept, {}};
    return {ClickResult::EntryChanged, std::move(*newText)};
}

void PageForm::SetLocaleSeparator(std::u16string_view localeSeparator) {
    separator_ = shell::DecimalSeparatorOf(localeSeparator);
}

void PageForm::ShowException(const Exception& failure) {
    // Kept for the page, which shows it once the click has returned: a browser's modal dialog
    // does not wait in the script that opens it.
    report_ = shell::ReportText(failure.Message());
}

} // namespace dentaku::web
