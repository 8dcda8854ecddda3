/*
 * Draws an object-snap glyph from a table of strokes kept in units of the radius. The paint
 * function finds the marker's row, sets an orange pen and no fill, then draws the circle if the
 * row has one and each stroke scaled and shifted to the snapped point. The caller's painter keeps
 * this pen and brush, since nothing is saved or restored.
 */
#include "host/gui/snap_markers.h"

#include <QPainter>
#include <QPolygonF>
#include <vector>

namespace {

// Strokes about the snapped point in units of the radius (y down), and a circle of the radius
// where one is drawn.
struct MarkerRow {
  PxaSnapMarker marker;
  bool circle;
  std::vector<std::vector<QPointF>> strokes;
};
const MarkerRow kMarkers[] = {
    {PxaSnapMarker::kSquare, false, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}}},
    {PxaSnapMarker::kTriangle, false, {{{-1, 1}, {1, 1}, {0, -1}, {-1, 1}}}},
    {PxaSnapMarker::kCircle, true, {}},
    {PxaSnapMarker::kNode, true, {{{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}}},
    {PxaSnapMarker::kDiamond, false, {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}}},
    {PxaSnapMarker::kCross, false, {{{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}}},
    {PxaSnapMarker::kInsertion,
     false,
     {{{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}}}},
    {PxaSnapMarker::kPerpendicular,
     false,
     {{{-1, -1}, {-1, 1}, {1, 1}}, {{-1, 0}, {0, 0}, {0, 1}}}},
    {PxaSnapMarker::kTangent, true, {{{-1, -1}, {1, -1}}}},
    {PxaSnapMarker::kHourglass, false, {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}}}},
    {PxaSnapMarker::kCustom, false, {{{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}, {{-1, -1}, {1, 1}}}},
};

}  // namespace

void pxaPaintSnapMarker(QPainter& painter, PxaSnapMarker marker, const QPointF& at, double radius,
                        double penWidth) {
  // A marker that has no row in the table keeps this default and is drawn as the square.
  const MarkerRow* row = &kMarkers[0];
  for (const MarkerRow& r : kMarkers)
    if (r.marker == marker) row = &r;
  painter.setPen(QPen(QColor(230, 140, 0), penWidth));
  painter.setBrush(Qt::NoBrush);
  if (row->circle) painter.drawEllipse(at, radius, radius);
  for (const std::vector<QPointF>& stroke : row->strokes) {
    QPolygonF line;
    // With the point at (100, 50) and a radius of 5, the stroke point (-1, 1) lands on (95, 55).
    for (const QPointF& p : stroke) line << at + p * radius;
    painter.drawPolyline(line);
  }
}
