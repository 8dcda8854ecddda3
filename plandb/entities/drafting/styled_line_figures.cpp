// The styled line's figures: one per dash quad by `type`, and the six arrowheads.
#include <cmath>
#include <numbers>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"

namespace {

constexpr double kQuarter = std::numbers::pi / 2;
constexpr double kDegree = std::numbers::pi / 180;

AcGePoint3d mid(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  AcGePoint3d p;
  M_Polar(from, angle, distance, p);
  return p;
}

// The point moved by `distance` along the direction.
AcGePoint3d along(const AcGePoint3d& from, const AcGeVector3d& direction, double distance) {
  // The distance is in drawing units only for a unit direction; a negative one moves backwards.
  return from + direction * distance;
}

AcGeVector3d directionOf(double angle) { return {std::cos(angle), std::sin(angle), 0}; }

// The arrowheads' polygons, in band widths, x along the arrow.
AcGePoint2d polar2d(const AcGePoint2d& from, double angle, double distance) {
  return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle)};
}

// `shape` counts from 1 and must be 1 to 6, as it is not checked here. The origin is the path's
// end and positive x lies beyond it, so the first head reaches one band width past the path. The
// arrays are built once and shared by reference.
const AcGePoint2dArray& arrowShape(int shape) {
  static const AcGePoint2dArray shapes[6] = {
      {{0, 0.5}, {0.5, 0.5}, {0.5, 1}, {1, 0}, {0.5, -1}, {0.5, -0.5}, {0, -0.5}},
      [] {
        // The barbs' tips: half a width out from the head's back corners, square to its edges.
        const double k = 0.5 / std::sqrt(1.25);
        // k is about 0.447, so the offset (k, k / 2) has length 0.5 and puts the tip near (0.947,
        // 1.224). The tip 1.559 is where the line from there, parallel to the first shape's head
        // edge (0.5, -1), meets the axis: 0.947 + 1.224 / 2.
        return AcGePoint2dArray{{0, 0.5},   {0.75, 0.5},           {0.5, 1},  {0.5 + k, 1 + k / 2},
                                {1.559, 0}, {0.5 + k, -1 - k / 2}, {0.5, -1}, {0.75, -0.5},
                                {0, -0.5}};
      }(),
      {{0, 0.5},
       {1, 0.5},
       {0.425, 1.075},
       {1.425, 1.075},
       {2.5, 0},
       {1.425, -1.075},
       {0.425, -1.075},
       {1, -0.5},
       {0, -0.5}},
      {{0, 0.5},
       {0.75, 0.5},
       {0.375, 1.075},
       {2.23695, 0},
       {0.375, -1.075},
       {0.75, -0.5},
       {0, -0.5}},
      [] {
        // This is a chevron of thickness 0.8 with arms 2.5 long, swept back at 120 degrees either
        // side of the axis. The outer corners lie 0.8 square to the arms, at 30 degrees, and
        // 0.92376 is 0.8 / cos 30, the same thickness measured along the axis. Changing the
        // thickness means changing all of these together.
        const AcGePoint2d p0(0.8, 0);
        const AcGePoint2d p1 = polar2d(p0, 120 * kDegree, 2.5);
        const AcGePoint2d p5 = polar2d(p0, -120 * kDegree, 2.5);
        return AcGePoint2dArray{p0,
                                p1,
                                polar2d(p1, 30 * kDegree, 0.8),
                                {0.8 + 0.92376, 0},
                                polar2d(p5, -30 * kDegree, 0.8),
                                p5};
      }(),
      {{0.537024, 0}, {0, 1.875}, {4.287024, 0}, {0, -1.875}},
  };
  return shapes[shape - 1];
}

}  // namespace

