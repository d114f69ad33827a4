/*
 * Lays out the page that shows a month as a calendar: the year and month lists with their result
 * lines on the left, the day cells on the right. A cell is a pair of labels, one from liDay and
 * one from lDays, under the same index. Only starting texts are set here; a change in either list
 * goes to cbYearChange or cbMonthChange.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

TFont TitleFont(TColor color) {
  return MakeFont("Arial", 15, true, color, TFontCharset::Russian);
}
TFont LegendFont() {
  return MakeFont("MS Sans Serif", 13, true, clPurple);
}

// No size is passed on, so Place keeps the label's own. The caption must already be in the code
// page; a plain "0" needs no Ansi, as ASCII is the same in both encodings.
void PlaceText(TLabel& label, TControl& page, int left, int top, const TFont& font,
               const AnsiString& caption) {
  Place(label, page, left, top);
  label.SetFont(font);
  label.SetCaption(caption);
}

// The calendar's columns, Monday to Sunday, and its rows; the last row's two cells stand one
// pixel further right.
constexpr int kPersonalDayLeft[] = {345, 386, 427, 468, 508, 549, 590};
constexpr int kDayLeft[] = {361, 402, 443, 483, 524, 565, 606};
constexpr int kPersonalDayTop[] = {53, 93, 133, 172, 212, 253};
constexpr int kDayTop[] = {72, 112, 151, 190, 230, 271};
constexpr int kLastRow = 5;

}  // namespace

void TMainForm::CreateYearsPage() {
  TControl& page = tsYears;

  PlaceText(lCurYear, page, 35, 33, TitleFont(clWindowText), Ansi("Год:"));
  // The years are added by FormCreate; the form description gives the year list no items.
  Place(cbYear, tsYears, 48, 56, 73, 24);
  cbYear.SetTabOrder(0);
  cbYear.OnChange = [this] { cbYearChange(); };
  PlaceText(liYear, page, 48, 85, TitleFont(clTeal), Ansi("Индивидуальный Год 0"));

  PlaceText(lCurMonth, page, 35, 133, TitleFont(clWindowText), Ansi("Месяц:"));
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
  PlaceText(liMonth, page, 48, 185, TitleFont(clTeal), Ansi("Индивидуальный Месяц 0"));

  PlaceText(liDayTitle, page, 339, 15, TitleFont(clTeal), Ansi("Индивидуальные Дни"));
  // Placed before the cells so that they lie over it. The cell tables hold page coordinates, not
  // offsets into the picture, so moving the grid means changing them too.
  Place(imGrid, page, 340, 50, 287, 240);
  imGrid.SetPicture(":/assets/day_grid.svg");
  imGrid.SetStretch(false);

  const TFont personal_day_font = MakeFont("Arial", 20, true, clTeal, TFontCharset::Russian);
  const TFont day_font = MakeFont("MS Sans Serif", 13, false, clBlack);
  // Cell 37, for example, gives row 5 and column 1, so its labels stand at 387, 253 and 403, 271.
  // A month of 31 days that begins on a Sunday needs cells 7 to 37.
  for (int i = 1; i <= liDay.Count(); ++i) {
    const int row = (i - 1) / 7;
    const int column = (i - 1) % 7;
    const int shift = row == kLastRow ? 1 : 0;
    PlaceText(liDay[i], page, kPersonalDayLeft[column] + shift, kPersonalDayTop[row],
              personal_day_font, "0");
    PlaceText(lDays[i], page, kDayLeft[column] + shift, kDayTop[row], day_font, "0");
  }

  PlaceText(Label1, page, 14, 247, LegendFont(), Ansi("Фиолетовым цветом выделены"));
  PlaceText(Label2, page, 14, 267, LegendFont(), Ansi("Духовные Дни Рождения (см. Главу 20)"));
}
