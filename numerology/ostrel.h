#pragma once
// The numerology primitives: reduction of numbers, letter values and the numbers of a name.
// Pure functions of their arguments; text is Windows-1251, one byte a character.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Ostrel {

// The three take 64 bits, so that the sum or the count of a text of any length reduces by its own
// digits.

// Reduces by repeated digit sums to one digit, stopping at the master numbers 11, 22 and 33.
// Numbers below 10, negative ones within 32 bits included, come back unchanged.
std::int32_t ReduceKeepMaster(std::int64_t n);
// Reduces by repeated digit sums to one digit, with no exception.
std::int32_t ReduceToDigit(std::int64_t n);
// The first of 13, 14, 16 and 19 met on the chain of digit sums of n, or 0. Throws EConvertError
// for a negative n, whose text holds a "-".
std::int32_t FindKarmicNumber(std::int64_t n);

// Value 1 to 9 of a Latin or Russian letter, 0 for any other character.
std::int32_t GetLetterValue(char c);
std::int32_t GetVowelValue(char c);
std::int32_t GetConsonantValue(char c);

// The number of one name field: each blank-separated word reduced with the master numbers
// kept, then their total reduced the same way.
std::int32_t CalcNameNumber(std::string_view text);
std::int32_t CalcVowelNumber(std::string_view text);
std::int32_t CalcConsonantNumber(std::string_view text);
// The same by any letter function: the three above are it with GetLetterValue, GetVowelValue and
// GetConsonantValue. Its sums are 64-bit, so that no word is too long for them. Throws
// EArgumentException for a null letter function.
std::int32_t NameNumberBy(std::string_view text, std::int32_t (*letter_value)(char));

// How many letters of each value 1 to 9 a text holds. The counters do not wrap. Indexed by the
// value; any other index throws EArgumentOutOfRangeException.
struct TSpectrum {
  std::array<std::uint64_t, 9> counts{};
  std::uint64_t& operator[](int value) { return counts[Place(value)]; }
  std::uint64_t operator[](int value) const { return counts[Place(value)]; }
  bool operator==(const TSpectrum&) const = default;

 private:
  static std::size_t Place(int value) {
    if (value < 1 || value > 9) NoCounterFor(value);
    return static_cast<std::size_t>(value - 1);
  }
  [[noreturn]] static void NoCounterFor(int value);
};

void CountSpectrum(std::string_view text, TSpectrum& spectrum);

// ---- Rules that several pages apply ----

// A number of the method with the sum that it is reduced from, where its karmic number is sought.
struct TReducedSum {
  std::int64_t sum = 0;
  std::int32_t number = 0;
  bool operator==(const TReducedSum&) const = default;
};

// The life path of a birth date: the day, month and year, each reduced with the master numbers
// kept, added, and the sum reduced the same way. A part that is reduced already reduces to
// itself, so it may be passed either way.
TReducedSum LifePath(std::int32_t day, std::int32_t month, std::int32_t year);
// The personal year of a year for someone born on the given day and month: the sum of the life
// path of that day and month in that year, reduced to one digit, with no master number kept.
std::int32_t PersonalYear(std::int32_t year, std::int32_t birth_day, std::int32_t birth_month);

// One of CalcNameNumber, CalcVowelNumber and CalcConsonantNumber.
using TNameNumber = std::int32_t (*)(std::string_view text);
// The numbers of a name's three fields, each as its field holds it, added, and the sum reduced
// with the master numbers kept: by CalcNameNumber the expression, by CalcVowelNumber the soul
// urge, by CalcConsonantNumber the personality.
TReducedSum NameTotal(std::string_view first, std::string_view middle, std::string_view last,
                      TNameNumber number);

// A karmic lesson of a name is a value 1 to 9 that none of its letters has. Throws
// EArgumentOutOfRangeException for any other value, as the spectrum does.
bool IsKarmicLesson(const TSpectrum& spectrum, int value);

}  // namespace Ostrel
