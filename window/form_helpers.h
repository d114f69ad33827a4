#pragma once
// Small helpers that keep the form description short: place a control on its parent, give it
// a text from a UTF-8 literal, and the fonts the window uses.

#include "platform/controls.h"

// A UTF-8 literal of the source as Windows-1251 text.
inline AnsiString Ansi(const char* utf8) {
  return FromUtf8(utf8);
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

// The date fields of both input groups share their limits, lengths and starting values.
enum class TDatePart { Day, Month, Year };

inline void SetUpDateField(TSpinEdit& field, TDatePart part, int tab_order) {
  struct Limits {
    int min, max, length, value;
  };
  constexpr Limits kLimits[] = {{1, 31, 2, 1}, {1, 12, 2, 1}, {0, 2020, 4, 1970}};
  const Limits& l = kLimits[static_cast<int>(part)];
  field.SetLimits(l.min, l.max);
  field.SetMaxLength(l.length);
  field.SetValue(l.value);
  field.SetTabOrder(tab_order);
}
