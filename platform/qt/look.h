#pragma once
// How model values become Qt values: text, fonts, colours and the scale of the layout.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <cstddef>

#include "platform/controls.h"
#include "platform/qt/lru_cache.h"

// Windows-1251 text of the model to and from the toolkit's Unicode.
QString ToQ(const AnsiString& text);
AnsiString FromQ(const QString& text);

class QtLook {
 public:
  // scale > 0 fixes the scale (1.0: one layout pixel per screen pixel); otherwise it follows the
  // screen's logical pixel density against the layout's 120 dpi.
  explicit QtLook(double scale);

  // Screen pixels per layout pixel: fonts, positions and sizes all grow by it.
  double Scale() const { return scale_; }

  QFont Font(const TFont& font) const;
  // A system colour (high byte set) comes from the application palette: a background role for
  // clBtnFace and clWindow, a text role for clWindowText.
  static QColor Color(TColor color);
  // A rectangle of the layout in screen pixels; edges are rounded, so neighbours stay adjacent.
  QRect Rect(int left, int top, int width, int height) const;
  int Px(int layout_pixels) const;
  // The size of a text in the layout's pixels, as a label would show it.
  TSize Measure(const AnsiString& text, const TFont& font) const;

 private:
  struct MeasureKey {
    AnsiString text;
    AnsiString face;
    int height;
    bool bold;
    bool operator==(const MeasureKey&) const = default;
  };
  struct MeasureKeyHash {
    std::size_t operator()(const MeasureKey& key) const;
  };

  double dpi_ = 96.0;  // the screen's logical density, at which point sizes become pixels
  double scale_ = 1.0;
  // Most captions are measured again and again (digits, fixed headings): shaping costs time.
  // The window shows a few hundred captions at a time; those not measured for long (a label
  // shrunk through many heights, texts typed on the way) make room for new ones.
  mutable LruCache<MeasureKey, TSize, MeasureKeyHash> measured_{1024};
};
