/*
 * Checks the calendar functions against known weekdays, month lengths and the edges of the
 * accepted range, and shows that an installed clock drives Date and CurrentYear until it is taken
 * out.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"

namespace {

TEST(Dates, WeekdaysAndMonthLengths) {
  EXPECT_EQ(DayOfTheWeek(EncodeDate(1949, 1, 1)), 6);  // Saturday
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2026, 3, 1)), 7);  // Sunday
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2027, 2, 1)), 1);  // Monday
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 2, 1)), 4);  // Thursday
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2023, 2), 28);
  // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_EQ(DaysInAMonth(1900, 2), 28);
  EXPECT_EQ(DaysInAMonth(2000, 2), 29);
  EXPECT_EQ(DaysInAMonth(2026, 4), 30);
  EXPECT_EQ(DaysInAMonth(2026, 12), 31);
}

TEST(Dates, EncodeDateRefusesImpossibleDates) {
  EXPECT_EQ(EncodeDate(2024, 2, 29), (TDate{2024, 2, 29}));
  EXPECT_NO_THROW(EncodeDate(1, 1, 1));
  EXPECT_NO_THROW(EncodeDate(9999, 12, 31));
  struct Bad {
    int y, m, d;
  };
  // Each row breaks one rule and keeps the others, so no check can hide behind another.
  for (const Bad b : {Bad{2026, 0, 1}, Bad{2026, 13, 1}, Bad{0, 1, 1}, Bad{10000, 1, 1},
                      Bad{2023, 2, 29}, Bad{2026, 4, 31}, Bad{2026, 1, 0}}) {
    try {
      EncodeDate(b.y, b.m, b.d);
      ADD_FAILURE() << b.y << "-" << b.m << "-" << b.d;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "Invalid argument to date encode");
    }
  }
}

TEST(Dates, DaysInAMonthRefusesAMonthOutsideTheYear) {
  // 0 and 13 lie just outside the range; 65535 is the largest value the parameter can hold.
  for (const int month : {0, 13, 65535}) {
    try {
      DaysInAMonth(2026, static_cast<std::uint16_t>(month));
      ADD_FAILURE() << month;
    } catch (const EArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.Message(), "DaysInAMonth: month " + std::to_string(month) + " is not 1 to 12");
    }
  }
}

TEST(Dates, ClockCanBeSet) {
  SetClock([] { return TDate{2026, 3, 15}; });
  EXPECT_EQ(Date(), (TDate{2026, 3, 15}));
  EXPECT_EQ(CurrentYear(), 2026);
  EXPECT_EQ(MonthOf(Date()), 3);
  // Puts the local clock back, since the installed one would stay for later tests.
  SetClock({});
  EXPECT_GE(CurrentYear(), 2024);
}

}  // namespace