// Called once per dash and pass. The railway, the band with a circle and the zigzag return at once
// in the shadow pass, so they cast no shadow.
void AcdbPxaLine::DrawSegs(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                           const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                           int pass) const {
  if (quad.length() != 4) return;
  switch (m_type) {
    case kPlainBand: figure(mode, quad, colour, entities, pass); break;
    case kRailway: DrawRailway(mode, quad, colour, entities, pass); break;
    // The circle has a routine for each pass, because its shadow needs the curve turned into
    // points while the figure is drawn as a true circle.
    case kCircles:
      if (pass == 1)
        DrawCircleShodw(mode, quad, colour, entities, pass);
      else
        DrawCircleHtch(mode, quad, colour, entities, pass);
      break;
    case kCrossArrows: DrawArwSegsV(mode, quad, colour, entities, pass); break;
    case kTriangles: DrawTriangle(mode, quad, colour, entities, pass); break;
    case kDiamonds: DrawDiamond(mode, quad, colour, entities, pass); break;
    case kBandWithCircle: DrawRegAndCir(mode, quad, colour, entities, pass); break;
    case kStars: DrawPentacle(mode, quad, colour, entities, pass); break;
    case kArrowsAlong: DrawArwSegsH(mode, quad, colour, entities, pass); break;
    case kZigzag: DrawWaveLine(mode, quad, colour, entities, pass); break;
    // A type outside the ten draws no dashes, though M_DrawPxaEnt still draws the arrowheads.
    default: break;
  }
}

// Polygon figures and arrowheads come through here, so the fill, line and shadow flags act on them
// alike. The line colour plays no part in pass 1.
void AcdbPxaLine::figure(AcGiWorldDraw* mode, const AcGePoint3dArray& points,
                         const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                         int pass) const {
  if (pass == 1)
    DrawShodw(mode, points, entities);
  else
    DrawRegion(mode, points, m_fillflg, colour, entities);
}

void AcdbPxaLine::DrawRailway(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                              const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                              int pass) const {
  if (q.length() != 4 || pass != 0) return;
  // The dash is cut halfway along its right and left sides. The first half is filled whatever
  // fillflg says, and the second half is left open with its outline.
  const AcGePoint3d mA = mid(q[0], q[3]), mB = mid(q[1], q[2]);
  DrawRegion(mode, AcGePoint3dArray{q[0], q[1], mB, mA}, 1, colour, entities);
  DrawRegion(mode, AcGePoint3dArray{mA, mB, q[2], q[3]}, 0, colour, entities);
}

// The smaller of the dash's start width and its left side sets the diameter: a dash 4 across and
// 10 long gets radius 2. The centre is the middle of the diagonal from q[0] to q[2]. Callers check
// for four points first.
void AcdbPxaLine::circleOf(const AcGePoint3dArray& q, AcGePoint3d& centre, double& radius) const {
  const double d = std::min(q[0].distanceTo(q[1]), q[1].distanceTo(q[2]));
  centre = mid(q[0], q[2]);
  centre.z = 0;
  radius = d / 2;
}

void AcdbPxaLine::DrawCircleHtch(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                                 const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                                 int pass) const {
  if (q.length() != 4 || pass != 0) return;
  AcGePoint3d c;
  double r = 0;
  circleOf(q, c, r);
  // Two opposite points are enough: a bulge is the tangent of a quarter of the arc's angle, so a
  // bulge of 1 makes each side a half circle.
  const AcGePoint2dArray ends{{c.x - r, c.y}, {c.x + r, c.y}};
  if (m_fillflg == 1) {
    if (mode) {
      AcGiSubEntityTraits& traits = mode->subEntityTraits();
      traits.setFillType(kAcGiFillAlways);
      AcCmEntityColor fill;
      fill.setColor(m_fillcolr);
      traits.setTrueColor(AcCmEntityColor(fill.red(), fill.green(), fill.blue()));
      mode->geometry().circle(c, r, AcGeVector3d::kZAxis);
    } else {
      // The hatch loop repeats its first vertex to close; that extra vertex starts no arc, so its
      // bulge is 0.
      MakeHatch(AcGePoint2dArray{ends[0], ends[1], ends[0]}, AcGeDoubleArray{1.0, 1.0, 0.0},
                m_fillcolr, entities);
    }
  }
  if (m_lnflg == 1 || m_fillflg == 0)
    drawPolyline(mode, ends, AcGeDoubleArray{1.0, 1.0}, true, colour, entities);
}

void AcdbPxaLine::DrawCircleShodw(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                                  const AcCmEntityColor&, AcDbVoidPtrArray& entities,
                                  int pass) const {
  if (q.length() != 4 || pass != 1) return;
  AcGePoint3d c;
  double r = 0;
  circleOf(q, c, r);
  // This polyline lives on the stack just to be sampled, and is not handed out. DrawShodw sweeps
  // straight edges, so the circle must first become a polygon.
  AcDbPolyline circle(2);
  circle.addVertexAt(0, AcGePoint2d(c.x - r, c.y), 1);
  circle.addVertexAt(1, AcGePoint2d(c.x + r, c.y), 1);
  circle.setClosed(true);
  AcGePoint3dArray points;
  if (M_GetCurvePts(&circle, points) && !points.isEmpty()) DrawShodw(mode, points, entities);
}

