#pragma once
// Small helpers that keep the form description short: place a control on its parent, give it
// a text from a UTF-8 literal, and the fonts the window uses.

#include "platform/controls.h"

// A UTF-8 literal of the source as Windows-1251 text.
inline AnsiString Ansi(const char* utf8) { return FromUtf8(utf8); }

inline TFont FormFont() { return TFont{}; }
inline TFont SansBold(int height = 13) { return MakeFont("MS Sans Serif", height, true); }
inline TFont ArialBold(int height) { return MakeFont("Arial", height, true); }

// Puts a control on its parent; a zero width or height leaves it to the control (labels).
inline void Place(TControl& control, TControl& parent, int left, int top, int width = 0,
                  int height = 0) {
  control.SetParent(&parent);
  control.SetBounds(left, top, width ? width : control.Width(), height ? height : control.Height());
}

inline void PlaceLabel(TLabel& label, TControl& parent, int left, int top, const char* caption_utf8) {
  Place(label, parent, left, top);
  label.SetCaption(Ansi(caption_utf8));
}
