#include "numerology/ostrel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/exceptions.h"
#include "platform/text.h"

namespace Ostrel {

// A failure shows the sum and what it reduces to.
static void PrintTo(const TReducedSum& reduced, std::ostream* out) {
  *out << reduced.sum << " -> " << reduced.number;
}

namespace {

struct ReduceCase {
  std::int64_t n;
  std::int32_t keep_master;
  std::int32_t to_digit;
  std::int32_t karmic;
};

// clang-format off
const ReduceCase kReduceCases[] = {
    {0, 0, 0, 0},      {9, 9, 9, 0},      {10, 1, 1, 0},     {11, 11, 2, 0},    {12, 3, 3, 0},
    {13, 4, 4, 13},    {14, 5, 5, 14},    {15, 6, 6, 0},     {16, 7, 7, 16},    {17, 8, 8, 0},
    {18, 9, 9, 0},     {19, 1, 1, 19},    {22, 22, 4, 0}, {29, 11, 2, 0},   {33, 33, 6, 0},
    {38, 11, 2, 0},    {44, 8, 8, 0},     {49, 4, 4, 13},    {59, 5, 5, 14},    {79, 7, 7, 16},
    {99, 9, 9, 0},     {199, 1, 1, 19},   {499, 22, 4, 0},   {1970, 8, 8, 0},   {1975, 22, 4, 0},
    {9996, 33, 6, 0},       // digits add up to 33
    {9999994, 4, 4, 13},  // digits add up to 58 -> 13 -> 4
    {2147483647, 1, 1, 0},  // 46 -> 10 -> 1
    // Sums and counts past 32 bits reduce by their own digits: the letter sum of a word of
    // 238609295 letters of value 9, a master number at the first digit sum, the top of 64 bits.
    {2147483655, 9, 9, 0},            // 45 -> 9
    {2147483648, 11, 2, 0},           // 47 -> 11
    {9223372036854775807, 7, 7, 16},  // 88 -> 16 -> 7
};
// clang-format on

TEST(Reduce, TableOfNumbers) {
  for (const auto& c : kReduceCases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(ReduceKeepMaster(c.n), c.keep_master);
    EXPECT_EQ(ReduceToDigit(c.n), c.to_digit);
    EXPECT_EQ(FindKarmicNumber(c.n), c.karmic);
  }
}

TEST(Reduce, NegativeNumbers) {
  EXPECT_EQ(ReduceKeepMaster(-5), -5);
  EXPECT_EQ(ReduceToDigit(-5), -5);
  EXPECT_EQ(ReduceKeepMaster(-2147483647 - 1), -2147483647 - 1);
  try {
    FindKarmicNumber(-5);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'-' is not a valid integer value");
  }
}

// The letters of both alphabets with their values and classes, written out from the table of
// the method: value, vowels, consonants.
struct LetterRow {
  int value;
  const char* latin_vowels;
  const char* latin_consonants;
  const char* russian_vowels;
  const char* russian_consonants;
};

const LetterRow kLetterRows[] = {
    {1, "A", "JS", "АИ", "СЪ"}, {2, "", "BKT", "Ы", "БЙТ"}, {3, "U", "CL", "У", "ВКЬ"},
    {4, "", "DMV", "Э", "ГЛФ"}, {5, "EW", "N", "Ю", "ДМХ"}, {6, "O", "FX", "ЕЯ", "НЦ"},
    {7, "Y", "GP", "ЁО", "Ч"},  {8, "", "HQZ", "", "ЖПШ"},  {9, "I", "R", "", "ЗРЩ"},
};

// Small letters of the code page: Latin +32; Russian +32, and ё is 184 for Ё (168).
char SmallOf(char capital) {
  const auto code = static_cast<unsigned char>(capital);
  return static_cast<char>(code == 168 ? 184 : code + 32);
}

TEST(Letters, EveryLetterOfBothAlphabets) {
  int letters = 0;
  auto check = [&](const std::string& ansi_letters, int value, bool vowel) {
    for (char capital : ansi_letters) {
      for (char c : {capital, SmallOf(capital)}) {
        SCOPED_TRACE(ToUtf8(std::string(1, c)));
        EXPECT_EQ(GetLetterValue(c), value);
        EXPECT_EQ(GetVowelValue(c), vowel ? value : 0);
        EXPECT_EQ(GetConsonantValue(c), vowel ? 0 : value);
        ++letters;
      }
    }
  };
  for (const auto& row : kLetterRows) {
    check(row.latin_vowels, row.value, true);
    check(row.latin_consonants, row.value, false);
    check(FromUtf8(row.russian_vowels), row.value, true);
    check(FromUtf8(row.russian_consonants), row.value, false);
  }
  EXPECT_EQ(letters, 118);

  // Every other byte is worth nothing and is neither vowel nor consonant.
  int non_letters = 0;
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                        code == 168 || code == 184 || code >= 192;
    if (letter) continue;
    EXPECT_EQ(GetLetterValue(c) + GetVowelValue(c) + GetConsonantValue(c), 0) << code;
    ++non_letters;
  }
  EXPECT_EQ(non_letters, 256 - 118);
  for (const char* other : {"Ґ", "ґ", "Є", "є", "І", "і", "Ї", "ї", "Ў", "ў", "\u00a0"}) {
    EXPECT_EQ(GetLetterValue(FromUtf8(other)[0]), 0) << other;
  }
}

struct NameCase {
  const char* text;  // UTF-8
  std::int32_t name, vowel, consonant;
};

const NameCase kNameCases[] = {
    {"", 0, 0, 0},
    {"   ", 0, 0, 0},
    {"123", 0, 0, 0},
    {"Иван", 11, 2, 9},
    {"Мария", 22, 8, 5},
    {"Анна", 5, 2, 3},
    {"Андрей", 11, 7, 22},
    {"Петров", 8, 4, 22},
    {"Ия", 7, 7, 0},
    {"Анна Ольга", 6, 1, 5},
    {"  Анна  Ольга ", 6, 1, 5},
    {"Анна-Ольга", 33, 1, 5},
    {"Анна\tОльга", 33, 1, 5},
    {"Анна\u00a0Ольга", 33, 1, 5},
    {"Мария Андрей", 33, 6, 9},
    {"Anna Mary", 6, 1, 5},
    {"Anna-Mary", 33, 1, 5},
    {"Jean-Paul", 8, 1, 7},
    {"ёлкин", 3, 8, 4},
};

TEST(NameNumbers, TableOfNames) {
  for (const auto& c : kNameCases) {
    SCOPED_TRACE(c.text);
    const AnsiString text = FromUtf8(c.text);
    EXPECT_EQ(CalcNameNumber(text), c.name);
    EXPECT_EQ(CalcVowelNumber(text), c.vowel);
    EXPECT_EQ(CalcConsonantNumber(text), c.consonant);
  }
}

// A word of 238609295 letters of value 9 would take a text of 228 MiB past 32 bits; letters
// worth a billion each take the same sums there in a few characters.
TEST(NameNumbers, WordSumsPastThirtyTwoBits) {
  constexpr auto kBillion = [](char c) -> std::int32_t { return c == 'x' ? 1'000'000'000 : 0; };
  constexpr auto kTop = [](char c) -> std::int32_t { return c == 'x' ? 2147483647 : 0; };
  struct Case {
    std::int32_t (*letter_value)(char);
    const char* text;
    std::int32_t number;
  };
  const Case cases[] = {
      {kBillion, "xxx", 3},         // 3000000000
      {kBillion, "xxxxxxxxxx", 1},  // 10000000000
      {kTop, "xx", 11},             // 4294967294 -> 56 -> 11, kept
      {kTop, "xx xxx", 5},          // 11 + (6442450941 -> 39 -> 12 -> 3) = 14 -> 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NameNumberBy(c.text, c.letter_value), c.number);
  }
}

TEST(NameNumbers, NoLetterFunctionIsRefused) {
  for (const char* text : {"", "Anna"}) {
    try {
      NameNumberBy(text, nullptr);
      ADD_FAILURE() << text;
    } catch (const EArgumentException& e) {
      EXPECT_EQ(e.Message(), "NameNumberBy: no letter function");
    }
  }
}

TSpectrum Spectrum(const AnsiString& text) {
  TSpectrum s;
  s[5] = 99;  // overwritten whatever it held
  CountSpectrum(text, s);
  return s;
}

TSpectrum Counts(std::array<std::uint64_t, 9> counts) {
  return TSpectrum{counts};
}

TEST(Spectrum, TableOfTexts) {
  EXPECT_EQ(Spectrum(""), Counts({0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Spectrum("123 ,  ."), Counts({0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Spectrum(FromUtf8("Анна")), Counts({2, 0, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(Spectrum(FromUtf8("Ёлкин")), Counts({1, 0, 1, 1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(Spectrum("Jean-Paul"), Counts({3, 0, 2, 0, 2, 0, 1, 0, 0}));
  // Counters do not wrap at 256.
  EXPECT_EQ(Spectrum(std::string(255, 'A') + "bbb"), Counts({255, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Spectrum(std::string(256, 'A') + "bbb"), Counts({256, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Spectrum(std::string(300, 'A')), Counts({300, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Spectrum, HasACounterForTheValuesOneToNineOnly) {
  TSpectrum s = Counts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  const TSpectrum& read = s;
  for (int value = 1; value <= 9; ++value) EXPECT_EQ(read[value], std::uint64_t(value));
  for (const int value : {0, 10, -1}) {
    try {
      ++s[value];
      ADD_FAILURE() << value;
    } catch (const EArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.Message(), "TSpectrum: no counter for the value " + std::to_string(value) +
                                 "; the values are 1 to 9");
    }
    EXPECT_THROW(read[value], EArgumentOutOfRangeException);
  }
  EXPECT_EQ(s, Counts({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

struct DateCase {
  std::int32_t day, month, year;
  std::int64_t sum;            // of the three parts, reduced
  std::int32_t life_path;      // the date as a birth date
  std::int32_t personal_year;  // the year for someone born on the day and month
};

const DateCase kDateCases[] = {
    {1, 1, 1970, 10, 1, 1},
    {13, 1, 1970, 13, 4, 4},
    {3, 1, 1971, 13, 4, 4},
    {1, 1, 0, 2, 2, 2},
    {15, 6, 2023, 19, 1, 1},
    {31, 12, 2050, 14, 5, 5},
    // Each part keeps its master number: the day 29 adds 11, not 2.
    {29, 1, 1970, 20, 2, 2},
    {22, 1, 1970, 31, 4, 4},
    {29, 11, 1939, 44, 8, 8},
    // A master number at the end is a life path, but no personal year.
    {2, 1, 1970, 11, 11, 2},
    {5, 9, 1970, 22, 22, 4},
    {1, 1, 2027, 13, 4, 4},  // 2027 adds 11
    // Parts passed reduced already give the same.
    {11, 11, 22, 44, 8, 8},
};

TEST(Dates, LifePathAndPersonalYear) {
  for (const DateCase& c : kDateCases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                 std::to_string(c.year));
    EXPECT_EQ(LifePath(c.day, c.month, c.year), (TReducedSum{c.sum, c.life_path}));
    EXPECT_EQ(PersonalYear(c.year, c.day, c.month), c.personal_year);
  }
}

struct FullNameCase {
  const char* first;  // UTF-8
  const char* middle;
  const char* last;
  std::int64_t sums[3];  // by CalcNameNumber, CalcVowelNumber, CalcConsonantNumber
  std::int32_t totals[3];
};

const FullNameCase kFullNameCases[] = {
    {"", "", "", {0, 0, 0}, {0, 0, 0}},
    {"Ян", "", "", {3, 6, 6}, {3, 6, 6}},
    {"  Ян ", " ", "123", {3, 6, 6}, {3, 6, 6}},
    {"Мария", "Сергеевна", "Иванова", {50, 10, 13}, {5, 1, 4}},
    {"Иван", "Петрович", "Сидоров", {51, 13, 29}, {6, 4, 11}},
    {"Ева", "Ивановна", "Петрова", {11, 13, 34}, {11, 4, 7}},
    // Each field is a name of its own: Анна-Ольга keeps 33, Анна Ольга gives 6.
    {"Анна-Ольга", "Анна Ольга", "", {39, 2, 10}, {3, 2, 1}},
};

TEST(NameNumbers, TotalOfThreeFields) {
  const TNameNumber numbers[] = {CalcNameNumber, CalcVowelNumber, CalcConsonantNumber};
  for (const FullNameCase& c : kFullNameCases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.middle + " " + c.last);
    const AnsiString first = FromUtf8(c.first);
    const AnsiString middle = FromUtf8(c.middle);
    const AnsiString last = FromUtf8(c.last);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(NameTotal(first, middle, last, numbers[i]), (TReducedSum{c.sums[i], c.totals[i]}));
    }
  }
}

TEST(Spectrum, KarmicLessonsAreTheMissingValues) {
  struct Case {
    std::string text;  // UTF-8
    const char* lessons;
  };
  const Case cases[] = {
      {"", "123456789"},
      {"123 ,  .", "123456789"},
      {"Анна", "2345789"},
      {"ЕваИвановнаПетрова", "45"},
      {"Jean-Paul", "24689"},
      {"abcdefghi", ""},
      // A count of 256 is no lesson: the counters do not wrap.
      {std::string(256, 'A'), "23456789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    TSpectrum spectrum;
    CountSpectrum(FromUtf8(c.text), spectrum);
    std::string lessons;
    for (int k = 1; k <= 9; ++k) {
      if (IsKarmicLesson(spectrum, k)) lessons += static_cast<char>('0' + k);
    }
    EXPECT_EQ(lessons, c.lessons);
  }
  EXPECT_THROW(IsKarmicLesson(TSpectrum{}, 0), EArgumentOutOfRangeException);
  EXPECT_THROW(IsKarmicLesson(TSpectrum{}, 10), EArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Ostrel
