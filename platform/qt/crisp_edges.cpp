#include "platform/qt/crisp_edges.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <map>
#include <vector>

namespace {

// What an element takes from its parents: whether it is to be crisp, its stroke, and whether a
// transform of its own (or of a parent) stands between its coordinates and the picture's.
struct Inherited {
  bool crisp = false;
  bool stroked = false;
  bool transformed = false;
  double stroke_width = 1.0;
};

double Number(const QStringView text, double fallback) {
  bool ok = false;
  QStringView digits = text.trimmed();
  if (digits.endsWith(QLatin1String("px"))) digits.chop(2);
  const double value = digits.toDouble(&ok);
  return ok ? value : fallback;
}

// One axis of the mapping to device pixels.
struct Axis {
  double scale, offset;

  // A pixel boundary near v, back in the picture's coordinates.
  double Edge(double v) const { return (std::round(v * scale + offset) - offset) / scale; }
  // The centre of a stroke of `pixels` device pixels that begins on a pixel boundary.
  double Centre(double v, int pixels) const {
    const double start = std::round(v * scale + offset - pixels / 2.0);
    return (start + pixels / 2.0 - offset) / scale;
  }
  int StrokePixels(double width) const {
    return std::max(1, static_cast<int>(std::lround(width * scale)));
  }
};

QString Text(double v) {
  return QString::number(v, 'g', 10);
}

using Values = std::map<QString, double>;

// Moves one line or rectangle; false when it is not axis-aligned or not a shape that moves.
bool Snap(const QStringView name, const Inherited& context, const Axis& x, const Axis& y,
          Values& values) {
  if (name == QLatin1String("line")) {
    // A line across one axis and along the other: where it stands becomes the centre of a
    // stroke of whole pixels, its two ends pixel boundaries.
    const bool vertical = values["x1"] == values["x2"];
    if (!vertical && values["y1"] != values["y2"]) return false;
    const Axis& across = vertical ? x : y;
    const Axis& along = vertical ? y : x;
    const QString at = vertical ? "x" : "y", ends = vertical ? "y" : "x";
    const int pixels = across.StrokePixels(context.stroke_width);
    values[at + "1"] = values[at + "2"] = across.Centre(values[at + "1"], pixels);
    values[ends + "1"] = along.Edge(values[ends + "1"]);
    values[ends + "2"] = along.Edge(values[ends + "2"]);
    values["stroke-width"] = pixels / across.scale;
    return true;
  }
  if (name == QLatin1String("rect")) {
    const double left = values["x"], top = values["y"];
    const double right = left + values["width"], bottom = top + values["height"];
    double l, t, r, b;
    if (context.stroked) {
      const int pixels = x.StrokePixels(context.stroke_width);
      l = x.Centre(left, pixels);
      r = x.Centre(right, pixels);
      t = y.Centre(top, pixels);
      b = y.Centre(bottom, pixels);
      values["stroke-width"] = pixels / x.scale;
    } else {
      l = x.Edge(left);
      r = x.Edge(right);
      t = y.Edge(top);
      b = y.Edge(bottom);
    }
    values["x"] = l;
    values["y"] = t;
    values["width"] = r - l;
    values["height"] = b - t;
    return true;
  }
  return false;
}

Inherited Inherit(const Inherited& parent, const QXmlStreamAttributes& attributes) {
  Inherited context = parent;
  if (attributes.hasAttribute("shape-rendering"))
    context.crisp = attributes.value("shape-rendering") == QLatin1String("crispEdges");
  if (attributes.hasAttribute("stroke"))
    context.stroked = attributes.value("stroke") != QLatin1String("none");
  if (attributes.hasAttribute("stroke-width"))
    context.stroke_width = Number(attributes.value("stroke-width"), context.stroke_width);
  if (attributes.hasAttribute("transform")) context.transformed = true;
  return context;
}

}  // namespace

QByteArray SnapCrispEdges(const QByteArray& svg, const QTransform& user_to_device) {
  if (!svg.contains("crispEdges") || user_to_device.type() > QTransform::TxScale) return svg;
  const Axis x{user_to_device.m11(), user_to_device.dx()};
  const Axis y{user_to_device.m22(), user_to_device.dy()};
  if (x.scale <= 0 || y.scale <= 0) return svg;

  QByteArray out;
  QXmlStreamReader reader(svg);
  QXmlStreamWriter writer(&out);
  std::vector<Inherited> contexts{Inherited{}};
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.hasError()) return svg;
    if (reader.isEndElement()) contexts.pop_back();
    if (!reader.isStartElement()) {
      writer.writeCurrentToken(reader);
      continue;
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    const Inherited context = Inherit(contexts.back(), attributes);
    contexts.push_back(context);

    Values values;
    static constexpr const char* kLine[] = {"x1", "y1", "x2", "y2"};
    static constexpr const char* kRect[] = {"x", "y", "width", "height"};
    for (const char* name : reader.name() == QLatin1String("line") ? kLine : kRect) {
      values[name] = Number(attributes.value(name), 0.0);
    }
    if (!context.crisp || context.transformed || !Snap(reader.name(), context, x, y, values)) {
      writer.writeCurrentToken(reader);
      continue;
    }
    writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
    for (const QXmlStreamAttribute& attribute : attributes) {
      const QString name = attribute.qualifiedName().toString();
      if (values.count(name) == 0) writer.writeAttribute(name, attribute.value().toString());
    }
    for (const auto& [name, value] : values) writer.writeAttribute(name, Text(value));
  }
  return out;
}
