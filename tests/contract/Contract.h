#pragma once

#include "layout/Unit1Layout.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The behaviour contract as the C++ drivers read it: the rows of key_scenarios.json and
// keyboard.json and the messages of messages.json (their form is in README.md beside them), made
// into constants by the build (contract/Tables.h).
namespace dentaku::contract {

struct KeyScenario {
    std::string_view name;
    std::string_view testName; // the name in letters, digits and "_"
    std::span<const std::string_view> steps;
    std::string_view entry;
    std::span<const std::string_view> reports;
    std::string_view focus;  // a key's caption; empty when the row does not say
    std::string_view locale; // "de-DE"; empty for the driver's own, whose separator is "."
};

// A failure's message, as the engine raises it, around the user's text it quotes; one that
// quotes none is all `before`.
struct Message {
    std::string_view before;
    std::string_view after;

    std::string Quoting(std::string_view text = {}) const {
        return std::string(before).append(text).append(after);
    }
};

struct KeyboardRow {
    std::string_view name;
    std::string_view testName;
    std::string_view focus; // a control's name
    std::string_view entry;
    std::string_view press;                 // a key, or "switch windows"
    bool opensReport;                       // the press brings the error report
    std::span<const std::string_view> then; // keys or actions after the press, in order
    std::string_view focusAfter;            // a control's name, or "report.message" or "report.OK"
    std::string_view pressed;               // empty when no key is pressed
    bool selectsEntry;
};

// How a row shows in a test's report: by its name.
inline void PrintTo(const KeyScenario& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const KeyboardRow& row, std::ostream* out) {
    *out << row.name;
}

enum class StepKind { Type, Paste, Key, Copy, CopyNoText, Press };

struct Step {
    StepKind kind;
    std::string_view text; // what is typed, pasted or copied, the key's caption, or the press
};

// "type 12" gives {Type, "12"}, "type" {Type, ""}, "key ＋" {Key, "＋"}, "press ctrl+z"
// {Press, "ctrl+z"}, "copy-no-text" {CopyNoText, ""}; the build has checked that every step is
// of one of the six forms.
constexpr Step ParseStep(std::string_view step) {
    const std::size_t space = step.find(' ');
    const std::string_view verb = step.substr(0, space);
    const std::string_view text = space == std::string_view::npos ? "" : step.substr(space + 1);
    const std::pair<std::string_view, StepKind> verbs[] = {
        {"paste", StepKind::Paste}, {"key", StepKind::Key},
        {"copy", StepKind::Copy},   {"copy-no-text", StepKind::CopyNoText},
        {"press", StepKind::Press},
    };
    for (const auto& [name, kind] : verbs)
        if (verb == name)
            return {kind, text};
    return {StepKind::Type, text};
}

// Whether a row edits inside the entry box beyond typing or pasting over its whole text: it
// presses keys in the box or copies to the clipboard itself, so that the box's caret,
// selection, clipboard and undo decide the entry.
constexpr bool EditsInTheBox(const KeyScenario& row) {
    for (const std::string_view step : row.steps) {
        const StepKind kind = ParseStep(step).kind;
        if (kind == StepKind::Copy || kind == StepKind::CopyNoText || kind == StepKind::Press)
            return true;
    }
    return false;
}

// Whether a row puts anything on the clipboard.
constexpr bool UsesTheClipboard(const KeyScenario& row) {
    for (const std::string_view step : row.steps) {
        const StepKind kind = ParseStep(step).kind;
        if (kind == StepKind::Paste || kind == StepKind::Copy || kind == StepKind::CopyNoText)
            return true;
    }
    return false;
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
