#pragma once
// Date routines of the run-time library, with a clock that a test can set.

#include <cstdint>
#include <functional>

struct TDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const TDate&) const = default;
};

// Today's date by the local clock, or by the clock installed with SetClock.
TDate Date();
int CurrentYear();
int MonthOf(const TDate& date);

// Replaces the local clock; an empty function restores it.
void SetClock(std::function<TDate()> clock);

bool IsLeapYear(int year);
// Days of a month in the Gregorian calendar. Throws EArgumentOutOfRangeException for a month
// outside 1 to 12.
int DaysInAMonth(std::uint16_t year, std::uint16_t month);
// Throws EConvertError "Invalid argument to date encode" unless the year is 1 to 9999, the month
// 1 to 12 and the day within that month.
TDate EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// 1 = Monday .. 7 = Sunday.
int DayOfTheWeek(const TDate& date);
