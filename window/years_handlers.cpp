#include "platform/dates.h"
#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

using Ostrel::ReduceKeepMaster;
using Ostrel::ReduceToDigit;

namespace {

// The fixed texts of the handlers, converted once: they run on every change of the lists.
struct TYearsTexts {
  AnsiString ind_year = Ansi("Индивидуальный Год ");
  AnsiString ind_month = Ansi("Индивидуальный Месяц ");
};

const TYearsTexts& Texts() {
  static const TYearsTexts texts;
  return texts;
}

// With no year selected the index -1 makes this 1949, and the page shows that year.
std::int32_t ChosenYear(const TComboBox& years) {
  return kFirstListYear + years.ItemIndex();
}
// With no month selected this is 0, which no date accepts.
std::int32_t ChosenMonth(const TComboBox& months) {
  return months.ItemIndex() + 1;
}

void ShowIndYear(TLabel& label) {
  label.SetCaption(Texts().ind_year + IntToStr(ModuleState.IndYear));
}

void ShowIndMonth(TLabel& label) {
  label.SetCaption(Texts().ind_month + IntToStr(ModuleState.IndMonth));
}

// The personal month follows the personal year last written, not the birth date.
void SetIndMonth(const TComboBox& months) {
  ModuleState.IndMonth = ReduceToDigit(ChosenMonth(months) + ModuleState.IndYear);
}

// The personal year and month shown from IndYear as its writer has just set it.
void ShowYearAndMonth(TLabel& year_label, const TComboBox& months, TLabel& month_label) {
  ShowIndYear(year_label);
  SetIndMonth(months);
  ShowIndMonth(month_label);
}

}  // namespace

// The birthday number and the reduced month are the birth day and month reduced, which reduce to
// themselves.
void TMainForm::ShowPersonalYear(std::int32_t bday, std::int32_t reduced_month) {
  ModuleState.IndYear = Ostrel::PersonalYear(ChosenYear(cbYear), bday, reduced_month);
  ShowYearAndMonth(liYear, cbMonth, liMonth);
}

void TMainForm::cbYearChange() {
  const std::int32_t year = ChosenYear(cbYear);
  // The birth date as it stands now, even when no main calculation has followed its edit.
  ModuleState.IndYear = Ostrel::PersonalYear(year, seDay.Value(), seMonth.Value());
  ShowYearAndMonth(liYear, cbMonth, liMonth);
  FillDayGrid();
}

void TMainForm::cbMonthChange() {
  SetIndMonth(cbMonth);
  ShowIndMonth(liMonth);
  FillDayGrid();
}

void TMainForm::FillDayGrid() {
  for (int i = 1; i <= liDay.Count(); ++i) liDay[i].SetFontColor(clTeal);

  const std::int32_t month = ChosenMonth(cbMonth);
  const std::int32_t year = ChosenYear(cbYear);
  // Month 0 throws here, leaving the last complete fill on view, now all in teal.
  const TDate first =
      EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), 1);
  const std::int32_t weekday = DayOfTheWeek(first);
  const std::int32_t days =
      DaysInAMonth(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month));
  // The life path from the spin edits as they stand, not the one of the last calculation.
  const std::int32_t path = Ostrel::LifePath(seDay.Value(), seMonth.Value(), seYear.Value()).number;
  // Reduced once for every day of the month; a reduced part reduces to itself.
  const std::int32_t reduced_month = ReduceKeepMaster(month);
  const std::int32_t reduced_year = ReduceKeepMaster(year);

  for (int i = 1; i <= liDay.Count(); ++i) {
    const std::int32_t day = i + 1 - weekday;
    // Cells 7 to 28 hold a day in every month, so their visibility never changes.
    if (i <= 6 || i >= 29) {
      const bool shown = i <= 6 ? day >= 1 : day <= days;
      liDay[i].SetVisible(shown);
      lDays[i].SetVisible(shown);
      if (!shown) continue;
    }
    lDays[i].SetCaption(IntToStr(day));
    liDay[i].SetCaption(IntToStr(ReduceToDigit(ModuleState.IndMonth + day)));
    // A spiritual birthday: the day's own date, taken as a birth date, has the life path.
    if (Ostrel::LifePath(day, reduced_month, reduced_year).number == path) {
      liDay[i].SetFontColor(clPurple);
    }
  }
}
