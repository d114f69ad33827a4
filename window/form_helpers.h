#pragma once
// Small helpers that keep the form description short: place a control on its parent, give it
// a text from a UTF-8 literal, the fonts the window uses, and the grids of counts that two pages
// share.

#include <array>
#include <cstddef>

#include "platform/controls.h"

// A UTF-8 literal of the source as Windows-1251 text.
inline AnsiString Ansi(const char* utf8) {
  return FromUtf8(utf8);
}

// A table of UTF-8 literals as Windows-1251 texts, in the same order.
template <std::size_t N>
std::array<AnsiString, N> AnsiTable(const char* const (&utf8)[N]) {
  std::array<AnsiString, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = Ansi(utf8[i]);
  return texts;
}
template <std::size_t Rows, std::size_t Columns>
std::array<std::array<AnsiString, Columns>, Rows> AnsiTable(
    const char* const (&utf8)[Rows][Columns]) {
  std::array<std::array<AnsiString, Columns>, Rows> texts;
  for (std::size_t i = 0; i < Rows; ++i) texts[i] = AnsiTable(utf8[i]);
  return texts;
}

inline TFont FormFont() {
  return TFont{};
}
inline TFont SansBold(int height = 13) {
  return MakeFont("MS Sans Serif", height, true);
}
inline TFont ArialBold(int height) {
  return MakeFont("Arial", height, true);
}

// Puts a control on its parent; a zero width or height leaves it to the control (labels).
inline void Place(TControl& control, TControl& parent, int left, int top, int width = 0,
                  int height = 0) {
  control.SetParent(&parent);
  control.SetBounds(left, top, width ? width : control.Width(), height ? height : control.Height());
}

inline void PlaceLabel(TLabel& label, TControl& parent, int left, int top,
                       const char* caption_utf8) {
  Place(label, parent, left, top);
  label.SetCaption(Ansi(caption_utf8));
}

// The years of the list on "Годы и Дни". The last is also the latest birth year that the date
// fields take, so that a child born in any year of the list can be entered.
inline constexpr int kFirstListYear = 1950;
inline constexpr int kLastListYear = 2050;

// The date fields of both input groups share their limits, lengths and starting values.
enum class TDatePart { Day, Month, Year };

inline void SetUpDateField(TSpinEdit& field, TDatePart part, int tab_order) {
  struct Limits {
    int min, max, length, value;
  };
  constexpr Limits kLimits[] = {{1, 31, 2, 1}, {1, 12, 2, 1}, {0, kLastListYear, 4, 1970}};
  const Limits& l = kLimits[static_cast<int>(part)];
  field.SetLimits(l.min, l.max);
  field.SetMaxLength(l.length);
  field.SetValue(l.value);
  field.SetTabOrder(tab_order);
}

// The grid stands behind its cells, so it is placed first.
inline void PlaceGrid(TImage& image, TControl& page, int left, int top, const char* picture) {
  Place(image, page, left, top, 135, 135);
  image.SetPicture(picture);
  image.SetStretch(false);
}

// The lines of a grid picture, one pixel wide, stand at these offsets; a cell is what lies
// between two of them. The frame ends at 134 of the 135 pixels, so the right column is a pixel
// narrower than the others.
inline constexpr std::array<int, 4> kGridLines = {0, 45, 90, 134};

// Value k sits in row (k - 1) / 3 and column (k - 1) % 3, as on the pictures, at the designed
// place of its caption; a count too long for that place moves into its cell, or shrinks into it.
// A count keeps a pixel clear of each line, so that, rounded to the pixels of a screen of any
// scale, its opaque background never paints over one.
inline void PlaceCells(TNumbered<TLabel>& cells, const TImage& grid,
                       const std::array<int, 3>& columns, const std::array<int, 3>& rows) {
  constexpr int kRoom = 1;
  for (int k = 1; k <= 9; ++k) {
    const int column = (k - 1) % 3;
    const int row = (k - 1) / 3;
    TLabel& cell = cells[k];
    Place(cell, *grid.Parent(), columns[column], rows[row]);
    cell.SetCell(
        {grid.Left() + kGridLines[column] + 1 + kRoom, grid.Top() + kGridLines[row] + 1 + kRoom,
         grid.Left() + kGridLines[column + 1] - kRoom, grid.Top() + kGridLines[row + 1] - kRoom});
    cell.SetFont(ArialBold(23));
    cell.SetCaption("0");
  }
}
