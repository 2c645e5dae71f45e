/*
 * Converts the stored layout's UTF-8 texts to UTF-16 on the first request and returns that same
 * copy afterwards.
 */
#include "win32/WideLayout.h"

#include "win32/Text.h"

#include "layout/Unit1Layout.h"

namespace dentaku::win32 {

namespace {

WideLayout MakeForm1Texts() {
    const layout::Window& stored = layout::kForm1;
    WideLayout texts{WideFromUtf8(stored.windowClass),
                     WideFromUtf8(stored.title),
                     {WideFromUtf8(stored.font.family)},
                     {}};
    for (const std::string_view fallback : stored.font.fallbacks)
        texts.fontFamilies.push_back(WideFromUtf8(fallback));
    // Keeps the order of stored.controls, so one index fits both lists.
    for (const layout::Control& control : stored.controls)
        texts.controls.push_back(
            {WideFromUtf8(control.caption), WideFromUtf8(control.accessibleName)});
    return texts;
}

} // namespace

const WideLayout& Form1Texts() {
    // Initialised once even if threads race here; a throw leaves it unset, and the next call
    // retries.
    static const WideLayout texts = MakeForm1Texts();
    return texts;
}

} // namespace dentaku::win32
