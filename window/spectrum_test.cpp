/*
 * Checks the spectrum page at two levels: the window tests type names, click the button and read
 * back captions, colours and marks, while the plain tests call CalcEtalon, IsRusLetter and
 * FindHiddenPassion without a window. Small helpers flatten the nine cells of a grid, their
 * colours or the digit marks into one string, so that a single comparison covers a row and a
 * failure prints all of it. The marks live in ModuleState, outside the window, so they are read
 * after the calculation that they belong to.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "window/test_support.h"

namespace {

using SpectrumTest = WindowTest;

// Nine values written "a b c ...", as the tables below give them.
std::string Row(const TNumbered<TLabel>& cells) {
  // Positions 1 to 9 are read, as the labels are numbered from 1. The space goes before each value
  // but the first, so no trailing blank can upset a comparison.
  std::string row;
  for (int k = 1; k <= 9; ++k) row += (k > 1 ? " " : "") + U(cells[k].Caption());
  return row;
}

// The same layout for plain numbers. A zero prints as "0" here, while a spectrum label shows "-"
// for it, so expected rows for the two are not interchangeable.
std::string Row(const TStandard& values) {
  std::string row;
  for (int k = 1; k <= 9; ++k) row += (k > 1 ? " " : "") + std::to_string(values[k]);
  return row;
}

// One letter a cell: R red, K black, G green, N navy, P purple.
std::string Colours(const TNumbered<TLabel>& cells) {
  const std::pair<TColor, char> letters[] = {
      {clRed, 'R'}, {clBlack, 'K'}, {clGreen, 'G'}, {clNavy, 'N'}, {clPurple, 'P'}};
  std::string colours;
  for (int k = 1; k <= 9; ++k) {
    // A colour outside the table stays '?', which no expected string contains, so it fails the
    // comparison instead of passing unnoticed.
    char letter = '?';
    for (const auto& [colour, l] : letters) {
      if (cells[k].Font().Color == colour) letter = l;
    }
    colours += letter;
  }
  return colours;
}

// One character a value, which holds for marks of 0 to 9. In the expected strings 0 is an unmarked
// value, 1 a karmic lesson and 3 a hidden passion: "300113000" has passions at 1 and 6 and lessons
// at 4 and 5.
std::string Marks() {
  std::string marks;
  for (int k = 1; k <= 9; ++k) marks += static_cast<char>('0' + ModuleState.DigitMarks[k]);
  return marks;
}

// A name and what the page must show for it after a click. Cells, standard, colours and marks run
// from value 1 to value 9; balance is the length reduced with master numbers kept, so a length of
// 19 gives 1.
struct Person {
  const char* first;
  const char* middle;
  const char* last;
  const char* cells;
  int length;
  int balance;
  const char* alphabet;
  const char* standard;
  const char* lessons;  // the lists as they follow their headings
  const char* more;
  const char* less;
  const char* passion;
  const char* colours;
  const char* marks;
};

// Анна Ивановна Петрова shows how the columns hang together. Her 19 letters give value 1 a
// standard of 19 * 5 / 27 = 3.52, so 4; her count of 6 is two above it and goes into the "more"
// list. Value 3 has 3 against 2, a difference of one, and is in neither list. Value 7 has 2
// against 4 and goes into "less". The largest excess is 2, reached by 1 and 6, which makes both
// the hidden passion.
const Person kPeople[] = {
    {"", "", "", "- - - - - - - - -", 0, 0, "-", "0 0 0 0 0 0 0 0 0", "1, 2, 3, 4, 5, 6, 7, 8, 9",
     "нет", "нет", "нет", "RRRRRRRRR", "111111111"},
    {"Анна", "Ивановна", "Петрова", "6 1 3 - - 5 2 1 1", 19, 1, "русский", "4 2 2 1 1 3 4 1 1",
     "4, 5", "1, 6", "7", "1, 6", "PKKRRPNKK", "300113000"},
    // Every colour at once; 5 and 9 are far below yet stay red.
    {"Наталья", "Ивановна", "Новикова", "7 1 6 1 - 5 3 - -", 23, 5, "русский", "4 3 3 2 2 3 4 1 2",
     "5, 8, 9", "1, 3, 6", "2, 5, 9", "1, 3", "PNPKRGKRR", "303010011"},
    // Four values tie at an excess of 1, none of them far above the standard.
    {"Anna", "Petrovna", "Orlova", "4 1 1 2 4 3 1 - 2", 18, 9, "английский", "3 2 2 1 3 2 1 1 3",
     "8", "нет", "нет", "1, 4, 5, 6", "PKKPPPKRK", "300333010"},
    {"Мария", "", "", "2 - - - 1 1 - - 1", 5, 5, "русский", "1 1 1 0 0 1 1 0 0", "2, 3, 4, 7, 8",
     "нет", "нет", "1, 5, 9", "PRRRPKRRP", "311130113"},
    // No first name: the Latin standard serves, but no alphabet is named.
    {"", "Иванович", "Петров", "3 1 3 - - 2 3 1 1", 14, 5, "-", "2 2 2 1 2 2 1 1 2", "4, 5", "7",
     "5", "7", "KKKRRKPKK", "000110300"},
};

TEST_F(SpectrumTest, NamedPeopleShowEveryResult) {
  TMainForm& f = Start();
  // One window for all, so that nothing of the previous person may survive into the next.
  for (const Person& p : kPeople) {
    SCOPED_TRACE(std::string(p.first) + " " + p.middle + " " + p.last);
    Type(f.edFirst, p.first);
    Type(f.edMiddle, p.middle);
    Type(f.edLast, p.last);
    Click(f.bnDoit);

    EXPECT_EQ(Row(f.lSp), p.cells);
    EXPECT_EQ(U(f.lNameLength.Caption()), "Общая длина имени: " + std::to_string(p.length));
    EXPECT_EQ(U(f.stRavno.Caption()), std::to_string(p.balance));
    EXPECT_EQ(U(f.lAlphabet.Caption()), std::string("Алфавит: ") + p.alphabet);
    EXPECT_EQ(Row(f.lEt), p.standard);
    EXPECT_EQ(U(f.lKarLes.Caption()), std::string("Кармические Уроки: ") + p.lessons);
    EXPECT_EQ(U(f.lMuchMore.Caption()), std::string("Значительно больше Эталона: ") + p.more);
    EXPECT_EQ(U(f.lMuchLess.Caption()), std::string("Значительно меньше Эталона: ") + p.less);
    EXPECT_EQ(U(f.lHidPas.Caption()), std::string("Число Скрытой Страсти: ") + p.passion);
    // The colour is what the last stage to touch a cell left there: value 1 of Анна turns black,
    // then green, then purple.
    EXPECT_EQ(Colours(f.lSp), p.colours);
    // The stages set marks but do not clear old ones themselves, so this also needs the previous
    // marks gone before each run: value 6 is a passion (3) for Orlova and must be 0 for Мария, who
    // follows her.
    EXPECT_EQ(Marks(), p.marks);
  }
}

// There is no click here: starting the window must by itself run a calculation on the blank names,
// with the same result as the first row of kPeople.
TEST_F(SpectrumTest, StartUpRunReplacesThePlaceholders) {
  TMainForm& f = Start();
  EXPECT_EQ(Row(f.lSp), "- - - - - - - - -");
  EXPECT_EQ(U(f.lAlphabet.Caption()), "Алфавит: -");
  EXPECT_EQ(U(f.lHidPas.Caption()), "Число Скрытой Страсти: нет");
  EXPECT_EQ(Marks(), "111111111");
}

// The length trims the outer blanks of each field but keeps inner ones: "  Анна Мария\t" counts 10
// and " Ли" counts 2, together 12, which reduces to 3. Lengths of 11, 22 and 33 stay as they are;
// 29 stops at 11, while 39 passes through 12 to 3.
TEST_F(SpectrumTest, NameLengthCountsCharactersAndBalanceKeepsMasterNumbers) {
  struct Case {
    std::string first, middle, last;
    int length;
    int balance;
  };
  const Case cases[] = {
      {"Анна-Мария", "", "", 10, 1},          {"  Анна Мария\t", " Ли", "", 12, 3},
      {std::string(11, 'a'), "", "", 11, 11}, {std::string(20, 'a'), "", "9.", 22, 22},
      {std::string(29, 'a'), "", "", 29, 11}, {std::string(33, 'a'), "", "", 33, 33},
      {std::string(39, 'a'), "", "", 39, 3},
  };
  TMainForm& f = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Type(f.edFirst, c.first.c_str());
    Type(f.edMiddle, c.middle.c_str());
    Type(f.edLast, c.last.c_str());
    Click(f.bnDoit);
    EXPECT_EQ(U(f.lNameLength.Caption()), "Общая длина имени: " + std::to_string(c.length));
    EXPECT_EQ(U(f.stRavno.Caption()), std::to_string(c.balance));
  }
  // The hyphen counts towards the length but not into the spectrum.
  Type(f.edFirst, "Анна-Мария");
  Type(f.edMiddle, "");
  Type(f.edLast, "");
  Click(f.bnDoit);
  // Nine letters are counted here against a length of 10.
  EXPECT_EQ(Row(f.lSp), "4 - - - 1 3 - - 1");
}

// A count held in one byte would turn 256 into 0 and show value 1 as a red "-" with a karmic
// lesson. The other eight values are missing and at least two below their standard, yet they must
// stay red, not navy.
TEST_F(SpectrumTest, CountsDoNotWrapAtTwoHundredFiftySix) {
  TMainForm& f = Start();
  Type(f.edFirst, std::string(256, 'a').c_str());
  Click(f.bnDoit);
  EXPECT_EQ(Row(f.lSp), "256 - - - - - - - -");
  EXPECT_EQ(Row(f.lEt), "37 27 27 18 46 27 18 18 37");
  EXPECT_EQ(U(f.lKarLes.Caption()), "Кармические Уроки: 2, 3, 4, 5, 6, 7, 8, 9");
  EXPECT_EQ(U(f.lMuchMore.Caption()), "Значительно больше Эталона: 1");
  EXPECT_EQ(U(f.lHidPas.Caption()), "Число Скрытой Страсти: 1");
  EXPECT_EQ(Colours(f.lSp), "PRRRRRRRR");
  EXPECT_EQ(Marks(), "311111111");
}

// Exact halves go to the even neighbour: at length 42 the weight 3 gives 126 / 28 = 4.5, so 4, and
// the weight 5 gives 210 / 28 = 7.5, so 8. Such ties arise only with the Latin weights, as the
// Russian divisor 27 is odd and can leave no exact half. The long lengths reach 256 and more,
// where a narrower type would wrap.
TEST(CalcEtalon, StandardsOfTheRussianAndLatinWeights) {
  struct Case {
    const char* first;  // only its first character matters
    std::int64_t length;
    const char* standard;
  };
  const Case cases[] = {
      {"Анна", 0, "0 0 0 0 0 0 0 0 0"},
      {"Anna", 0, "0 0 0 0 0 0 0 0 0"},
      {"Анна", 5, "1 1 1 0 0 1 1 0 0"},
      {"Анна", 19, "4 2 2 1 1 3 4 1 1"},
      {"Анна", 27, "5 3 3 2 2 4 5 1 2"},
      {"Anna", 7, "1 1 1 0 1 1 0 0 1"},   // 0.5 goes to 0
      {"Anna", 14, "2 2 2 1 2 2 1 1 2"},  // 1.5 to 2, 2.5 to 2
      {"Anna", 21, "3 2 2 2 4 2 2 2 3"},  // 1.5 to 2
      {"Anna", 28, "4 3 3 2 5 3 2 2 4"},
      {"Anna", 35, "5 4 4 2 6 4 2 2 5"},  // 2.5 to 2
      {"Anna", 42, "6 4 4 3 8 4 3 3 6"},  // 4.5 to 4, 7.5 to 8
      {"Anna", 49, "7 5 5 4 9 5 4 4 7"},  // 3.5 to 4
      // Beyond one byte the standard is still the true one.
      {"Анна", 1380, "256 153 153 102 102 204 256 51 102"},
      {"Anna", 1431, "204 153 153 102 256 153 102 102 204"},
      // And beyond 32 bits: 27 times 2^32 characters.
      {"Анна", 115964116992,
       "21474836480 12884901888 12884901888 8589934592 8589934592 17179869184 21474836480 "
       "4294967296 8589934592"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The name is converted first because the alphabet rule looks at a single char, while a
    // Cyrillic letter takes two bytes in UTF-8.
    EXPECT_EQ(Row(CalcEtalon(c.length, FromUtf8(c.first)).standard), c.standard);
  }
}

TEST(CalcEtalon, FirstCharacterOfTheTrimmedFirstNameAloneDecidesTheAlphabet) {
  struct Case {
    const char* first;
    TAlphabet alphabet;
    bool empty;
  };
  const Case cases[] = {
      {"Анна", TAlphabet::Russian, false},    {"  \tЯна", TAlphabet::Russian, false},
      {"Ёлка", TAlphabet::Russian, false},    {"ёлка", TAlphabet::Russian, false},
      {"Ann Мария", TAlphabet::Latin, false}, {"1Анна", TAlphabet::Latin, false},
      {"-Анна", TAlphabet::Latin, false},     {"Іван", TAlphabet::Latin, false},
      {"", TAlphabet::Latin, true},           {" \t ", TAlphabet::Latin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // A length of 28 gives back each alphabet's own weights: exactly for Latin, whose divisor is
    // 28, and by rounding for Russian, where 28 * 5 / 27 = 5.19 becomes 5. The row therefore
    // proves which weights were used, independently of the alphabet field.
    const TEtalon etalon = CalcEtalon(28, FromUtf8(c.first));
    EXPECT_EQ(etalon.alphabet, c.alphabet);
    EXPECT_EQ(etalon.first_name_empty, c.empty);
    EXPECT_EQ(Row(etalon.standard),
              c.alphabet == TAlphabet::Russian ? "5 3 3 2 2 4 5 1 2" : "4 3 3 2 5 3 2 2 4");
  }
}

TEST(IsRusLetter, TheSixtySixLettersOfTheCodePage) {
  int members = 0;
  // All 256 codes are tried, so codes above 127, which are negative where char is signed, are
  // covered too. The total is 64 codes from 192 up plus the two for Ё and ё.
  for (int code = 0; code < 256; ++code) members += IsRusLetter(static_cast<char>(code));
  EXPECT_EQ(members, 66);
  for (const char* letter : {"Ё", "ё", "А", "я"}) EXPECT_TRUE(IsRusLetter(FromUtf8(letter)[0]));
  for (const char* other : {"Ґ", "Є", "І", "ї", "Ў", "A"}) {
    EXPECT_FALSE(IsRusLetter(FromUtf8(other)[0])) << other;
  }
}

// Covers ties, a single winner, and the two ways to have no passion: an empty name, and counts
// that nowhere exceed the standard. In the latter a plain unsigned subtraction such as 0 - 4 would
// wrap to a huge excess; 0 is expected.
TEST(FindHiddenPassion, AllValuesTiedAtTheLargestExcess) {
  struct Case {
    std::array<std::uint64_t, 9> counts, standard;
    std::uint64_t max;
    std::vector<int> values;
    const char* excess;
  };
  const Case cases[] = {
      {{5, 1, 3, 0, 1, 2, 4, 1, 2}, {4, 2, 2, 1, 1, 3, 4, 1, 1}, 1, {1, 3, 9}, "1 0 1 0 0 0 0 0 1"},
      {{3, 1, 2, 0, 1, 1, 4, 1, 2}, {2, 2, 2, 1, 3, 2, 1, 1, 2}, 3, {7}, "1 0 0 0 0 0 3 0 0"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {}, "0 0 0 0 0 0 0 0 0"},
      {{1, 2, 3, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {}, "0 0 0 0 0 0 0 0 0"},
      {{300, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 300, {1}, "300 0 0 0 0 0 0 0 0"},
      {{0, 5000000000, 0, 0, 0, 0, 0, 0, 0},
       {0, 1, 0, 0, 0, 0, 0, 0, 0},
       4999999999,
       {2},
       "0 4999999999 0 0 0 0 0 0 0"},
  };
  for (const Case& c : cases) {
    // The arrays start at value 1, so their first element is read back as index 1 of the spectrum.
    const THiddenPassion passion = FindHiddenPassion({c.counts}, {c.standard});
    EXPECT_EQ(passion.max, c.max);
    EXPECT_EQ(passion.values, c.values);
    EXPECT_EQ(Row(passion.excess), c.excess);
  }
}

TEST_F(SpectrumTest, FixedControlsOfThePage) {
  TMainForm& f = Start();
  struct Title {
    const TLabel& label;
    const char* caption;
    int left, top;
    TColor colour;
  };
  const Title titles[] = {
      {f.lSpectre, "Спектр имени", 49, 20, clWindowText},
      {f.lEtalonTitle, "Эталон", 216, 20, clWindowText},
      {f.lKarLes, "Кармические Уроки:", 113, 207, clRed},
      {f.lHidPas, "Число Скрытой Страсти:", 113, 230, clPurple},
      {f.lMuchMore, "Значительно больше Эталона:", 113, 253, clGreen},
      {f.lMuchLess, "Значительно меньше Эталона:", 113, 276, clNavy},
  };
  for (const Title& t : titles) {
    SCOPED_TRACE(t.caption);
    // Only the start of the caption is compared, because the four list labels already carry their
    // values or " нет" after the heading.
    EXPECT_EQ(U(t.label.Caption()).rfind(t.caption, 0), 0u);
    EXPECT_EQ(t.label.Left(), t.left);
    EXPECT_EQ(t.label.Top(), t.top);
    EXPECT_EQ(t.label.Font(), MakeFont("Arial", 15, true, t.colour));
    EXPECT_EQ(t.label.Parent(), &f.tsSpectrum);
  }
  EXPECT_EQ(f.imSpectrum.Picture(), ":/assets/spectrum_grid.svg");
  EXPECT_EQ(f.imEtalon.Picture(), ":/assets/etalon_grid.svg");
  for (const TImage* grid : {&f.imSpectrum, &f.imEtalon}) {
    EXPECT_EQ(grid->Width(), 135);
    EXPECT_EQ(grid->Height(), 135);
    EXPECT_EQ(grid->Top(), 44);
  }
  // Cells in the grid order: 1 2 3 on top, 7 8 9 at the bottom.
  EXPECT_EQ(f.lSp[1].Left(), 65);
  EXPECT_EQ(f.lSp[6].Left(), 154);
  EXPECT_EQ(f.lSp[6].Top(), 98);
  EXPECT_EQ(f.lSp[7].Top(), 141);
  EXPECT_EQ(f.lEt[3].Left(), 322);
  EXPECT_EQ(f.lEt[8].Left(), 278);
  EXPECT_EQ(f.lEt[8].Top(), 142);
  EXPECT_EQ(f.lEt[5].Font(), ArialBold(23));  // window text, never recoloured
  EXPECT_EQ(f.stRavno.Left(), 568);
  EXPECT_EQ(f.stRost.Top(), 194);
  EXPECT_EQ(U(f.lRavno.Caption()), "Число Равновесия");
  EXPECT_EQ(U(f.lRost.Caption()), "Число Роста");
}

}  // namespace
