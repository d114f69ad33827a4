#include <algorithm>
#include <vector>

#include "window/test_support.h"

namespace {

using YearsTest = WindowTest;

// The calendar of one complete fill.
struct Cells {
  int ind_month;
  int first_cell;  // the cell of day 1: the column of its weekday in row 0
  int days;
  std::vector<int> purple;
};

void ExpectCaptions(const TMainForm& f, int ind_year, int ind_month) {
  EXPECT_EQ(U(f.liYear.Caption()), "Индивидуальный Год " + std::to_string(ind_year));
  EXPECT_EQ(U(f.liMonth.Caption()), "Индивидуальный Месяц " + std::to_string(ind_month));
  EXPECT_EQ(ModuleState.IndYear, ind_year);
  EXPECT_EQ(ModuleState.IndMonth, ind_month);
}

void ExpectCells(const TMainForm& f, const Cells& c) {
  for (int i = 1; i <= 37; ++i) {
    SCOPED_TRACE("cell " + std::to_string(i));
    const int day = i + 1 - c.first_cell;
    const bool shown = day >= 1 && day <= c.days;
    EXPECT_EQ(f.liDay[i].Visible(), shown);
    EXPECT_EQ(f.lDays[i].Visible(), shown);
    if (!shown) continue;
    EXPECT_EQ(f.lDays[i].Caption(), IntToStr(day));
    EXPECT_EQ(f.liDay[i].Caption(), IntToStr((c.ind_month + day - 1) % 9 + 1));
    const bool purple = std::find(c.purple.begin(), c.purple.end(), day) != c.purple.end();
    EXPECT_EQ(f.liDay[i].Font().Color, purple ? clPurple : clTeal);
    EXPECT_EQ(f.lDays[i].Font().Color, clBlack);
  }
}

struct MonthCase {
  TDate today;  // chooses the year and month at start-up
  int birth_year;
  int ind_year;
  Cells cells;
};

const MonthCase kMonths[] = {
    // Begins on a Sunday and reaches the last cell.
    {{2026, 3, 15}, 1970, 3, {6, 7, 31, {6, 15, 24}}},
    // Begins on a Monday: the fewest cells; R(2027) is 11.
    {{2027, 2, 1}, 1970, 4, {6, 1, 28, {6, 15, 24}}},
    // A leap February from a Thursday.
    {{2024, 2, 10}, 1970, 1, {3, 4, 29, {9, 18, 27}}},
    // Life path 11: the days 2 and 20 share the digit sum of 11 and 29 but are not purple.
    {{2025, 9, 1}, 1980, 2, {2, 1, 30, {11, 29}}},
    // A clock outside the year list leaves no year selected: the chosen month of 1949.
    {{1949, 1, 15}, 1970, 7, {8, 6, 31, {4, 13, 22, 31}}},
};

TEST_F(YearsTest, MainCalculationFillsTheChosenMonth) {
  for (const MonthCase& c : kMonths) {
    SCOPED_TRACE(std::to_string(c.today.Year) + "-" + std::to_string(c.today.Month));
    TearDown();
    SetUp();
    today = c.today;
    TMainForm& f = Start();
    Type(f.seYear, std::to_string(c.birth_year).c_str());
    Click(f.bnDoit);
    ExpectCaptions(f, c.ind_year, c.cells.ind_month);
    ExpectCells(f, c.cells);
    EXPECT_TRUE(Application.ShownErrors().empty());
  }
}

TEST_F(YearsTest, MonthKeepsTheStoredYearWhileTheYearRereadsTheBirthDate) {
  TMainForm& f = Start();  // 1.1.1970, March 2026
  Type(f.seDay, "2");      // life path 11 from now on, with no new calculation
  f.pcPages.UserSelectPage(&f.tsYears);

  // April 2026: the personal year and days still follow day 1; the purple days follow day 2.
  Pick(f.cbMonth, 3);
  ExpectCaptions(f, 3, 7);
  ExpectCells(f, {7, 3, 30, {6, 15, 24}});

  // April 2028: everything follows day 2.
  Pick(f.cbYear, 78);
  ExpectCaptions(f, 6, 1);
  ExpectCells(f, {1, 6, 30, {4, 13, 22}});
  EXPECT_TRUE(Application.ShownErrors().empty());
}

TEST_F(YearsTest, NoMonthSelectedStopsTheCalendarWithAnError) {
  TMainForm& f = Start();  // 1.1.1970, March 2026
  const Cells march_in_teal{6, 7, 31, {}};
  f.cbMonth.SetItemIndex(-1);

  f.pcPages.UserSelectPage(&f.tsYears);
  Pick(f.cbYear, 77);  // 2027: the personal month of month 0 is the personal year
  ExpectCaptions(f, 4, 4);
  ExpectCells(f, march_in_teal);
  ASSERT_EQ(Application.ShownErrors().size(), 1u);
  EXPECT_EQ(Application.ShownErrors()[0], "Invalid argument to date encode.");

  // The main calculation fails at its last step only: every other page is written.
  f.pcPages.UserSelectPage(&f.tsNucleus);
  Type(f.seDay, "2");
  Click(f.bnDoit);
  EXPECT_EQ(U(f.lIsp[1].Caption()), "1");
  ExpectCaptions(f, 5, 5);
  ExpectCells(f, march_in_teal);
  ASSERT_EQ(Application.ShownErrors().size(), 2u);
  EXPECT_EQ(Application.ShownErrors()[1], "Invalid argument to date encode.");
}

}  // namespace
