#include <string>
#include <vector>

#include "window/test_support.h"

namespace {

class MiscTest : public WindowTest {
 protected:
  TMainForm& Open() {
    TMainForm& f = Start();
    f.pcPages.UserSelectPage(&f.tsMisc);
    return f;
  }

  // Types the text and presses "Рассчитать".
  void Calculate(const std::string& text) {
    Type(Form().edMisc, text.c_str());
    Click(Form().bnMisc);
  }

  // The eleven result labels, in the order the handler writes them.
  std::vector<std::string> Results() {
    TMainForm& f = Form();
    std::vector<std::string> shown{U(f.lSumma.Caption()), U(f.lKarma.Caption())};
    for (int v = 1; v <= 9; ++v) shown.push_back(U(f.lMisc[v].Caption()));
    return shown;
  }
};

std::vector<std::string> Expected(const char* summa, const char* karma,
                                  const std::vector<int>& counts) {
  std::vector<std::string> shown{std::string("Сумма: ") + summa,
                                 std::string("Кармическое Число: ") + karma};
  for (int count : counts) shown.push_back(std::to_string(count));
  return shown;
}

struct Case {
  const char* text;  // UTF-8, as typed
  const char* summa;
  const char* karma;
  std::vector<int> counts;
};

const std::vector<int> kNone = {0, 0, 0, 0, 0, 0, 0, 0, 0};

const Case kCases[] = {
    {"+7 (495) 123-45-67", "8", "-", {1, 1, 1, 2, 2, 1, 2, 0, 1}},
    {"Анна", "5", "14", {2, 0, 0, 0, 0, 2, 0, 0, 0}},
    {"49", "4", "13", {0, 0, 0, 1, 0, 0, 0, 0, 1}},
    {"29", "11", "-", {0, 1, 0, 0, 0, 0, 0, 0, 1}},
    {"Hello, World", "7", "-", {0, 0, 3, 1, 2, 2, 0, 1, 1}},
    // Nothing that counts: punctuation, zeros, and the code page's letters outside Russian.
    {"!?.,()", "0", "-", kNone},
    {"0", "0", "-", kNone},
    {"ҐЄІЇЎ№", "0", "-", kNone},
    {"10я", "7", "-", {1, 0, 0, 0, 0, 1, 0, 0, 0}},
    {"1я", "7", "-", {1, 0, 0, 0, 0, 1, 0, 0, 0}},
    // Case does not matter; Ё stands seventh; the alphabets mix.
    {"АННА", "5", "14", {2, 0, 0, 0, 0, 2, 0, 0, 0}},
    {"Ёё", "5", "14", {0, 0, 0, 0, 0, 0, 2, 0, 0}},
    {"Zя1", "6", "-", {1, 0, 0, 0, 0, 1, 0, 1, 0}},
    // Blanks and tabs inside are skipped, those at the ends trimmed.
    {" 4\t9\x01 ", "4", "13", {0, 0, 0, 1, 0, 0, 0, 0, 1}},
};

TEST_F(MiscTest, SumKarmicNumberAndCounts) {
  Open();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Calculate(c.text);
    EXPECT_EQ(Results(), Expected(c.summa, c.karma, c.counts));
  }
}

// The counts do not stop at 255: a number may be of any length.
TEST_F(MiscTest, LongTextsCountPastTheByte) {
  Open();
  Calculate(std::string(256, 'a'));
  EXPECT_EQ(Results(), Expected("4", "13", {256, 0, 0, 0, 0, 0, 0, 0, 0}));
  Calculate(std::string(257, '1'));
  EXPECT_EQ(Results(), Expected("5", "14", {257, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(MiscTest, BlankTextLeavesThePageAsItWas) {
  Open();
  const std::vector<std::string> form_description = Expected("0", "0", kNone);
  for (const char* blank : {"", "   ", "\t\x1f "}) {
    Calculate(blank);
    EXPECT_EQ(Results(), form_description) << "'" << blank << "'";
  }
  Calculate("49");
  const std::vector<std::string> shown = Results();
  Calculate(" \t ");
  EXPECT_EQ(Results(), shown);
}

TEST_F(MiscTest, EnterInTheFieldCalculatesNothing) {
  TMainForm& f = Open();
  Type(f.edMisc, "49");
  Enter(f.edMisc);
  EXPECT_EQ(Results(), Expected("0", "0", kNone));
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
