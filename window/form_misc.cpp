/*
 * Lays out the page that analyses an arbitrary string: an input field, two result lines, a
 * three-by-three grid of counts, an explanation and a button. Results start at zero, and the
 * button hands over to bnMiscClick.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

// What the page is for, broken by hand as it is to be read.
constexpr const char* kExplanation[] = {
    "Здесь вы можете определить нумерологическую ",
    "сумму и спектр для любого сколь угодно длинного ",
    "числа - телефонного номера, номера банковского ",
    "счета и т.д.",
    "",
    "Если во введенной вами строке будут буквы, ",
    "программа преобразует их при суммировании в ",
    "соответствующие числа русского или латинского ",
    "алфавита. Таким образом, здесь можно ",
    "анализировать и названия.",
    "",
    "Однако если вы изучаете какие-либо названия, их ",
    "лучше вводить на странице \"Ядро\" вместо имени: ",
    "так вы получите больше информации (числа ",
    "Душевного Побуждения и Личности).",
};

}  // namespace

void TMainForm::CreateMiscPage() {
  TTabSheet& page = tsMisc;

  Place(edMisc, page, 0, 8, 649, 24);
  edMisc.SetTabOrder(0);

  Place(lSumma, page, 23, 54);
  lSumma.SetFont(ArialBold(15));
  lSumma.SetCaption(Ansi("Сумма: 0"));
  Place(lKarma, page, 23, 74);
  lKarma.SetFont(ArialBold(15));
  lKarma.SetCaption(Ansi("Кармическое Число: 0"));

  PlaceGrid(Image2, page, 49, 122, ":/assets/spectrum_grid.svg");
  // PlaceCells reads the parent and corner of Image2, so the grid must be placed first. Value 5
  // falls in row 1, column 1: its label goes to (110, 176) and its cell spans 95 to 139 across and
  // 168 to 212 down.
  PlaceCells(lMisc, Image2, {65, 110, 154}, {131, 176, 219});

  Place(meMisc, page, 272, 56, 385, 185);
  meMisc.SetReadOnly(true);
  meMisc.SetScrollBars(TScrollStyle::Vertical);
  // Without a border and in the form's face colour, the memo reads as plain text on the page.
  meMisc.SetBordered(false);
  meMisc.SetColor(clBtnFace);
  meMisc.SetTabOrder(1);
  std::vector<AnsiString> lines;
  for (const char* line : kExplanation) lines.push_back(Ansi(line));
  meMisc.Lines().Assign(std::move(lines));

  // Not the page's default button: Enter in the field computes nothing.
  Place(bnMisc, page, 396, 275, 137, 25);
  bnMisc.SetCaption(Ansi("Рассчитать"));
  bnMisc.SetDefault(false);
  bnMisc.SetTabOrder(2);
  // The handler captures the form itself, so it may run only while the form exists.
  bnMisc.OnClick = [this] { bnMiscClick(); };
}
