#include "platform/qt/look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <string_view>

namespace {

// The face of the layout (13-pixel "MS Sans Serif" at 120 dpi) and its text height there.
constexpr double kLayoutDpi = 120.0;
constexpr int kFormFontHeight = 13;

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

QFont MappedFont(const TFont& font, double scale) {
  QFont qfont(MappedFamily(font.Name));
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Height * scale))));
  qfont.setBold(font.Bold);
  return qfont;
}

// Unrounded, so that the layout follows the font that is actually chosen.
double TextHeight(const TFont& font, double scale) {
  return QFontMetricsF(MappedFont(font, scale)).height();
}

}  // namespace

QString ToQ(const AnsiString& text) {
  return QString::fromUtf8(ToUtf8(text).c_str());
}

AnsiString FromQ(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QtLook::QtLook(double scale) {
  if (scale > 0) {
    font_scale_ = geometry_scale_ = scale;
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : kLayoutDpi;
  font_scale_ = dpi / kLayoutDpi;
  const TFont form_font = MakeFont("MS Sans Serif", kFormFontHeight);
  geometry_scale_ = TextHeight(form_font, font_scale_) / TextHeight(form_font, 1.0);
}

QFont QtLook::Font(const TFont& font) const {
  return MappedFont(font, font_scale_);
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
  return static_cast<int>(std::lround(layout_pixels * geometry_scale_));
}

QRect QtLook::Rect(int left, int top, int width, int height) const {
  const int x = Px(left), y = Px(top);
  return QRect(x, y, Px(left + width) - x, Px(top + height) - y);
}

TSize QtLook::Measure(const AnsiString& text, const TFont& font) const {
  MeasureKey key{text, font.Name, font.Height, font.Bold};
  if (const auto it = measured_.find(key); it != measured_.end()) return it->second;
  const QFontMetrics metrics(Font(font));
  // An empty caption keeps the height of a line, as a blank would.
  const QString shown = text.empty() ? QStringLiteral(" ") : ToQ(text);
  const QSize size =
      metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, shown).size();
  const TSize measured{static_cast<int>(std::ceil(size.width() / geometry_scale_)),
                       static_cast<int>(std::ceil(size.height() / geometry_scale_))};
  measured_.emplace(std::move(key), measured);
  return measured;
}
