#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dentaku {

enum class Key { Plus, Equals, Minus, Times, Divide, AllClear };

// The chain calculator behind the six keys. Each press reads the entry text, updates the state
// and gives the new entry text. A press that throws (EConvertError, EOverflow) changes nothing.
class Calculator {
public:
    // Returns the new entry text, or nullopt when the entry text stays as it is.
    std::optional<std::string> Press(Key key, std::string_view entryText);

    double Accumulator() const { return accumulator_; }
    // 0 nothing pending, 1 add, 2 subtract, 3 multiply, 4 divide.
    int PendingOperation() const { return static_cast<int>(pending_); }

    char DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }

private:
    enum class Operation { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

    // What "=" shows for the pending operation, storing nothing.
    std::optional<std::string> Preview(std::string_view entryText) const;

    double accumulator_ = 0.0;
    Operation pending_ = Operation::None;
    char decimalSeparator_ = '.';
};

} // namespace dentaku
