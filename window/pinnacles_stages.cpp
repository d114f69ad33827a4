#include <cstdlib>

#include "window/form_helpers.h"
#include "window/main_form.h"

using Ostrel::ReduceKeepMaster;
using Ostrel::ReduceToDigit;

namespace {

// The second pinnacle begins at the age of 37 less the life path's digit, and the second and third
// last nine years each.
constexpr std::int32_t kSecondPinnacleAge = 37;
constexpr std::int32_t kPinnacleYears = 9;
// The second and third periods begin near these ages.
constexpr std::int32_t kSecondPeriodAge = 28;
constexpr std::int32_t kThirdPeriodAge = 56;

struct TBirthDate {
  std::int32_t day, month, year;
};

TBirthDate ReadBirthDate(const TSpinEdit& day, const TSpinEdit& month, const TSpinEdit& year) {
  return {day.Value(), month.Value(), year.Value()};
}

// The date as the book writes it: the month in two digits, the day and the year unpadded.
AnsiString BirthDateText(const TBirthDate& birth) {
  return IntToStr(birth.day) + (birth.month < 10 ? ".0" : ".") + IntToStr(birth.month) + "." +
         IntToStr(birth.year);
}

AnsiString NewYearText(std::int32_t year) {
  return "1.01." + IntToStr(year);
}

// The year nearest to t whose personal year is 1; the candidates either side lie nine years
// apart, so there is never a tie.
std::int32_t PeriodStartYear(std::int32_t t, std::int32_t bday, std::int32_t reduced_month) {
  const std::int32_t k = Ostrel::PersonalYear(t, bday, reduced_month);
  return k <= 5 ? t + 1 - k : t + 10 - k;
}

}  // namespace

void TMainForm::ShowPinnacles(const TCoreNumbers& core) {
  const TBirthDate birth = ReadBirthDate(seDay, seMonth, seYear);
  const std::int32_t month = ReduceKeepMaster(birth.month);
  const std::int32_t year = ReduceKeepMaster(birth.year);
  const std::int32_t first = ReduceKeepMaster(core.BDay + month);
  const std::int32_t second = ReduceKeepMaster(core.BDay + year);
  // The third adds the first two as they stand, master numbers included.
  const std::int32_t pinnacles[] = {first, second, ReduceKeepMaster(first + second),
                                    ReduceKeepMaster(year + month)};
  for (int i = 1; i <= 4; ++i) lPin[i].SetCaption(IntToStr(pinnacles[i - 1]));

  lPinStart[1].SetCaption(BirthDateText(birth));
  // A master life path counts here by its single digit.
  const std::int32_t second_start = birth.year + kSecondPinnacleAge - ReduceToDigit(core.Path);
  for (int i = 2; i <= 4; ++i) {
    lPinStart[i].SetCaption(NewYearText(second_start + kPinnacleYears * (i - 2)));
  }
}

std::int32_t TMainForm::ShowPeriods(const TCoreNumbers& core) {
  const TBirthDate birth = ReadBirthDate(seDay, seMonth, seYear);
  const std::int32_t reduced_month = ReduceKeepMaster(birth.month);
  lPer[1].SetCaption(IntToStr(reduced_month));
  lPer[2].SetCaption(IntToStr(core.BDay));
  lPer[3].SetCaption(IntToStr(ReduceKeepMaster(birth.year)));

  lPerStart[1].SetCaption(lPinStart[1].Caption());
  lPerStart[2].SetCaption(
      NewYearText(PeriodStartYear(birth.year + kSecondPeriodAge, core.BDay, reduced_month)));
  lPerStart[3].SetCaption(
      NewYearText(PeriodStartYear(birth.year + kThirdPeriodAge, core.BDay, reduced_month)));
  return reduced_month;
}

void TMainForm::ShowChallenges(const TCoreNumbers& core) {
  const TBirthDate birth = ReadBirthDate(seDay, seMonth, seYear);
  const std::int32_t bday = ReduceToDigit(core.BDay);
  const std::int32_t month = ReduceToDigit(birth.month);
  const std::int32_t year = ReduceToDigit(birth.year);
  const std::int32_t first = std::abs(bday - month);
  const std::int32_t second = std::abs(bday - year);
  const std::int32_t challenges[] = {first, second, std::abs(first - second),
                                     std::abs(year - month)};
  for (int i = 1; i <= 4; ++i) lIsp[i].SetCaption(IntToStr(challenges[i - 1]));
}
