#pragma once
// Colours and fonts as the form description gives them.

#include <cstdint>

#include "platform/text.h"

// An RGB colour, red in the low byte; a value with the high byte set names a system colour,
// which the widgetset resolves from the desktop's palette.
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr int GetRValue(TColor c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(TColor c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr bool IsSystemColor(TColor c) {
  return (c & 0xFF000000u) != 0;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);

constexpr TColor clWindow = 0xFF000005u;
constexpr TColor clWindowText = 0xFF000008u;
constexpr TColor clBtnFace = 0xFF00000Fu;

enum class TFontCharset : std::uint8_t { Default, Russian };

struct TFont {
  AnsiString Name = "MS Sans Serif";
  int Height = 13;  // character height in pixels of the 120-dpi layout
  bool Bold = false;
  TColor Color = clWindowText;
  TFontCharset Charset = TFontCharset::Default;
  bool operator==(const TFont&) const = default;
};

// A font of the form description: face, height, bold.
inline TFont MakeFont(const char* name, int height, bool bold = false, TColor color = clWindowText,
                      TFontCharset charset = TFontCharset::Default) {
  return TFont{name, height, bold, color, charset};
}

struct TSize {
  int Width = 0;
  int Height = 0;
};

// A rectangle of the layout: Left and Top lie inside it, Right and Bottom just outside.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

enum class TAlignment : std::uint8_t { LeftJustify, Center, RightJustify };
