#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dentaku {

enum class Key { Plus, Equals, Minus, Times, Divide, AllClear };

// The operation that the last operation key left pending, by its code.
enum class Operation : std::uint8_t { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

// The chain calculator behind the six keys. Each press reads the entry text, updates the state
// and gives the new entry text. A press that throws (EConvertError, EOverflow) changes nothing.
class Calculator {
public:
    // Returns the new entry text, or nullopt when the entry text stays as it is.
    std::optional<std::string> Press(Key key, std::string_view entryText);

    double Accumulator() const { return accumulator_; }
    Operation PendingOperation() const { return pending_; }

    char DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }

private:
    std::string OperationKey(Operation own, std::string_view entryText);
    std::optional<std::string> Equals(std::string_view entryText) const;

    double accumulator_ = 0.0;
    Operation pending_ = Operation::None;
    char decimalSeparator_ = '.';
};

} // namespace dentaku