void AcdbPxaLine::DrawArwSegsV(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                               const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                               int pass) const {
  if (q.length() != 4) return;
  // The arrow lies across the dash, pointing from the right side to the left. The angle a runs
  // from right to left, so a quarter turn back from it is the path's direction.
  const double across = q[0].distanceTo(q[1]), length = q[1].distanceTo(q[2]);
  const double a = M_Angle(q[0], q[1]);
  const AcGeVector3d x = directionOf(a - kQuarter), y = directionOf(a);
  // With q[0] at (0, 0), across 4 and length 8, the points are (2, 0), (2, 3), (0, 3), (4, 4), (8,
  // 3), (6, 3) and (6, 0): a shaft half the dash long and a head in the last quarter of the width.
  AcGePoint3dArray p;
  p.setLogicalLength(7);
  p[0] = along(q[0], x, length / 4);
  p[1] = along(p[0], y, 3 * across / 4);
  p[2] = along(p[1], x, -length / 4);
  p[3] = along(q[1], x, length / 2);
  // Filled from the end backwards, because p[5] is derived from p[6] and p[4] from p[5].
  p[6] = along(q[0], x, 3 * length / 4);
  p[5] = along(p[6], y, 3 * across / 4);
  p[4] = along(p[5], x, length / 4);
  figure(mode, p, colour, entities, pass);
}

void AcdbPxaLine::DrawTriangle(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                               const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                               int pass) const {
  if (q.length() != 4) return;
  // The base is the dash's start edge and the apex the middle of its end edge, so the triangle
  // points along the path.
  const AcGePoint3dArray p{q[0], q[1], mid(q[2], q[3])};
  figure(mode, p, colour, entities, pass);
}

void AcdbPxaLine::DrawDiamond(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                              const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                              int pass) const {
  if (q.length() != 4) return;
  // Joining the middles of the four sides in order lets the diamond follow a dash that is skewed
  // at a bend.
  const AcGePoint3dArray p{mid(q[0], q[1]), mid(q[1], q[2]), mid(q[2], q[3]), mid(q[3], q[0])};
  figure(mode, p, colour, entities, pass);
}

void AcdbPxaLine::DrawRegAndCir(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                                const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                                int pass) const {
  if (q.length() != 4 || pass != 0) return;
  // The circle comes first so that the band's outline lies on top. The circle follows the fill and
  // line flags, while the band, passed with fill 0, is outlined regardless of them.
  DrawCircleHtch(mode, q, colour, entities, pass);
  DrawRegion(mode, q, 0, colour, entities);
}

// The star's angles are absolute: one point faces +X whatever the path's direction.
void AcdbPxaLine::DrawPentacle(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                               const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                               int pass) const {
  if (q.length() != 4) return;
  AcGePoint3d c;
  double outer = 0;
  circleOf(q, c, outer);
  // cos 72 / cos 36 is about 0.382, the ratio of a regular five-pointed star whose edges line up
  // through opposite notches: an outer radius of 10 gives an inner radius of about 3.82.
  const double inner = std::fabs(outer * std::cos(72 * kDegree) / std::cos(36 * kDegree));
  AcGePoint3dArray p;
  // Ten vertices 36 degrees apart alternate between the radii, even ones being points and odd ones
  // notches.
  for (int k = 0; k < 10; ++k) p.append(polar(c, k * 36 * kDegree, k % 2 == 0 ? outer : inner));
  figure(mode, p, colour, entities, pass);
}

void AcdbPxaLine::DrawArwSegsH(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                               const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                               int pass) const {
  if (q.length() != 4) return;
  const AcGePoint3d m0 = mid(q[0], q[1]), m1 = mid(q[2], q[3]);
  const double length = q[0].distanceTo(q[3]), across = q[0].distanceTo(q[1]);
  const double a = M_Angle(m0, m1);
  // k is where the head begins, three quarters along the centre line. For a dash 8 long and 4
  // across, the shaft runs from 0 to 6 at 1 either side, the head spreads to 2 either side at 6,
  // and the tip is at 8.
  const AcGePoint3d k = polar(m0, a, 3 * length / 4);
  const AcGePoint3dArray p{polar(m0, a - kQuarter, across / 4),
                           polar(m0, a + kQuarter, across / 4),
                           polar(k, a + kQuarter, across / 4),
                           polar(k, a + kQuarter, across / 2),
                           m1,
                           polar(k, a - kQuarter, across / 2),
                           polar(k, a - kQuarter, across / 4)};
  figure(mode, p, colour, entities, pass);
}

