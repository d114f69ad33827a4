#include <string>
#include <vector>

#include "window/test_support.h"

// Texts as long as an edit holds, every letter and digit of them counted; how long the handlers
// take on these same texts is measured in bench/handlers_bench.cpp.

namespace {

// The most that a classic edit control holds.
constexpr int kLength = 32767;

std::string Repeat(const std::string& utf8, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += utf8;
  return text;
}

class LongNamesTest : public WindowTest {
 protected:
  // Word sums far beyond the usual: Я (6, a vowel) 196602 -> 24 -> 6; Ж (8, a consonant)
  // 262136 -> 20 -> 2; a (1, a vowel) 32765 -> 23 -> 5, between two blanks that trimming drops.
  TMainForm& StartWithLongNames() {
    TMainForm& f = Start();
    Type(f.edFirst, Repeat("Я", kLength).c_str());
    Type(f.edMiddle, Repeat("Ж", kLength).c_str());
    Type(f.edLast, (" " + Repeat("a", kLength - 2) + " ").c_str());
    Click(f.bnDoit);
    return f;
  }
};

TEST_F(LongNamesTest, CoreAndSpectrumCountEveryLetter) {
  TMainForm& f = StartWithLongNames();
  // Expression 6 + 2 + 5 = 13, a karmic number, reduced to 4; soul urge 6 + 0 + 5 = 11, kept.
  EXPECT_EQ(U(f.stExpress.Caption()), "4");
  EXPECT_TRUE(f.lExpressKarma.Visible());
  EXPECT_EQ(U(f.lExpressKarma.Caption()), "Кармическое Число 13");
  EXPECT_EQ(U(f.stSoul.Caption()), "11");
  EXPECT_EQ(U(f.stPerson.Caption()), "2");
  EXPECT_EQ(U(f.stRost.Caption()), "6");

  const std::vector<std::string> cells = {"32765", "-", "-", "-", "-", "32767", "-", "32767", "-"};
  // 98299 characters in the Russian weights over 27.
  const std::vector<std::string> standard = {"18204", "10922", "10922", "7281", "7281",
                                             "14563", "18204", "3641",  "7281"};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(U(f.lSp[k].Caption()), cells[k - 1]) << k;
    EXPECT_EQ(U(f.lEt[k].Caption()), standard[k - 1]) << k;
  }
  EXPECT_EQ(U(f.lNameLength.Caption()), "Общая длина имени: 98299");
  EXPECT_EQ(U(f.stRavno.Caption()), "1");
  EXPECT_EQ(U(f.lAlphabet.Caption()), "Алфавит: русский");
  EXPECT_EQ(U(f.lKarLes.Caption()), "Кармические Уроки: 2, 3, 4, 5, 7, 9");
  EXPECT_EQ(U(f.lMuchMore.Caption()), "Значительно больше Эталона: 1, 6, 8");
  EXPECT_EQ(U(f.lMuchLess.Caption()), "Значительно меньше Эталона: 2, 3, 4, 5, 7, 9");
  // Excesses 14561, 18204 and 29126: the largest alone is the hidden passion.
  EXPECT_EQ(U(f.lHidPas.Caption()), "Число Скрытой Страсти: 8");
  EXPECT_EQ(f.lSp[8].Font().Color, clPurple);
  EXPECT_EQ(f.lSp[1].Font().Color, clGreen);
}

