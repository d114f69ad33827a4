#include "numerology/ostrel.h"

#include "platform/exceptions.h"
#include "platform/text.h"

namespace Ostrel {
namespace {

constexpr bool IsMaster(std::int64_t n) {
  return n == 11 || n == 22 || n == 33;
}
constexpr bool IsKarmic(std::int64_t n) {
  return n == 13 || n == 14 || n == 16 || n == 19;
}

// The sum of the decimal digits of n >= 0: at most 171 for 64 bits.
std::int32_t DigitSum(std::int64_t n) {
  std::int32_t sum = 0;
  for (; n > 0; n /= 10) sum += static_cast<std::int32_t>(n % 10);
  return sum;
}

// The digit sum as the karmic test forms it: on the decimal text, each character read back as
// a number, so that the "-" of a negative number fails the conversion.
std::int32_t TextDigitSum(std::int64_t n) {
  std::int32_t sum = 0;
  for (char c : IntToStr(n)) sum += StrToInt(std::string_view(&c, 1));
  return sum;
}

enum class LetterClass : std::uint8_t { None, Vowel, Consonant };

struct Letter {
  std::uint8_t value = 0;
  LetterClass kind = LetterClass::None;
};

constexpr std::uint8_t PlaceValue(int place) {
  return static_cast<std::uint8_t>((place - 1) % 9 + 1);
}

// Capital letters of both alphabets in order, as (code, is vowel); small letters share their
// capital's value and class. Ё stands seventh in the Russian alphabet although its code lies apart.
constexpr std::array<Letter, 256> BuildLetters() {
  std::array<Letter, 256> table{};
  constexpr std::string_view kLatinVowels = "AEIOUWY";
  for (int place = 1; place <= 26; ++place) {
    const char capital = static_cast<char>('A' + place - 1);
    const bool vowel = kLatinVowels.find(capital) != std::string_view::npos;
    const Letter letter{PlaceValue(place), vowel ? LetterClass::Vowel : LetterClass::Consonant};
    table[static_cast<unsigned char>(capital)] = letter;
    table[static_cast<unsigned char>(capital) + 32] = letter;
  }
  // Russian capitals by place: codes 192..197 (А..Е), then Ё (168), then 198..223 (Ж..Я).
  // Vowels by place: А1 Е6 Ё7 И10 О16 У21 Ы29 Э31 Ю32 Я33.
  constexpr int kRussianVowelPlaces[] = {1, 6, 7, 10, 16, 21, 29, 31, 32, 33};
  for (int place = 1; place <= 33; ++place) {
    int capital = 0;
    int small = 0;
    if (place <= 6) {
      capital = 192 + place - 1;
      small = capital + 32;
    } else if (place == 7) {
      capital = 168;
      small = 184;
    } else {
      capital = 192 + place - 2;
      small = capital + 32;
    }
    bool vowel = false;
    for (int v : kRussianVowelPlaces) vowel = vowel || v == place;
    const Letter letter{PlaceValue(place), vowel ? LetterClass::Vowel : LetterClass::Consonant};
    table[capital] = letter;
    table[small] = letter;
  }
  return table;
}

constexpr std::array<Letter, 256> kLetters = BuildLetters();

const Letter& LetterOf(char c) {
  return kLetters[static_cast<unsigned char>(c)];
}

// A template, so that each name function has its letter rule inlined into the loop instead of
// called for every character.
template <typename LetterValue>
std::int32_t NameNumberOf(std::string_view text, LetterValue letter_value) {
  std::int64_t word_sum = 0;
  std::int64_t total = 0;
  for (char c : text) {
    if (c == ' ') {
      total += ReduceKeepMaster(word_sum);
      word_sum = 0;
    } else {
      word_sum += letter_value(c);
    }
  }
  total += ReduceKeepMaster(word_sum);
  return ReduceKeepMaster(total);
}

}  // namespace

std::int32_t ReduceKeepMaster(std::int64_t n) {
  while (n >= 10 && !IsMaster(n)) n = DigitSum(n);
  return static_cast<std::int32_t>(n);
}

std::int32_t ReduceToDigit(std::int64_t n) {
  while (n >= 10) n = DigitSum(n);
  return static_cast<std::int32_t>(n);
}

std::int32_t FindKarmicNumber(std::int64_t n) {
  if (IsKarmic(n)) return static_cast<std::int32_t>(n);
  do {
    n = TextDigitSum(n);
  } while (n >= 10 && !IsKarmic(n));
  return IsKarmic(n) ? static_cast<std::int32_t>(n) : 0;
}

std::int32_t GetLetterValue(char c) {
  return LetterOf(c).value;
}

std::int32_t GetVowelValue(char c) {
  const Letter& letter = LetterOf(c);
  return letter.kind == LetterClass::Vowel ? letter.value : 0;
}

std::int32_t GetConsonantValue(char c) {
  const Letter& letter = LetterOf(c);
  return letter.kind == LetterClass::Consonant ? letter.value : 0;
}

std::int32_t NameNumberBy(std::string_view text, std::int32_t (*letter_value)(char)) {
  if (!letter_value) throw EArgumentException("NameNumberBy: no letter function");
  return NameNumberOf(text, letter_value);
}

std::int32_t CalcNameNumber(std::string_view text) {
  return NameNumberOf(text, [](char c) { return GetLetterValue(c); });
}
std::int32_t CalcVowelNumber(std::string_view text) {
  return NameNumberOf(text, [](char c) { return GetVowelValue(c); });
}
std::int32_t CalcConsonantNumber(std::string_view text) {
  return NameNumberOf(text, [](char c) { return GetConsonantValue(c); });
}

void TSpectrum::NoCounterFor(int value) {
  throw EArgumentOutOfRangeException("TSpectrum: no counter for the value " + IntToStr(value) +
                                     "; the values are 1 to 9");
}

void CountSpectrum(std::string_view text, TSpectrum& spectrum) {
  TSpectrum counted;
  // A letter's value is 1 to 9, so the counter needs no check of its index on every letter.
  for (char c : text) {
    if (const std::int32_t value = GetLetterValue(c); value != 0) ++counted.counts[value - 1];
  }
  spectrum = counted;
}

TReducedSum LifePath(std::int32_t day, std::int32_t month, std::int32_t year) {
  const std::int64_t sum =
      std::int64_t{ReduceKeepMaster(day)} + ReduceKeepMaster(month) + ReduceKeepMaster(year);
  return {sum, ReduceKeepMaster(sum)};
}

std::int32_t PersonalYear(std::int32_t year, std::int32_t birth_day, std::int32_t birth_month) {
  return ReduceToDigit(LifePath(birth_day, birth_month, year).sum);
}

TReducedSum NameTotal(std::string_view first, std::string_view middle, std::string_view last,
                      TNameNumber number) {
  const std::int64_t sum = std::int64_t{number(first)} + number(middle) + number(last);
  return {sum, ReduceKeepMaster(sum)};
}

bool IsKarmicLesson(const TSpectrum& spectrum, int value) {
  return spectrum[value] == 0;
}

}  // namespace Ostrel
