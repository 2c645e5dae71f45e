#pragma once

#include "layout/Unit1Layout.h"

#include <ostream>
#include <span>
#include <string_view>

// The behaviour contract as the C++ drivers read it: the rows of key_scenarios.json and
// keyboard.json (their form is in README.md beside them), made into constants by the build
// (contract/Tables.h).
namespace dentaku::contract {

struct KeyScenario {
    std::string_view name;
    std::string_view testName; // the name in letters, digits and "_"
    std::span<const std::string_view> steps;
    std::string_view entry;
    std::span<const std::string_view> reports;
    std::string_view focus; // a key's caption; empty when the row does not say
};

struct KeyboardRow {
    std::string_view name;
    std::string_view testName;
    std::string_view focus; // a control's name
    std::string_view entry;
    std::string_view press;
    std::string_view focusAfter;
    std::string_view pressed; // empty when no key is pressed
    bool selectsEntry;
};

// How a row shows in a test's report: by its name.
inline void PrintTo(const KeyScenario& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const KeyboardRow& row, std::ostream* out) {
    *out << row.name;
}

enum class StepKind { Type, Paste, Key };

struct Step {
    StepKind kind;
    std::string_view text; // what is typed or pasted, or the key's caption
};

// "type 12" gives {Type, "12"}, "type" {Type, ""}, "key ＋" {Key, "＋"}; the build has checked
// that every step is of one of the three forms.
constexpr Step ParseStep(std::string_view step) {
    const std::size_t space = step.find(' ');
    const std::string_view verb = step.substr(0, space);
    const std::string_view text = space == std::string_view::npos ? "" : step.substr(space + 1);
    if (verb == "paste")
        return {StepKind::Paste, text};
    return {verb == "key" ? StepKind::Key : StepKind::Type, text};
}

// The stored control with that caption or name; the build has checked that there is one.
constexpr const layout::Control& ControlWithCaption(std::string_view caption) {
    for (const layout::Control& control : layout::kForm1.controls)
        if (control.kind == layout::ControlKind::Button && control.caption == caption)
            return control;
    return layout::kForm1.controls.front();
}
constexpr const layout::Control& ControlNamed(std::string_view name) {
    for (const layout::Control& control : layout::kForm1.controls)
        if (control.name == name)
            return control;
    return layout::kForm1.controls.front();
}

} // namespace dentaku::contract
