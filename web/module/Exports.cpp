// The module's entry points, called by the page's script (web/page/engine.js). Texts come in
// as UTF-8, or UTF-16 for the locale's separator, in buffers that the page allocates with
// malloc and frees; a text going out waits in the module until the next call, and the page
// reads it through dentaku_text and dentaku_text_length.

#include "PageForm.h"

#include "shell/FirstLine.h"
#include "shell/ReportText.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace {

// One window per page, as one per program.
dentaku::web::PageForm form;
std::string text;

} // namespace

extern "C" {

// Runs the handler of the click on `control` ("Button1" ...) on the entry text; returns the
// outcome of dentaku::web::ClickResult, whose text becomes the text.
EMSCRIPTEN_KEEPALIVE int dentaku_click(const char* control, std::size_t controlLength,
                                       const char* entry, std::size_t entryLength) {
    auto result = form.Click({control, controlLength}, {entry, entryLength});
    text = std::move(result.text);
    return result.outcome;
}

// Takes the decimal separator from the locale's, in UTF-16.
EMSCRIPTEN_KEEPALIVE void dentaku_set_locale_separator(const char16_t* separator,
                                                       std::size_t length) {
    form.SetLocaleSeparator({separator, length});
}

// The text's first line becomes the text: what the entry box keeps of a paste.
EMSCRIPTEN_KEEPALIVE void dentaku_first_line(const char* pasted, std::size_t length) {
    text = std::string(dentaku::shell::FirstLine({pasted, length}));
}

// The report's text for a failure's message becomes the text: for failures that the page
// meets outside a click.
EMSCRIPTEN_KEEPALIVE void dentaku_report_text(const char* message, std::size_t length) {
    text = dentaku::shell::ReportText({message, length});
}

EMSCRIPTEN_KEEPALIVE const char* dentaku_text() {
    return text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t dentaku_text_length() {
    return text.size();
}

} // extern "C"
