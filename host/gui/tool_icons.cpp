/*
 * Paints the tool bar's icons in code, looking a name up first among the painting functions and
 * then among the snap pictures. Every picture is drawn on a grid of 24 by 24 units, which
 * painted() scales to each pixmap, so the painting functions need not know the pixel size. Each
 * pixmap gets a fresh painter, so they may change its pen, brush and transform and not restore
 * them. An unknown name gives an empty icon.
 */
#include "host/gui/tool_icons.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>
#include <functional>
#include <vector>

#include "host/gui/snap_markers.h"

namespace {

const QColor kInk(50, 50, 60);
const QColor kBlue(40, 105, 200);
const QColor kFolder(236, 190, 80);
const QColor kGeometry(90, 90, 100);

QPen pen(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintOpen(QPainter& p) {
  p.setPen(pen(kInk, 1.2));
  p.setBrush(kFolder.darker(115));
  QPainterPath back;
  back.moveTo(2.5, 19.5);
  back.lineTo(2.5, 5.5);
  back.lineTo(8.5, 5.5);
  back.lineTo(10.5, 7.5);
  back.lineTo(18.5, 7.5);
  back.lineTo(18.5, 10.5);
  // The path is left open: its outline has no closing edge, but the fill closes along the diagonal
  // from the last point to the first. The front polygon is painted afterwards and covers that
  // diagonal.
  p.drawPath(back);
  p.setBrush(kFolder);
  p.drawPolygon(QPolygonF({{2.5, 19.5}, {6.5, 10.5}, {22, 10.5}, {18, 19.5}}));
}

void paintSave(QPainter& p) {
  p.setPen(pen(kInk, 1.2));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{3.5, 3.5}, {18, 3.5}, {20.5, 6}, {20.5, 20.5}, {3.5, 20.5}}));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 3.5, 10, 6));
  p.setBrush(QColor(225, 230, 240));
  p.drawRect(QRectF(6.5, 13, 11, 7.5));
  p.setBrush(kInk);
  p.drawRect(QRectF(13, 4.5, 2, 4));
}

// A curved arrow bending back to the left (mirrored: to the right).
void paintTurnArrow(QPainter& p, bool mirrored) {
  if (mirrored) {
    // Together these map x to 24 - x, so the arrow's tip at 2.5 lands at 21.5.
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  p.setPen(pen(kBlue, 2.4));
  // Without this a brush would fill the area between the ends of the open curve.
  p.setBrush(Qt::NoBrush);
  QPainterPath arc;
  arc.moveTo(7, 9);
  arc.cubicTo(16, 9, 21, 11, 20, 16);
  arc.cubicTo(19, 20, 14, 20.5, 11, 20);
  p.drawPath(arc);
  p.setPen(pen(kBlue, 1));
  p.setBrush(kBlue);
  // Painted after the curve, so the head hides the curve's round start at (7, 9).
  p.drawPolygon(QPolygonF({{2.5, 9}, {9, 3.5}, {9, 14.5}}));
}

void paintUndo(QPainter& p) { paintTurnArrow(p, false); }
void paintRedo(QPainter& p) { paintTurnArrow(p, true); }

void paintPan(QPainter& p) {
  p.setPen(pen(kInk, 1.6));
  // The bars stop at 4 and 20, inside the arrowheads painted over them, so their round ends don't
  // show beyond the tips.
  p.drawLine(QPointF(12, 4), QPointF(12, 20));
  p.drawLine(QPointF(4, 12), QPointF(20, 12));
  p.setPen(pen(kBlue, 1));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{12, 1.5}, {8.5, 6}, {15.5, 6}}));
  p.drawPolygon(QPolygonF({{12, 22.5}, {8.5, 18}, {15.5, 18}}));
  p.drawPolygon(QPolygonF({{1.5, 12}, {6, 8.5}, {6, 15.5}}));
  p.drawPolygon(QPolygonF({{22.5, 12}, {18, 8.5}, {18, 15.5}}));
}

// A magnifying glass: its lens centred at (10, 10); what the lens shows is drawn after.
void paintLens(QPainter& p) {
  p.setPen(pen(kInk, 3));
  // The handle starts about 7.8 units from the lens's centre, just outside its radius of 7.5, and
  // is painted first so that the rim covers the joint.
  p.drawLine(QPointF(15.5, 15.5), QPointF(21.5, 21.5));
  p.setPen(pen(kInk, 1.6));
  p.setBrush(QColor(235, 244, 255));
  p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
}