void AcdbPxaLine::DrawWaveLine(AcGiWorldDraw* mode, const AcGePoint3dArray& q,
                               const AcCmEntityColor& colour, AcDbVoidPtrArray& entities,
                               int pass) const {
  // Being an open line, the zigzag has nothing to fill or to cast a shadow, so it ignores fillflg
  // and lnflg and is drawn in pass 0.
  if (q.length() != 4 || pass != 0) return;
  const AcGePoint3d mA = mid(q[0], q[3]), mB = mid(q[1], q[2]);
  AcGePoint2dArray points;
  // The points alternate between the right side and the left side's quarter points. A dash 8 long
  // and 4 across gives (0, 0), (2, 4), (4, 0), (6, 4) and (8, 0), so it starts and ends on the
  // right side.
  for (const AcGePoint3d& p : {q[0], mid(q[1], mB), mA, mid(q[2], mB), q[3]})
    points.append(AcGePoint2d(p.x, p.y));
  AcGeDoubleArray bulges;
  for (int i = 0; i < points.length(); ++i) bulges.append(0.0);
  drawPolyline(mode, points, bulges, false, colour, entities);
}

// --- arrowheads ---

void AcdbPxaLine::DrawArrows(AcGiWorldDraw* mode, const AcGePoint3d& first, const AcGePoint3d& last,
                             double startAngle, double endAngle, const AcCmEntityColor& colour,
                             AcDbVoidPtrArray& entities, int pass) const {
  using Shape = void (AcdbPxaLine::*)(AcGiWorldDraw*, const AcGePoint3d&, double,
                                      const AcCmEntityColor&, AcDbVoidPtrArray&, int) const;
  // The order must match the arwflg codes: code 1 takes the first entry. A new head needs an entry
  // here, a polygon in arrowShape, a PXA_ARROW line, a declaration and a wider range check below.
  static constexpr Shape kShapes[] = {&AcdbPxaLine::DrawArrow1, &AcdbPxaLine::DrawArrow2,
                                      &AcdbPxaLine::DrawArrow3, &AcdbPxaLine::DrawArrow4,
                                      &AcdbPxaLine::DrawArrow5, &AcdbPxaLine::DrawArrow6};
  // Code 0 means no arrowheads, and codes above 6 are treated the same way, which also keeps the
  // table index in range.
  if (m_arwflg < 1 || m_arwflg > 6) return;
  const Shape shape = kShapes[m_arwflg - 1];
  // arwtwoflg 1 puts a head at the start, 2 at the end and 3 at both; other values draw none.
  if (m_arwtwoflg == 1 || m_arwtwoflg == 3)
    (this->*shape)(mode, first, startAngle, colour, entities, pass);
  if (m_arwtwoflg == 2 || m_arwtwoflg == 3)
    (this->*shape)(mode, last, endAngle, colour, entities, pass);
}

void AcdbPxaLine::drawArrowShape(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                                 const AcGePoint2dArray& shape, const AcCmEntityColor& colour,
                                 AcDbVoidPtrArray& entities, int pass) const {
  // The axes carry the band width, so shapes given in widths come out in drawing units: with width
  // 2, the first head's tip at x = 1 lands 2 units beyond the end. y is a quarter turn
  // counterclockwise from x.
  const AcGeVector3d x = directionOf(angle) * m_width, y = directionOf(angle + kQuarter) * m_width;
  AcGePoint3dArray p;
  for (const AcGePoint2d& v : shape) p.append(end + x * v.x + y * v.y);
  figure(mode, p, colour, entities, pass);
}

// Each expansion defines one member with the signature the kShapes table expects, and passes its
// own number on as the shape to look up.
#define PXA_ARROW(N)                                                                        \
  void AcdbPxaLine::DrawArrow##N(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle, \
                                 const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, \
                                 int pass) const {                                          \
    drawArrowShape(mode, end, angle, arrowShape(N), colour, entities, pass);                \
  }
PXA_ARROW(1)
PXA_ARROW(2)
PXA_ARROW(3)
PXA_ARROW(4)
PXA_ARROW(5)
PXA_ARROW(6)
#undef PXA_ARROW
