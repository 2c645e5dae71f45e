// Any bytes through ParseExtended and ParseEntryText with both separators: a value, or
// EConvertError quoting the whole text, or (for ParseEntryText) EOverflow; nothing else.
#include "contract/Messages.h"
#include "fuzz_support.h"

#include <dentaku/engine.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace dentaku;

namespace {

// Comparing the full message shows that the text is quoted whole, whatever bytes it holds.
void CheckConvertError(const EConvertError& error, std::string_view text) {
    FUZZ_CHECK(error.Message() == contract::NotANumber(text));
}

void CheckText(std::string_view text, char separator) {
    bool accepted = false;
    try {
        const Extended value = ParseExtended(text, separator);
        // A number beyond the extended range must be refused with EConvertError, never returned as
        // infinity.
        FUZZ_CHECK(!value.IsInfinite() && !value.IsNaN());
        accepted = true;
    } catch (const EConvertError& error) {
        CheckConvertError(error, text);
    }
    if (accepted) {
        // The check runs one way only: "1e5000" matches the syntax yet is refused for its size.
        FUZZ_CHECK(fuzz::MatchesNumberSyntax(text, separator));
    }

    try {
        const double number = ParseEntryText(text, separator);
        // Both parsers must agree on what is a number; EOverflow is allowed only where
        // ParseExtended accepted the text.
        FUZZ_CHECK(accepted && std::isfinite(number));
    } catch (const EConvertError& error) {
        FUZZ_CHECK(!accepted);
        CheckConvertError(error, text);
    } catch (const EOverflow&) {
        FUZZ_CHECK(accepted);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The explicit length keeps NUL bytes in the text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckText(text, '.');
    CheckText(text, ',');
    return 0;
}
