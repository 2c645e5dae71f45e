#pragma once

#include <string>
#include <vector>

namespace dentaku::bench {

// Inputs shared by every implementation measured on them. Each set is made from a fixed seed, so
// two runs measure the same texts and numbers.

// Integers and decimals of 1 to 17 digits, some negative, some with an exponent: what a user types.
// Every one is a number to all the parsers compared.
std::vector<std::string> TypicalEntries();

// Texts the calculator rejects: stray characters, misplaced signs and separators, other notations.
std::vector<std::string> BadEntries();

// "0." and then random digits, `length` characters in all.
std::string LongFraction(std::size_t length);

// Leading zeros and then 17 significant digits with a decimal separator, `length` characters in
// all: long, but every digit keeps the accumulated value exact.
std::string LongPadded(std::size_t length);

// Finite doubles drawn uniformly over their bit patterns: every binade equally likely.
std::vector<double> DoublesAcrossTheRange();

// Results a calculation commonly shows: magnitudes from 0.001 to 10^9, log-uniform, half of them
// rounded to at most four decimals.
std::vector<double> TypicalResults();

} // namespace dentaku::bench
