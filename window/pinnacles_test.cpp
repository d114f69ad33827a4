#include "window/test_support.h"

namespace {

using PinnaclesTest = WindowTest;

struct PinnacleCase {
  int day, month, year;
  int pinnacles[4];
  const char* pinnacle_starts[4];
  int periods[3];
  const char* period_starts[3];
  int challenges[4];
};

const PinnacleCase kCases[] = {
    // The start-up date; the third pinnacle keeps the master number 11.
    {1,
     1,
     1970,
     {2, 9, 11, 9},
     {"1.01.1970", "1.01.2006", "1.01.2015", "1.01.2024"},
     {1, 1, 8},
     {"1.01.1970", "1.01.1997", "1.01.2024"},
     {0, 7, 7, 7}},
    // Master numbers in the day, the month and the year.
    {29,
     11,
     1939,
     {22, 33, 1, 33},
     {"29.11.1939", "1.01.1968", "1.01.1977", "1.01.1986"},
     {11, 11, 22},
     {"29.11.1939", "1.01.1968", "1.01.1995"},
     {0, 2, 2, 2}},
    // Life path 11 counts as 2 for the start years.
    {1,
     2,
     1970,
     {3, 9, 3, 1},
     {"1.02.1970", "1.01.2005", "1.01.2014", "1.01.2023"},
     {2, 1, 8},
     {"1.02.1970", "1.01.1996", "1.01.2023"},
     {1, 7, 6, 6}},
    // Life path 22 counts as 4; the second period moves back (k = 5), the third forward (k = 6).
    {5,
     9,
     1970,
     {5, 4, 9, 8},
     {"5.09.1970", "1.01.2003", "1.01.2012", "1.01.2021"},
     {9, 5, 8},
     {"5.09.1970", "1.01.1994", "1.01.2030"},
     {4, 3, 1, 1}},
    // The year 0 reduces to 0 and is written unpadded.
    {1,
     1,
     0,
     {2, 1, 3, 1},
     {"1.01.0", "1.01.35", "1.01.44", "1.01.53"},
     {1, 1, 0},
     {"1.01.0", "1.01.26", "1.01.53"},
     {0, 1, 1, 1}},
    // Only the year 0 gives a challenge of 9.
    {9,
     9,
     0,
     {9, 9, 9, 9},
     {"9.09.0", "1.01.28", "1.01.37", "1.01.46"},
     {9, 9, 0},
     {"9.09.0", "1.01.28", "1.01.55"},
     {0, 9, 9, 9}},
    // Two-digit day and month stand as they are.
    {31,
     12,
     2020,
     {7, 8, 6, 7},
     {"31.12.2020", "1.01.2055", "1.01.2064", "1.01.2073"},
     {3, 4, 4},
     {"31.12.2020", "1.01.2046", "1.01.2073"},
     {1, 0, 1, 1}},
};

void ExpectPage(TMainForm& f, const PinnacleCase& c) {
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.lPin[i].Caption(), IntToStr(c.pinnacles[i - 1]));
    EXPECT_EQ(f.lPinStart[i].Caption(), c.pinnacle_starts[i - 1]);
    EXPECT_EQ(f.lIsp[i].Caption(), IntToStr(c.challenges[i - 1]));
  }
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.lPer[i].Caption(), IntToStr(c.periods[i - 1]));
    EXPECT_EQ(f.lPerStart[i].Caption(), c.period_starts[i - 1]);
  }
}

TEST_F(PinnaclesTest, EveryDateShowsItsPinnaclesPeriodsAndChallenges) {
  TMainForm& f = Start();
  for (const PinnacleCase& c : kCases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                 std::to_string(c.year));
    Type(f.seDay, std::to_string(c.day).c_str());
    Type(f.seMonth, std::to_string(c.month).c_str());
    Type(f.seYear, std::to_string(c.year).c_str());
    Click(f.bnDoit);
    ExpectPage(f, c);
  }
}

TEST_F(PinnaclesTest, StartUpReplacesEveryPlaceholder) {
  TMainForm& f = Start();
  ExpectPage(f, kCases[0]);
}

}  // namespace
