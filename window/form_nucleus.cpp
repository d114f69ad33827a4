/*
 * Lays out the main page: five core numbers on the left, and the group box with birth date and
 * name on the right. Small tables of references to the form's members drive the loops, so a row's
 * position follows from its place in its table. The number and karma captions are only starting
 * values; the button calls bnDoitClick.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

constexpr int kNumberLeft = 200;  // the static texts of the five core numbers

// A row title that ends just left of its number: placed by the width of its caption.
void PlaceRowTitle(TLabel& title, TControl& page, int top, const char* caption) {
  title.SetParent(&page);
  title.SetFont(SansBold());
  title.SetCaption(Ansi(caption));
  // The width is read only now because font and caption decide it. A title 100 pixels wide starts
  // at 200 - 8 - 100 = 92 and ends at 192, 8 short of the number.
  title.SetBounds(kNumberLeft - 8 - title.Width(), top, title.Width(), title.Height());
}

void PlaceNumber(TStaticText& number, TControl& page, int top) {
  // Raised 3 pixels against the title, whose font is smaller, so the two look level.
  Place(number, page, kNumberLeft, top - 3);
  number.SetFont(ArialBold(17));
  number.SetBorderStyle(TStaticBorderStyle::Sunken);
  number.SetCaption("0");
}

void PlaceKarmaLabel(TLabel& label, TControl& page, int top) {
  Place(label, page, 40, top);
  label.SetFont(MakeFont("MS Sans Serif", 13, false, clMaroon, TFontCharset::Russian));
  label.SetCaption(Ansi("Кармическое Число "));
  // Hidden from the start, yet its place under the row is reserved.
  label.SetVisible(false);
}

}  // namespace

void TMainForm::CreateNucleusPage() {
  struct Row {
    TLabel& title;
    TStaticText& number;
    TLabel& karma;
    const char* caption;
  };
  const Row rows[] = {
      {lPath, stPath, lPathKarma, "Жизненный Путь:"},
      {lExpress, stExpress, lExpressKarma, "Экспрессия:"},
      {lSoul, stSoul, lSoulKarma, "Душевное Побуждение:"},
      {lBDay, stBDay, lBDayKarma, "День Рождения:"},
      {lPerson, stPerson, lPersonKarma, "Личность:"},
  };
  // Rows start at 20, 80, 140, 200 and 260, with the karma label 20 lower, so a sixth row would
  // start at 320, nearly at the bottom of the 332-pixel sheet.
  int top = 20;
  for (const Row& row : rows) {
    PlaceRowTitle(row.title, tsNucleus, top, row.caption);
    PlaceNumber(row.number, tsNucleus, top);
    PlaceKarmaLabel(row.karma, tsNucleus, top + 20);
    top += 60;
  }

  Place(gbData, tsNucleus, 344, 12, 316, 300);
  gbData.SetCaption(Ansi("Исходные Данные"));
  gbData.SetTabOrder(0);

  struct DateField {
    TLabel& title;
    TSpinEdit& field;
    const char* caption;
    TDatePart part;
    int left, width;
  };
  const DateField dates[] = {
      {lDay, seDay, "День:", TDatePart::Day, 20, 60},
      {lMonth, seMonth, "Месяц:", TDatePart::Month, 112, 60},
      {lYear, seYear, "Год:", TDatePart::Year, 204, 80},
  };
  // One counter runs through both loops and the button: dates take 0 to 2, names 3 to 5, the
  // button 6. Reordering a table therefore reorders the Tab key too.
  int order = 0;
  for (const DateField& d : dates) {
    PlaceLabel(d.title, gbData, d.left, 30, d.caption);
    Place(d.field, gbData, d.left, 48, d.width, 24);
    SetUpDateField(d.field, d.part, order++);
  }

  struct NameField {
    TLabel& title;
    TEdit& field;
    const char* caption;
  };
  const NameField names[] = {
      {lName, edFirst, "Имя:"}, {lSecond, edMiddle, "Отчество:"}, {lLast, edLast, "Фамилия:"}};
  int name_top = 86;
  for (const NameField& n : names) {
    PlaceLabel(n.title, gbData, 20, name_top, n.caption);
    // The field sits 18 below its title; the last one ends at 194 + 18 + 24 = 236, clear of the
    // button at 254.
    Place(n.field, gbData, 20, name_top + 18, 264, 24);
    n.field.SetTabOrder(order++);
    name_top += 54;
  }

  Place(bnDoit, gbData, 96, 254, 124, 30);
  bnDoit.SetCaption(Ansi("Рассчитать"));
  bnDoit.SetDefault(true);
  bnDoit.SetTabOrder(order);
  bnDoit.OnClick = [this] { bnDoitClick(); };
}
