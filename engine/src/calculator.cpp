#include "number.h"

#include <dentaku/calculator.h>
#include <dentaku/conversions.h>
#include <dentaku/extended.h>

#include <array>

namespace dentaku {

namespace {

// How an operation key combines the entry value V with the accumulator.
enum class Fold { Load, Add, Subtract, Multiply, Divide };

struct Rule {
    // What each operation key folds the entry into the accumulator with.
    Fold plus, minus, times, divide;
    // What "＝" shows; it stores nothing. Load shows nothing and leaves the entry unread.
    Fold equals;
};

// The key rules, a row for each pending operation.
//
// Two things surprise, both because "×" and "÷" look at the accumulator before the pending
// operation. With a non-zero accumulator they apply themselves (multiply fold, divide fold)
// whatever is pending, so their columns below count only for a zero accumulator. And "×" with
// "×" pending loads the entry where the other keys multiply, so that a product that has become
// zero starts afresh from the entry: 0 × 5 × 2 shows 10, while 0 × 5 ÷ 2 shows 0.
// clang-format off
constexpr std::array<Rule, 5> kRules = {{
    //              ＋              －              ×               ÷               ＝
    /* none     */ {Fold::Add,      Fold::Load,     Fold::Load,     Fold::Load,     Fold::Load},
    /* add      */ {Fold::Add,      Fold::Add,      Fold::Add,      Fold::Add,      Fold::Add},
    /* subtract */ {Fold::Subtract, Fold::Subtract, Fold::Subtract, Fold::Subtract, Fold::Subtract},
    /* multiply */ {Fold::Multiply, Fold::Multiply, Fold::Load,     Fold::Multiply, Fold::Multiply},
    /* divide   */ {Fold::Divide,   Fold::Divide,   Fold::Divide,   Fold::Divide,   Fold::Divide},
}};
// clang-format on

const Rule& RuleFor(Operation pending) {
    return kRules.at(static_cast<std::size_t>(pending));
}

// V combined with the accumulator, computed at extended precision and rounded to a double once;
// nullopt for a division by zero (either sign), which has no result. An overflow throws.
std::optional<double> Combine(Fold fold, double accumulator, double v) {
    const Extended a(accumulator);
    const Extended x(v);
    switch (fold) {
    case Fold::Load:
        return v;
    case Fold::Add:
        return RoundToNumber(x + a);
    case Fold::Subtract:
        return RoundToNumber(a - x);
    case Fold::Multiply:
        return RoundToNumber(x * a);
    case Fold::Divide:
        if (IsZero(v))
            return std::nullopt;
        return RoundToNumber(a / x);
    }
    return std::nullopt;
}

// The fold of an operation key: "×" and "÷" apply themselves to a non-zero accumulator
// (negative zero counts as zero); otherwise the pending operation's rule decides.
Fold FoldFor(Operation own, Operation pending, double accumulator) {
    const Rule& rule = RuleFor(pending);
    switch (own) {
    case Operation::Add:
        return rule.plus;
    case Operation::Subtract:
        return rule.minus;
    case Operation::Multiply:
        return IsZero(accumulator) ? rule.times : Fold::Multiply;
    case Operation::Divide:
        return IsZero(accumulator) ? rule.divide : Fold::Divide;
    case Operation::None:
        break;
    }
    return Fold::Load;
}

} // namespace

std::optional<std::string> Calculator::Press(Key key, std::string_view entryText) {
    switch (key) {
    case Key::Plus:
        return OperationKey(Operation::Add, entryText);
    case Key::Minus:
        return OperationKey(Operation::Subtract, entryText);
    case Key::Times:
        return OperationKey(Operation::Multiply, entryText);
    case Key::Divide:
        return OperationKey(Operation::Divide, entryText);
    case Key::Equals:
        return Equals(entryText);
    case Key::AllClear:
        accumulator_ = 0.0;
        pending_ = Operation::None;
        return std::string();
    }
    return std::nullopt;
}

std::string Calculator::OperationKey(Operation own, std::string_view entryText) {
    const Fold fold = FoldFor(own, pending_, accumulator_);
    // The entry is read before anything changes, so a bad entry or an overflow leaves the state
    // exactly as it was.
    const double v = ParseEntryText(entryText, decimalSeparator_);
    const std::optional<double> result = Combine(fold, accumulator_, v);
    if (result) {
        // Differences are stored with at most five decimals.
        accumulator_ = fold == Fold::Subtract ? FivePlaceRoundTrip(*result) : *result;
    }
    pending_ = own;
    return std::string();
}

std::optional<std::string> Calculator::Equals(std::string_view entryText) const {
    const Fold fold = RuleFor(pending_).equals;
    if (fold == Fold::Load)
        return std::nullopt;
    const std::optional<double> result =
        Combine(fold, accumulator_, ParseEntryText(entryText, decimalSeparator_));
    if (!result)
        return std::nullopt;
    // A difference is shown with at most five decimals, like the one a key would store.
    return fold == Fold::Subtract ? FormatFivePlaces(*result, decimalSeparator_)
                                  : FormatGeneral(*result, decimalSeparator_);
}

} // namespace dentaku
