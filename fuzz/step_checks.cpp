#include "fuzz/step_checks.h"

#include <cstdio>
#include <cstdlib>

#include "window/form_helpers.h"

namespace {

// Each count stands inside its cell, a pixel clear of the grid's lines, and has the size of its
// caption in the font it is shown in, so that none of it is cut off.
void CheckCells(const TNumbered<TLabel>& cells, const TImage& grid) {
  constexpr int kRoom = 1;
  for (int k = 1; k <= 9; ++k) {
    const int column = (k - 1) % 3, row = (k - 1) / 3;
    const TRect cell{
        grid.Left() + kGridLines[column] + 1 + kRoom, grid.Top() + kGridLines[row] + 1 + kRoom,
        grid.Left() + kGridLines[column + 1] - kRoom, grid.Top() + kGridLines[row + 1] - kRoom};
    const TLabel& label = cells[k];
    const bool inside = label.Left() >= cell.Left && label.Top() >= cell.Top &&
                        label.Left() + label.Width() <= cell.Right &&
                        label.Top() + label.Height() <= cell.Bottom;
    if (!inside) Broken("a count lies inside its cell", label.Name() + ": " + label.Caption());
    const TSize whole = MeasureText(label.Caption(), label.ShownFont());
    if (label.Width() != whole.Width || label.Height() != whole.Height)
      Broken("a count shows its whole caption", label.Name() + ": " + label.Caption());
  }
}

}  // namespace

void Broken(const char* rule, const AnsiString& detail) {
  std::fprintf(stderr, "broken rule: %s: %s\n", rule, ToUtf8(detail).c_str());
  std::abort();
}

void CheckStep(TMainForm& f, const std::vector<std::unique_ptr<TShownField>>& shown) {
  CheckCells(f.lSp, f.imSpectrum);
  CheckCells(f.lEt, f.imEtalon);
  CheckCells(f.lMisc, f.Image2);
  for (const auto& field : shown) {
    if (field->ReadBack() != field->Edit().Text())
      Broken("a field holds what its widget shows", field->Edit().Name());
  }
}