TEST_F(LongNamesTest, PartnerComparisonOfFullLengthNames) {
  TMainForm& f = StartWithLongNames();
  // The partner, born 1.1.1970: А (1) 32767 -> 25 -> 7; б (2) 65534 -> 23 -> 5; Я 6. Expression
  // 18 -> 9, soul urge 13 -> 4, personality 5; lessons 3, 4, 5, 7, 8, 9; the hidden passion 2,
  // whose excess of 21845 over the standard of 98301 characters is the largest.
  f.pcPages.UserSelectPage(&f.tsSynastry);
  Type(f.edPartnerFirst, Repeat("А", kLength).c_str());
  Type(f.edPartnerMiddle, Repeat("б", kLength).c_str());
  Type(f.edPartnerLast, Repeat("Я", kLength).c_str());
  Click(f.bnPartner);

  const std::vector<std::string> messages = {
      "Жизненный Путь совпадает с Жизненным Путем партнера",
      "Жизненный Путь совпадает с Днем Рождения партнера",
      "Экспрессия совпадает с Душевным Побуждением партнера",
      "День Рождения совпадает с Жизненным Путем партнера",
      "День Рождения совпадает с Днем Рождения партнера",
      "Кармический Урок 2 совпадает со Скрытой Страстью партнера",
      "Личность совпадает со Скрытой Страстью 2 партнера",
      "Кармический Урок 3 совпадает с Кармическим Уроком партнера",
      "Кармический Урок 4 совпадает с Душевным Побуждением партнера",
      "Кармический Урок 4 совпадает с Кармическим Уроком партнера",
      "Экспрессия совпадает с Кармичаским Уроком 4 партнера",
      "Кармический Урок 5 совпадает с Личностью партнера",
      "Кармический Урок 5 совпадает с Кармическим Уроком партнера",
      "Кармический Урок 7 совпадает с Кармическим Уроком партнера",
      "Скрытая Страсть 8 совпадает с Кармическим Уроком партнера",
      "Кармический Урок 9 совпадает с Экспрессией партнера",
      "Кармический Урок 9 совпадает с Кармическим Уроком партнера",
  };
  std::vector<std::string> expected;
  for (const std::string& m : messages) expected.insert(expected.end(), {m, ""});
  std::vector<std::string> lines;
  for (const AnsiString& line : f.meResult.Lines().Items()) lines.push_back(U(line));
  EXPECT_EQ(lines, expected);
}

using LongInputTest = WindowTest;

TEST_F(LongInputTest, MiscSumsAFullLengthText) {
  TMainForm& f = Start();
  f.pcPages.UserSelectPage(&f.tsMisc);
  // 16382 pairs of Я (6) and the digit 5: the sum 180202 -> 13 -> 4; "!" and the outer blanks
  // count nowhere.
  Type(f.edMisc, (" " + Repeat("Я5", 16382) + "! ").c_str());
  ASSERT_EQ(f.edMisc.Text().size(), static_cast<std::size_t>(kLength));
  Click(f.bnMisc);

  EXPECT_EQ(U(f.lSumma.Caption()), "Сумма: 4");
  EXPECT_EQ(U(f.lKarma.Caption()), "Кармическое Число: 13");
  const std::vector<std::string> counts = {"0", "0", "0", "0", "16382", "16382", "0", "0", "0"};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(U(f.lMisc[k].Caption()), counts[k - 1]) << k;
}

// A character adds at most 9, so a sum past 32 bits takes 477 million of them. The field is given
// them once, as its own bytes: no UTF-8 literal, and no copy but the field's and the trimmed one.
TEST_F(LongInputTest, MiscSumsPastThirtyTwoBits) {
  TMainForm& f = Start();
  f.pcPages.UserSelectPage(&f.tsMisc);
  constexpr std::size_t kNines = 477'218'589;
  {
    // 4 + 9 * 477218589 = 4294967305, that is 2^32 + 9: digit sums 49, 13, 4, with the karmic
    // number 13. Cut to 32 bits the sum would be 9, with none.
    AnsiString text(kNines + 1, '9');
    text.front() = '4';
    f.SetFocusedControl(&f.edMisc);
    f.edMisc.UserChangedText(text);
  }
  Click(f.bnMisc);

  EXPECT_EQ(U(f.lSumma.Caption()), "Сумма: 4");
  EXPECT_EQ(U(f.lKarma.Caption()), "Кармическое Число: 13");
  const std::vector<std::string> counts = {"0", "0", "0", "1", "0", "0", "0", "0", "477218589"};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(U(f.lMisc[k].Caption()), counts[k - 1]) << k;
}

}  // namespace
