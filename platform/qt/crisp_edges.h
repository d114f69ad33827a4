#pragma once
// Crisp edges for vector pictures: the straight lines and the outlined rectangles of the parts
// of a picture marked shape-rendering="crispEdges" are moved onto whole device pixels, and their
// strokes made a whole number of device pixels wide, so that at any scale each line is drawn at
// full strength and all lines of one width come out equally heavy. Qt's SVG renderer draws every
// line antialiased wherever it falls, so this is done on the picture's text before it is drawn.

#include <QByteArray>
#include <QTransform>

// user_to_device: from the picture's own coordinates (its viewBox) to device pixels, as it will
// be drawn. Only axis-aligned lines and rectangles are moved; the rest stays as it is.
QByteArray SnapCrispEdges(const QByteArray& svg, const QTransform& user_to_device);