void paintZoomWindow(QPainter& p) {
  paintLens(p);
  QPen dashed = pen(kBlue, 1.3);
  // Dash lengths count in pen widths: 1.5 at a width of 1.3 is 1.95 units.
  dashed.setDashPattern({1.5, 1.5});
  p.setPen(dashed);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(6, 7, 8, 6));
}

void paintZoomExtents(QPainter& p) {
  paintLens(p);
  p.setPen(pen(kBlue, 1.4));
  for (const QPointF& c : {QPointF(6, 6), QPointF(14, 6), QPointF(14, 14), QPointF(6, 14)}) {
    // The arms point inwards from each corner. At (14, 6) dx is -2.5 and dy 2.5, giving the stroke
    // (11.5, 6), (14, 6), (14, 8.5).
    const double dx = c.x() < 10 ? 2.5 : -2.5, dy = c.y() < 10 ? 2.5 : -2.5;
    p.drawPolyline(QPolygonF({c + QPointF(dx, 0), c, c + QPointF(0, dy)}));
  }
}

void paintZoomPrevious(QPainter& p) {
  paintLens(p);
  p.setPen(pen(kBlue, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(7, 10), QPointF(14, 10));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{5.5, 10}, {9, 7}, {9, 13}}));
}

// A snap button: the geometry snapped to (lines, and a circle about the centre when its radius is
// above 0) and the marker where it snaps.
struct SnapPicture {
  const char* name;
  std::vector<QLineF> lines;
  double circle;
  PxaSnapMarker marker;
  QPointF at;
  double radius;
};
// Coordinates are on the 24-unit grid with y downwards. The perpendicular marker's centre (12, 16)
// is 4 units, its own radius, from both lines, and the midpoint marker stands 6 above its line.
const SnapPicture kSnapPictures[] = {
    // The running snaps: the cross-hairs with the aperture about them.
    {"osnap", {{12, 2, 12, 22}, {2, 12, 22, 12}}, 0, PxaSnapMarker::kSquare, {12, 12}, 5},
    {"snap-end", {{3, 21, 17, 7}}, 0, PxaSnapMarker::kSquare, {17, 7}, 4},
    {"snap-mid", {{2, 19, 22, 19}}, 0, PxaSnapMarker::kTriangle, {12, 13}, 5},
    {"snap-cen", {}, 9.5, PxaSnapMarker::kCircle, {12, 12}, 3.5},
    {"snap-int", {{3, 20, 21, 4}, {3, 4, 21, 20}}, 0, PxaSnapMarker::kCross, {12, 12}, 4},
    {"snap-per", {{2, 20, 22, 20}, {8, 20, 8, 3}}, 0, PxaSnapMarker::kPerpendicular, {12, 16}, 4},
};

void paintSnap(QPainter& p, const SnapPicture& picture) {
  p.setPen(pen(kGeometry, 1.4));
  p.setBrush(Qt::NoBrush);
  for (const QLineF& line : picture.lines) p.drawLine(line);
  // The circle is centred on the grid whatever the marker's position; a radius of 0 means there is
  // none.
  if (picture.circle > 0) p.drawEllipse(QPointF(12, 12), picture.circle, picture.circle);
  pxaPaintSnapMarker(p, picture.marker, picture.at, picture.radius, 2);
}

struct IconRow {
  const char* name;
  void (*paint)(QPainter&);
};
constexpr IconRow kIcons[] = {
    {"open", &paintOpen},
    {"save", &paintSave},
    {"undo", &paintUndo},
    {"redo", &paintRedo},
    {"pan", &paintPan},
    {"zoom-window", &paintZoomWindow},
    {"zoom-extents", &paintZoomExtents},
    {"zoom-previous", &paintZoomPrevious},
};

// The picture at 24 and 48 pixels.
QIcon painted(const std::function<void(QPainter&)>& paint) {
  QIcon icon;
  // The larger pixmap lets Qt show a sharp picture on screens with two pixels to the unit.
  for (const int size : {24, 48}) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it has to be cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    paint(painter);
    // Painting must be finished before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QIcon pxaToolIcon(const char* name) {
  for (const IconRow& row : kIcons)
    if (std::strcmp(row.name, name) == 0) return painted(row.paint);
  // The lambda below holds a reference to a row of this static table, and painted() calls it
  // before returning, so the reference stays valid.
  for (const SnapPicture& picture : kSnapPictures)
    if (std::strcmp(picture.name, name) == 0)
      return painted([&picture](QPainter& p) { paintSnap(p, picture); });
  return {};
}
