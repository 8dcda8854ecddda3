// The building's balconies and stilt pillars in 3D, and the view lines that stand in for the
// whole model while the enabler's view-lines switch is on.
#include <cmath>
#include <memory>
#include <numbers>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/entities/building/building_walls.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace plandb {

namespace {

using building::drawShell;

constexpr double kBalconyGrowth = 0.15;  // a balcony is shown this much outside its outline
constexpr double kRailingExtra = 0.2;    // above the balcony's own height
// Sampling step of the enlarged outline; each two neighbouring samples become one railing panel.
constexpr double kBalconyStep = 0.4;
constexpr double kPillarSide = 0.5;
constexpr double kPillarSpacing = 4.5;          // the most a wall's pillars stand apart
constexpr double kDirectionStep = 0.5;          // outlines sampled only to learn their direction
// Starts well above the fixed markers, so that record 3 gets 103 and meets none of them. The
// number follows the position in the list and changes when an earlier record is deleted.
constexpr std::intptr_t kBalconyMarkers = 100;  // plus the balcony record's index
constexpr std::intptr_t kPillarMarker = 23;
// The view lines use the plan's markers.
constexpr std::intptr_t kOutlineMarker = 0;
constexpr std::intptr_t kRoofMarker = 5;
// One letter apart from kBalconyMarkers: this single value marks the balcony view lines, while the
// other numbers the 3D balconies one by one.
constexpr std::intptr_t kBalconyMarker = 6;

// The four sides of a pillar: ring 0 to 3 below, 4 to 7 above; no top and no bottom.
constexpr int kPillarFaces[] = {4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7};

AcGePoint3d at(const AcGePoint3d& p, double z) { return {p.x, p.y, z}; }

}  // namespace

// Draws a slab and a railing for each balcony from one sampled outline. If neither offset
// succeeds, the point list stays empty and both drawing methods return without output.
void BuildingEntity::M_DrawBalcony(AcGiViewportDraw* draw) const {
  for (std::size_t j = 0; j < m_balconys.size(); ++j) {
    const BalconyParm& balcony = m_balconys[j];
    // A record above the current top floor is skipped, not deleted: with 6 floors, those on floors
    // 0 to 5 are drawn. Records can also lack an outline, as the drawing-file reader leaves it out
    // below 3 vertices.
    if (balcony.floor >= floorCount() || !balcony.outline) continue;
    const double level = floorLevel(balcony.floor) + balcony.offset;
    AcGePoint3dArray points;
    // Whichever way the outline runs, one of the two offsets lies outside it.
    if (!M_GetBalconyOutLine(balcony.outline.get(), kBalconyGrowth, points))
      M_GetBalconyOutLine(balcony.outline.get(), -kBalconyGrowth, points);
    const int clockwise = M_PolyIsClockWise(points);
    const std::intptr_t marker = kBalconyMarkers + static_cast<std::intptr_t>(j);
    M_DrawBalconyBottom(draw, marker, level, points, clockwise);
    // The slab and the railing share the marker, so both lead to the same record. A parapet of 1.0
    // gives a railing of 1.2 above the slab.
    M_DrawBalconyHeight(draw, marker, level, balcony.height + kRailingExtra, points, clockwise);
  }
}

// Returns 1 only for a single offset curve that M_IsInPolyon reports as -1. The output is assigned
// last, so a failed first try leaves it empty for the caller's second one.
int BuildingEntity::M_GetBalconyOutLine(const AcDbPolyline* outline, double distance,
                                        AcGePoint3dArray& points) const {
  if (!outline) return 0;
  AcDbVoidPtrArray curves;
  const Acad::ErrorStatus es = outline->getOffsetCurves(distance, curves);
  // The caller owns the curves from getOffsetCurves. They are taken over before any check, so that
  // each early return frees them too.
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (void* curve : curves) owned.emplace_back(static_cast<AcDbEntity*>(curve));
  // An offset can fall apart into several curves, and these would not make one slab.
  if (es != Acad::eOk || owned.size() != 1) return 0;
  const auto* offset = AcDbPolyline::cast(owned.front().get());
  int where = 0;
  if (!offset || !M_IsInPolyon(offset, outline, distance, where) || where != -1) return 0;
  AcGePoint3dArray sampled;
  if (!GetArcPlineVertex(offset, kBalconyStep, sampled)) return 0;
  points = std::move(sampled);
  return 1;
}

void BuildingEntity::M_DrawBalconyBottom(AcGiViewportDraw* draw, std::intptr_t marker, double level,
                                         const AcGePoint3dArray& points, int clockwise) const {
  const int n = points.length();
  if (n < 1) return;
  // The slab looks up.
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  // The face list holds the vertex count followed by the indices, so the whole slab is one face.
  faces.append(n);
  for (int j = 0; j < n; ++j) {
    // A clockwise outline is read from its end: with 4 points the order becomes 3, 2, 1, 0, which
    // turns the face upwards.
    vertices.append(at(points[clockwise ? n - 1 - j : j], level));
    faces.append(j);
  }
  drawShell(*this, draw, vertices, faces, m_materialId, marker, nullptr);
}

