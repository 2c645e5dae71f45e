/*
 * Reads a Designer file as plain text with regular expressions and fills a StoredLayout from it.
 * Parts that must be there go through Match, which throws when they are missing, while
 * StringProperty gives an empty string. The tab stop list decides which controls are read and in
 * what order, so a widget that is not in it is left out.
 */
#include "StoredLayout.h"

#include "win32/Text.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

// Returns the given group of the first match in the text, so callers narrow the text down to one
// element where a tag can occur more than once.
std::string Match(const std::string& text, const std::string& pattern, int group = 1) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern)))
        throw std::runtime_error("not in the stored layout: " + pattern);
    return match[group];
}

// Turns position and size into edges: x 10, y 20, width 30 and height 40 give {10, 20, 40, 60}.
// The first of each tag in the text counts.
RECT RectIn(const std::string& element) {
    const auto number = [&](const char* tag) {
        return std::stoi(Match(element, std::string("<") + tag + ">(-?[0-9]+)<"));
    };
    const int left = number("x"), top = number("y");
    return RECT{left, top, left + number("width"), top + number("height")};
}

std::wstring StringProperty(const std::string& element, const std::string& name) {
    std::smatch match;
    const std::regex pattern("<property name=\"" + name + "\">\\s*<string>([^<]*)</string>");
    return std::regex_search(element, match, pattern) ? dentaku::win32::WideFromUtf8(match[1].str())
                                                      : std::wstring();
}

// A custom widget stands for the Qt class it extends.
std::string QtClass(const std::string& ui, const std::string& widgetClass) {
    std::smatch match;
    const std::regex custom("<customwidget>\\s*<class>" + widgetClass +
                            "</class>\\s*<extends>([\\w:]+)</extends>");
    return std::regex_search(ui, match, custom) ? match[1].str() : widgetClass;
}

} // namespace

StoredLayout ReadStoredLayout(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string ui = contents.str();

    StoredLayout layout;
    layout.title = StringProperty(ui, "windowTitle");
    // The whole file is passed, so this finds the form's own geometry as long as it is written
    // ahead of its children's.
    layout.outer = RectIn(ui);
    layout.fontFamily = dentaku::win32::WideFromUtf8(Match(ui, "<family>([^<]*)</family>"));
    layout.fontPoints = std::stoi(Match(ui, "<pointsize>([0-9]+)</pointsize>"));

    // The class [\s\S] is used because a dot does not match line breaks in these expressions.
    const std::string tabstops = Match(ui, "<tabstops>([\\s\\S]*)</tabstops>");
    const std::regex tabstop("<tabstop>(\\w+)</tabstop>");
    // The iterator refers to both the string and the expression, so they are named variables that
    // outlive the loop.
    for (std::sregex_iterator it(tabstops.begin(), tabstops.end(), tabstop), end; it != end; ++it) {
        const std::string name = (*it)[1];
        // The lazy match ends at the first closing widget tag, which is the control's own as long
        // as it holds no nested widget.
        const std::string element =
            Match(ui, "<widget class=\"[\\w:]+\" name=\"" + name + "\">([\\s\\S]*?)</widget>");
        layout.controls.push_back(
            {dentaku::win32::WideFromUtf8(name),
             dentaku::win32::WideFromUtf8(
                 QtClass(ui, Match(ui, "<widget class=\"([\\w:]+)\" name=\"" + name + "\">"))),
             RectIn(element), StringProperty(element, "text")});
    }
    return layout;
}
