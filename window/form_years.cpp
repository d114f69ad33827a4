#include "window/form_helpers.h"
#include "window/main_form.h"

void TMainForm::CreateYearsPage() {
  // The years are added by FormCreate; the form description gives the year list no items.
  Place(cbYear, tsYears, 48, 56, 73, 24);
  cbYear.SetTabOrder(0);
  cbYear.OnChange = [this] { cbYearChange(); };

  Place(cbMonth, tsYears, 48, 156, 113, 24);
  std::vector<AnsiString> months;
  for (const char* month : {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                            "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"}) {
    months.push_back(Ansi(month));
  }
  cbMonth.SetItems(std::move(months));
  cbMonth.SetItemIndex(8);  // stored as selected; FormCreate picks the current month
  cbMonth.SetTabOrder(1);
  cbMonth.OnChange = [this] { cbMonthChange(); };
}