void BuildingEntity::M_DrawBalconyHeight(AcGiViewportDraw* draw, std::intptr_t marker, double level,
                                         double height, const AcGePoint3dArray& points,
                                         int clockwise) const {
  // One point makes no panel. The list is not closed here either: the last point meets the first
  // only if the samples repeat it.
  if (points.length() < 2) return;
  AcGePoint3dArray vertices, mapping;
  AcGeIntArray faces;
  // The railing looks outward; its texture shows once on every segment.
  static const int kOrder[2][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}};
  static const AcGePoint3d kTile[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (int j = 1; j < points.length(); ++j) {
    // Panels share no vertices, since a shared corner would need two different texture positions.
    // Five points give 4 panels with 20 vertices.
    const int base = vertices.length();
    vertices.append(at(points[j - 1], level));
    vertices.append(at(points[j], level));
    vertices.append(at(points[j], level + height));
    vertices.append(at(points[j - 1], level + height));
    for (const AcGePoint3d& uv : kTile) mapping.append(uv);
    faces.append(4);
    for (int k : kOrder[clockwise ? 1 : 0]) faces.append(base + k);
  }
  drawShell(*this, draw, vertices, faces, m_balMatId, marker, mapping.asArrayPtr());
}

// Sets pillars along every outline segment, beginning at its start point. A straight segment's end
// gets none from that segment, because the next one starts there.
void BuildingEntity::M_DrawParkHeight(AcGiViewportDraw* draw) const {
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    const AcDbPolyline& pline = *m_plines[i];
    AcGePoint3dArray samples;
    if (!GetArcPlineVertex(&pline, kDirectionStep, samples)) continue;
    const bool clockwise = M_PolyIsClockWise(samples) != 0;
    // The pillars stand on the building's side of the outline.
    const int side = (i == 0) != clockwise ? 1 : 0;
    for (unsigned k = 0; k < pline.numSegments(); ++k) {
      if (pline.segType(k) == AcDbPolyline::kLine) {
        AcGeLineSeg3d line;
        pline.getLineSegAt(k, line);
        const AcGePoint3d s = at(line.startPoint(), 0), e = at(line.endPoint(), 0);
        const double alpha = M_Angle(s, e), length = s.distanceTo(e);
        M_DrawPillar(draw, s, alpha, side);
        // The quotient is cut to a whole number: 14 units give 3 parts, with pillars at 0, 4.67
        // and 9.33. Below 9 units the loop does not run, so the division by parts never meets
        // zero.
        const int parts = static_cast<int>(length / kPillarSpacing);
        for (int l = 1; l < parts; ++l) {
          AcGePoint3d p;
          M_Polar(s, alpha, length * l / parts, p);
          M_DrawPillar(draw, p, alpha, side);
        }
      } else if (pline.segType(k) == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        pline.getArcSegAt(k, arc);
        const AcGePoint3d c = at(arc.center(), 0), s = at(arc.startPoint(), 0);
        // The angle from the centre plus a quarter turn is the tangent: at angle 0 the pillar is
        // turned to 90 degrees.
        M_DrawPillar(draw, s, M_Angle(c, s) + std::numbers::pi / 2, side);
        AcGePoint3dArray along;
        arc.getSamplePoints(static_cast<int>(arc.length() / kPillarSpacing), along);
        // Sample 0 is passed over, as the arc's start has its pillar already.
        for (int l = 1; l < along.length(); ++l) {
          const AcGePoint3d p = at(along[l], 0);
          M_DrawPillar(draw, p, M_Angle(c, p) + std::numbers::pi / 2, side);
        }
      }
    }
  }
}

// Builds a square with one corner on the outline, one side along the direction and the rest to the
// left for side 1 or to the right for side 0.
void BuildingEntity::M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3d& corner,
                                  double direction, int side) const {
  const double across = direction + (side ? 1 : -1) * std::numbers::pi / 2;
  AcGePoint3d q1, q2, q3;
  M_Polar(corner, direction, kPillarSide, q1);
  M_Polar(corner, across, kPillarSide, q3);
  M_Polar(q1, across, kPillarSide, q2);
  // Both rings run counter-clockwise, so that the sides look out.
  const AcGePoint3d ring[4] = {side ? corner : q1, side ? q1 : corner, side ? q2 : q3,
                               side ? q3 : q2};
  AcGePoint3dArray vertices;
  // The lower ring must come first, because kPillarFaces counts it as vertices 0 to 3.
  for (double z : {m_elev, m_elev + m_parkhgt})
    for (const AcGePoint3d& p : ring) vertices.append(at(p, z));
  AcGeIntArray faces;
  for (int f : kPillarFaces) faces.append(f);
  drawShell(*this, draw, vertices, faces, m_materialId, kPillarMarker, nullptr);
}

void BuildingEntity::M_ViewLines(AcGiViewportDraw* draw) const {
  // M_Explode runs the viewport drawing with a null draw, and the lambda below dereferences it.
  if (!draw) return;
  auto drawLine = [&](std::unique_ptr<AcDbPolyline> copy, std::intptr_t marker) {
    // Traits apply to what is drawn after them, so they are set before the geometry. The copy
    // lives until the lambda returns.
    draw->subEntityTraits().setSelectionMarker(marker);
    draw->subEntityTraits().setSectionable(true);
    draw->geometry().draw(copy.get());
  };
  for (const auto& pline : m_plines) drawLine(pieceCopy(*pline, m_linewidth, true), kOutlineMarker);
  // The records addMulBalconyplines makes for one group have the same outline on different floors,
  // so in plan one line can stand for them.
  building::forFirstOfGroups(m_balconys, [&](const BalconyParm& balcony) {
    if (balcony.outline) drawLine(pieceCopy(*balcony.outline, 0, false), kBalconyMarker);
  });
  for (const auto& pline : m_roofPlines) drawLine(pieceCopy(*pline, 0, true), kRoofMarker);
}

}  // namespace plandb
