/*
 * Tells today's date and checks and computes calendar dates. CurrentYear asks Date, so a clock put
 * in by SetClock, which the whole program shares, reaches it too. EncodeDate relies on
 * DaysInAMonth, and that on IsLeapYear.
 */
#include "platform/dates.h"

#include <chrono>
#include <ctime>

#include "platform/exceptions.h"

namespace {

// Built on the first call, so it is ready even if used while other globals are still being set up.
std::function<TDate()>& InstalledClock() {
  static std::function<TDate()> clock;
  return clock;
}

TDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return TDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

TDate Date() {
  return InstalledClock() ? InstalledClock()() : LocalToday();
}
int CurrentYear() {
  return Date().Year;
}
int MonthOf(const TDate& date) {
  return date.Month;
}
void SetClock(std::function<TDate()> clock) {
  InstalledClock() = std::move(clock);
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInAMonth(std::uint16_t year, std::uint16_t month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) {
    throw EArgumentOutOfRangeException("DaysInAMonth: month " + IntToStr(month) +
                                       " is not 1 to 12");
  }
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

TDate EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  // The month is checked before DaysInAMonth is called, which would throw a different exception
  // for a bad one.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInAMonth(year, month)) {
    throw EConvertError("Invalid argument to date encode");
  }
  return TDate{year, month, day};
}

int DayOfTheWeek(const TDate& date) {
  using namespace std::chrono;
  const sys_days days{year{date.Year} / month{static_cast<unsigned>(date.Month)} /
                      day{static_cast<unsigned>(date.Day)}};
  return static_cast<int>(weekday{days}.iso_encoding());
}
