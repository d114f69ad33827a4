/*
 * Checks what the form shows right after start-up, before any input: the window frame and its
 * pages, the author's letter, and the lists that depend on the current date.
 */
#include "window/test_support.h"

namespace {

using FrameTest = WindowTest;

TEST_F(FrameTest, WindowPagesAndStatusBar) {
  TMainForm& f = Start();
  EXPECT_EQ(U(f.Caption()), "Нумерологический Калькулятор Vesk 3.1");
  EXPECT_EQ(f.ClientWidth(), 681);
  EXPECT_EQ(f.ClientHeight(), 381);
  EXPECT_EQ(f.BorderStyle(), TFormBorderStyle::Single);
  EXPECT_FALSE(f.MaximizeButton());

  std::vector<std::string> captions;
  for (TTabSheet* page : f.pcPages.Pages()) captions.push_back(U(page->Caption()));
  EXPECT_EQ(captions, (std::vector<std::string>{"Ядро", "Синтез", "Спектр", "Партнерство",
                                                "Периоды", "Годы и Дни", "Разное", "О Программе"}));
  EXPECT_EQ(f.pcPages.ActivePage(), &f.tsNucleus);

  EXPECT_EQ(U(f.sbMessage.PanelText()),
            "Приложение к книге Т.Р. Ливарина \"Лирамон\", М., \"Стравел\", 2004 г. ");
  EXPECT_EQ(f.sbMessage.PanelAlignment(), TAlignment::Center);
}

TEST_F(FrameTest, AuthorLetterIsEighteenLinesInFiveBlocks) {
  TMainForm& f = Start();
  const TStrings& lines = f.meAuthor.Lines();
  // Stops the test here on a wrong count, because the fixed indexes up to 17 below rely on it.
  ASSERT_EQ(lines.Count(), 18);
  EXPECT_TRUE(f.meAuthor.ReadOnly());
  EXPECT_EQ(U(lines[0]), "Уважаемые пользователи!");
  EXPECT_EQ(U(lines[17]), "Тимолай Ливарин");
  for (int i = 0; i < 18; ++i) {
    const int number = i + 1;
    const bool empty = number == 2 || number == 8 || number == 11 || number == 17;
    EXPECT_EQ(lines[i].empty(), empty) << number;
    const bool ends_in_blank =
        (number >= 3 && number <= 6) || number == 9 || (number >= 12 && number <= 16);
    // The test for an empty line comes first because back() on an empty string is undefined.
    EXPECT_EQ(!lines[i].empty() && lines[i].back() == ' ', ends_in_blank) << number;
  }
  // Lines 6 and 13 hold a single word each.
  EXPECT_EQ(Trim(lines[5]).find(' '), AnsiString::npos);
  EXPECT_EQ(Trim(lines[12]).find(' '), AnsiString::npos);
}

TEST_F(FrameTest, YearAndMonthListsAtStartUp) {
  struct Case {
    TDate today;
    int year_index;
    int month_index;
  };
  // An index is the year less 1950, so 2026 gives 76; years just outside the list, 1949 and 2051,
  // select nothing. Months count from 0.
  for (const Case c : {Case{{2026, 3, 15}, 76, 2}, Case{{1949, 6, 1}, -1, 5},
                       Case{{2051, 12, 31}, -1, 11}, Case{{1950, 1, 1}, 0, 0}}) {
    SCOPED_TRACE(c.today.Year);
    // Gives each date a fresh fixture. GoogleTest calls SetUp before the body and TearDown after
    // it, so this order keeps the calls paired. The date must be set before Start, which picks the
    // list entries from it.
    TearDown();
    SetUp();
    today = c.today;
    TMainForm& f = Start();
    ASSERT_EQ(f.cbYear.Items().size(), 101u);
    EXPECT_EQ(f.cbYear.Items().front(), "1950");
    EXPECT_EQ(f.cbYear.Items().back(), "2050");
    EXPECT_EQ(f.cbYear.ItemIndex(), c.year_index);
    EXPECT_EQ(f.cbMonth.ItemIndex(), c.month_index);
  }
}

}  // namespace
