#include "number.h"

#include <dentaku/calculator.h>
#include <dentaku/conversions.h>
#include <dentaku/extended.h>

namespace dentaku {

namespace {

// How an operation key folds the entry value V into the accumulator.
enum class Fold { Load, Add, Subtract, Multiply, Divide };

// Each combination runs at extended precision and is rounded to a double once, where it is
// stored or shown; an overflow throws before anything is stored.
double Sum(double accumulator, double v) {
    return RoundToNumber(static_cast<Extended>(v) + static_cast<Extended>(accumulator));
}

double Difference(double accumulator, double v) {
    return RoundToNumber(static_cast<Extended>(accumulator) - static_cast<Extended>(v));
}

double Product(double accumulator, double v) {
    return RoundToNumber(static_cast<Extended>(v) * static_cast<Extended>(accumulator));
}

double Quotient(double accumulator, double v) {
    return RoundToNumber(static_cast<Extended>(accumulator) / static_cast<Extended>(v));
}

double Folded(Fold fold, double accumulator, double v) {
    switch (fold) {
    case Fold::Load:
        return v;
    case Fold::Add:
        return Sum(accumulator, v);
    case Fold::Subtract:
        // Differences are stored with at most five decimals.
        return FivePlaceRoundTrip(Difference(accumulator, v));
    case Fold::Multiply:
        return Product(accumulator, v);
    case Fold::Divide:
        // A zero divisor (either sign) leaves the accumulator as it is, silently.
        return IsZero(v) ? accumulator : Quotient(accumulator, v);
    }
    return accumulator;
}

} // namespace

std::optional<std::string> Calculator::Press(Key key, std::string_view entryText) {
    const Operation pending = pending_;
    // The fold an operation key applies; "x" and "÷" apply themselves to a non-zero accumulator
    // (negative zero counts as zero) before the pending operation is consulted.
    auto foldFor = [&](Operation own) {
        if ((own == Operation::Multiply || own == Operation::Divide) && !IsZero(accumulator_)) {
            return own == Operation::Multiply ? Fold::Multiply : Fold::Divide;
        }
        switch (pending) {
        case Operation::None:
            return own == Operation::Add ? Fold::Add : Fold::Load;
        case Operation::Add:
            return Fold::Add;
        case Operation::Subtract:
            return Fold::Subtract;
        case Operation::Multiply:
            return own == Operation::Multiply ? Fold::Load : Fold::Multiply;
        case Operation::Divide:
            return Fold::Divide;
        }
        return Fold::Load;
    };
    auto operationKey = [&](Operation own) -> std::optional<std::string> {
        const Fold fold = foldFor(own);
        // The entry is read before anything changes, so a bad entry or an overflow leaves the
        // state exactly as it was.
        accumulator_ = Folded(fold, accumulator_, ParseEntryText(entryText, decimalSeparator_));
        pending_ = own;
        return std::string();
    };

    switch (key) {
    case Key::Plus:
        return operationKey(Operation::Add);
    case Key::Minus:
        return operationKey(Operation::Subtract);
    case Key::Times:
        return operationKey(Operation::Multiply);
    case Key::Divide:
        return operationKey(Operation::Divide);
    case Key::Equals:
        return Preview(entryText);
    case Key::AllClear:
        accumulator_ = 0.0;
        pending_ = Operation::None;
        return std::string();
    }
    return std::nullopt;
}

std::optional<std::string> Calculator::Preview(std::string_view entryText) const {
    if (pending_ == Operation::None) {
        return std::nullopt;
    }
    const double v = ParseEntryText(entryText, decimalSeparator_);
    switch (pending_) {
    case Operation::Add:
        return FormatGeneral(Sum(accumulator_, v), decimalSeparator_);
    case Operation::Subtract:
        return FormatFivePlaces(Difference(accumulator_, v), decimalSeparator_);
    case Operation::Multiply:
        return FormatGeneral(Product(accumulator_, v), decimalSeparator_);
    case Operation::Divide:
        if (IsZero(v)) {
            return std::nullopt;
        }
        return FormatGeneral(Quotient(accumulator_, v), decimalSeparator_);
    case Operation::None:
        break;
    }
    return std::nullopt;
}

} // namespace dentaku
