/*
 * Lays out the name's spectrum beside the reference grid, with further name figures on the right
 * and four coloured lists beneath. Both grids go through PlaceGrid and then PlaceCells, in that
 * order, since the cells take their parent and bounds from the placed image.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

void PlaceTitle(TLabel& label, TControl& page, int left, int top, const char* caption,
                TColor colour = clWindowText) {
  Place(label, page, left, top);
  label.SetFont(MakeFont("Arial", 15, true, colour));
  label.SetCaption(Ansi(caption));
}

void PlaceNumber(TStaticText& number, TControl& page, int left, int top) {
  Place(number, page, left, top);
  number.SetFont(ArialBold(17));
  number.SetBorderStyle(TStaticBorderStyle::Sunken);
  number.SetCaption("0");
}

}  // namespace

void TMainForm::CreateSpectrumPage() {
  TTabSheet& page = tsSpectrum;

  PlaceTitle(lSpectre, page, 49, 20, "Спектр имени");
  PlaceGrid(imSpectrum, page, 49, 44, ":/assets/spectrum_grid.svg");
  // Value 9 falls in row 2, column 2: its label goes to (154, 141), and its cell spans 140 to 183
  // across and 135 to 178 down.
  PlaceCells(lSp, imSpectrum, {65, 110, 154}, {53, 98, 141});

  PlaceTitle(lEtalonTitle, page, 216, 20, "Эталон");
  PlaceGrid(imEtalon, page, 216, 44, ":/assets/etalon_grid.svg");
  // The cell bounds use the same kGridLines as the first grid, so both pictures must keep their
  // lines at the same offsets.
  PlaceCells(lEt, imEtalon, {233, 278, 322}, {54, 98, 142});

  PlaceLabel(lNameLength, page, 422, 45, "Общая длина имени:");
  PlaceLabel(lAlphabet, page, 422, 69, "Алфавит:");
  PlaceLabel(lRavno, page, 435, 172, "Число Равновесия");
  PlaceNumber(stRavno, page, 568, 168);
  PlaceLabel(lRost, page, 475, 196, "Число Роста");
  PlaceNumber(stRost, page, 568, 194);

  // The colours of the four lists are the legend of the cell colours.
  PlaceTitle(lKarLes, page, 113, 207, "Кармические Уроки:", clRed);
  // A colour changed here must also change wherever the cells are coloured, or the legend no
  // longer matches.
  PlaceTitle(lHidPas, page, 113, 230, "Число Скрытой Страсти:", clPurple);
  PlaceTitle(lMuchMore, page, 113, 253, "Значительно больше Эталона:", clGreen);
  PlaceTitle(lMuchLess, page, 113, 276, "Значительно меньше Эталона:", clNavy);
}
