#include <array>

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

  // The grid stands behind its cells, so it is placed first; value k sits in row (k - 1) / 3
  // and column (k - 1) % 3, as the small digits of the picture show.
  Place(Image2, page, 49, 122, 135, 135);
  Image2.SetPicture(":/assets/spectrum_grid.svg");
  Image2.SetStretch(false);
  constexpr std::array<int, 3> kColumns = {65, 110, 154};
  constexpr std::array<int, 3> kRows = {131, 176, 219};
  for (int k = 1; k <= 9; ++k) {
    Place(lMisc[k], page, kColumns[(k - 1) % 3], kRows[(k - 1) / 3]);
    lMisc[k].SetFont(ArialBold(23));
    lMisc[k].SetCaption("0");
  }

  Place(meMisc, page, 272, 56, 385, 185);
  meMisc.SetReadOnly(true);
  meMisc.SetScrollBars(TScrollStyle::Vertical);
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
  bnMisc.OnClick = [this] { bnMiscClick(); };
}
