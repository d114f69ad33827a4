#include "platform/qt/look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

// The density the layout was made at.
constexpr double kLayoutDpi = 120.0;

// A caption longer than this is no heading or number that comes back; it is measured each time
// rather than held.
constexpr std::size_t kLongestKeptCaption = 256;

bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family);
}

// The faces of the form description are Windows faces; an installed face of the same metrics
// stands in for each, with a face that every Debian desktop has as the last resort.
QString MappedFamily(const AnsiString& name) {
  static const QString sans = Installed("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans";
  static const QString serif = Installed("Liberation Serif") ? "Liberation Serif" : "DejaVu Serif";
  static const QString mono = Installed("Liberation Mono") ? "Liberation Mono" : "DejaVu Sans Mono";
  if (name == "MS Sans Serif" || name == "Arial" || name == "Tahoma" || name == "Verdana")
    return sans;
  if (name == "Times New Roman" || name == "MS Serif") return serif;
  if (name == "Courier New" || name == "Courier") return mono;
  return ToQ(name);
}

// A whole number of pixels is set as such; a fractional size goes through a point size of its
// own, at the density the fonts are drawn at, so that the text grows exactly as the layout does.
QFont MappedFont(const TFont& font, double scale, double dpi) {
  QFont qfont(MappedFamily(font.Name));
  const double pixels = std::max(1.0, font.Height * scale);
  if (std::abs(pixels - std::round(pixels)) < 1e-6) {
    qfont.setPixelSize(static_cast<int>(std::lround(pixels)));
  } else {
    qfont.setPointSizeF(pixels * 72.0 / dpi);
  }
  qfont.setBold(font.Bold);
  return qfont;
}

// The size of a text in the layout's pixels, as a label shows it in the font.
TSize MeasureShaped(const AnsiString& text, const QFont& font, double scale) {
  const QFontMetrics metrics(font);
  // An empty caption keeps the height of a line, as a blank would.
  const QString shown = text.empty() ? QStringLiteral(" ") : ToQ(text);
  const QSize size =
      metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, shown).size();
  return TSize{static_cast<int>(std::ceil(size.width() / scale)),
               static_cast<int>(std::ceil(size.height() / scale))};
}

}  // namespace

QString ToQ(const AnsiString& text) {
  // By length: a NUL in a pasted text is a character like any other, not the end.
  const std::string utf8 = ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

AnsiString FromQ(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QtLook::QtLook(double scale) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  dpi_ = screen ? screen->logicalDotsPerInchY() : kLayoutDpi;
  // With fonts of any size, the form font's text height grows as the density does, and so
  // does the layout.
  scale_ = scale > 0 ? scale : dpi_ / kLayoutDpi;
}

QFont QtLook::Font(const TFont& font) const {
  return MappedFont(font, scale_, dpi_);
}

QColor QtLook::Color(TColor color) {
  if (!IsSystemColor(color)) return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case clWindow:
      return palette.color(QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::WindowText);
    case clBtnFace:
    default:
      return palette.color(QPalette::Window);
  }
}

int QtLook::Px(int layout_pixels) const {
  return static_cast<int>(std::lround(layout_pixels * scale_));
}

QRect QtLook::Rect(int left, int top, int width, int height) const {
  const int x = Px(left), y = Px(top);
  return QRect(x, y, Px(left + width) - x, Px(top + height) - y);
}

std::size_t QtLook::MeasureKeyHash::operator()(const MeasureKey& key) const {
  std::size_t hash = std::hash<AnsiString>()(key.text);
  for (const std::size_t part :
       {std::hash<AnsiString>()(key.face), static_cast<std::size_t>(key.height) * 2 + key.bold}) {
    hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  }
  return hash;
}

TSize QtLook::Measure(const AnsiString& text, const TFont& font) const {
  if (text.size() > kLongestKeptCaption) return MeasureShaped(text, Font(font), scale_);
  MeasureKey key{text, font.Name, font.Height, font.Bold};
  if (const TSize* size = measured_.Find(key)) return *size;
  const TSize measured = MeasureShaped(text, Font(font), scale_);
  measured_.Insert(std::move(key), measured);
  return measured;
}
