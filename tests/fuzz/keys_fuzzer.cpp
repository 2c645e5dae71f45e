// A byte stream decoded into entry texts and key presses on one calculator: a key that throws
// leaves the state as it was, and the accumulator is always a finite number.
#include "fuzz_support.h"

#include <dentaku/engine.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace dentaku;

namespace {

// Entries that reach the interesting corners quickly; other entries come from the bytes.
constexpr std::array<const char*, 12> kEntries = {
    "0",        "-0",
    "1",        "12.5",
    "1e308",    "-1e308",
    "1e-320",   "1.7976931348623157e308",
    "0.000004", "999999999999999.9",
    "",         "abc",
};

constexpr std::array<Key, 6> kKeys = {Key::Plus,  Key::Equals, Key::Minus,
                                      Key::Times, Key::Divide, Key::AllClear};

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class ByteStream {
public:
    ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return pos_ == size_; }
    std::uint8_t Take() { return AtEnd() ? 0 : data_[pos_++]; }
    std::string TakeText(std::size_t length) {
        length = std::min(length, size_ - pos_);
        std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteStream bytes(data, size);
    Calculator calculator;
    std::string entry;
    while (!bytes.AtEnd()) {
        const std::uint8_t op = bytes.Take();
        const std::uint8_t argument = bytes.Take();
        switch (op % 4) {
        case 0:
            entry = kEntries[argument % kEntries.size()];
            break;
        case 1:
            entry = bytes.TakeText(argument % 32);
            break;
        default: {
            const double accumulator = calculator.Accumulator();
            const Operation pending = calculator.PendingOperation();
            try {
                if (std::optional<std::string> text =
                        calculator.Press(kKeys[argument % kKeys.size()], entry)) {
                    entry = *text;
                }
            } catch (const Exception&) {
                // The entry text changes only through a returned text, never on a throw.
                FUZZ_CHECK(SameBits(calculator.Accumulator(), accumulator));
                FUZZ_CHECK(calculator.PendingOperation() == pending);
            }
            FUZZ_CHECK(std::isfinite(calculator.Accumulator()));
            FUZZ_CHECK(static_cast<int>(calculator.PendingOperation()) <= 4);
        }
        }
    }
    return 0;
}
