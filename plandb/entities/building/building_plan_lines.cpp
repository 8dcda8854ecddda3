// The building's plan lines worked out from its outlines: inner lines, green lines and the shadow
// band, and the window rectangles of the window-line mode and the sloped faces in plan.
#include <memory>
#include <vector>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

constexpr std::intptr_t kInnerMarker = 1;
constexpr std::intptr_t kShadowMarker = 4;
constexpr std::intptr_t kGreenMarker = 7;
constexpr std::intptr_t kWindowMarkers = 10000;  // plus the window record's index
constexpr Adesk::UInt16 kPlanLineRed = 1;
constexpr Adesk::UInt16 kGreen = 3;
constexpr double kGreenOffset = 1.5;
constexpr double kShadowStep = 2.0;

// The offset curves of an outline that lie on the wanted side, with width and thickness 0.
template <class Keep>
std::vector<std::unique_ptr<AcDbPolyline>> offsetsOnSide(const BuildingEntity& building,
                                                         const AcDbPolyline& outline,
                                                         double distance, Keep keep) {
  // The host returns newly allocated curves as raw pointers. They are put under ownership before
  // the status is tested, so rejected curves and those of a failed call are freed on return.
  AcDbVoidPtrArray curves;
  const Acad::ErrorStatus es = outline.getOffsetCurves(distance, curves);
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (void* curve : curves) owned.emplace_back(static_cast<AcDbEntity*>(curve));
  std::vector<std::unique_ptr<AcDbPolyline>> kept;
  if (es != Acad::eOk) return kept;
  for (auto& curve : owned) {
    auto* pline = AcDbPolyline::cast(curve.get());
    int where = 0;
    // The callers read where as 1 for a curve within the outline and -1 for one outside it. Curves
    // that are not polylines are dropped, as are those M_IsInPolyon cannot place.
    if (!pline || !building.M_IsInPolyon(pline, &outline, distance, where) || !keep(where))
      continue;
    pline->setConstantWidth(0);
    pline->setThickness(0);
    // Gives up the first ownership so that kept becomes the only owner; otherwise the polyline
    // would be deleted twice.
    curve.release();
    kept.emplace_back(pline);
  }
  return kept;
}

}  // namespace

void BuildingEntity::makeInnerLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  // One of the two sides lies inside the building.
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    // Which side a signed distance falls on depends on the outline's direction, so both signs are
    // tried and M_makeInnerLine keeps only the curves on the building's side.
    M_makeInnerLine(static_cast<int>(i), m_plines[i].get(), m_offdist, draw, pieces);
    M_makeInnerLine(static_cast<int>(i), m_plines[i].get(), -m_offdist, draw, pieces);
  }
}

void BuildingEntity::M_makeInnerLine(int outlineIndex, const AcDbPolyline* outline, double distance,
                                     AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  if (!outline) return;
  // Inside the outer outline, or outside a courtyard.
  auto inside = [&](int where) { return outlineIndex == 0 ? where == 1 : where == -1; };
  for (auto& line : offsetsOnSide(*this, *outline, distance, inside)) {
    if (!draw) {
      line->setColor(color());
      addPiece(pieces, std::move(line));
      continue;
    }
    draw->subEntityTraits().setTrueColor(color());
    draw->subEntityTraits().setSelectionMarker(kInnerMarker);
    draw->geometry().pline(*line);
  }
}

// The setting is read on each call, and any value but 1 leaves the green lines out.
void BuildingEntity::makeGreenLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  int on = 0;
  M_GetViewGreenLineFlg(0, on);
  if (on != 1) return;
  for (std::size_t i = 0; i < m_plines.size(); ++i)
    M_makeGreenLine(draw, static_cast<int>(i), m_plines[i].get(), pieces);
}

void BuildingEntity::M_makeGreenLine(AcGiWorldDraw* draw, int outlineIndex,
                                     const AcDbPolyline* outline, AcDbVoidPtrArray& pieces) const {
  if (!outline) return;
  // Outside the building, or inside a courtyard.
  auto outside = [&](int where) { return outlineIndex == 0 ? where == -1 : where == 1; };
  // Only the positive distance is tried, unlike the inner lines. This relies on the outer outline
  // running counter-clockwise and the courtyards clockwise, as addPline and setPline store them;
  // an outline running the other way would have its offset on the refused side.
  for (auto& line : offsetsOnSide(*this, *outline, kGreenOffset, outside)) {
    if (!draw) {
      line->setColorIndex(kGreen);
      addPiece(pieces, std::move(line));
      continue;
    }
    draw->subEntityTraits().setColor(kGreen);
    draw->subEntityTraits().setSelectionMarker(kGreenMarker);
    draw->geometry().pline(*line);
  }
}

void BuildingEntity::makeShadow(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  for (const auto& pline : m_plines) M_DrawShadow(pline.get(), draw, pieces);
}

void BuildingEntity::M_DrawShadow(const AcDbPolyline* outline, AcGiWorldDraw* draw,
                                  AcDbVoidPtrArray&) const {
  // The shadow exists only as drawn graphics: without a context nothing is made, and the pieces
  // array is left unnamed for that reason.
  if (!draw || !outline) return;
  AcGePoint3dArray samples;
  if (!GetArcPlineVertex(outline, kShadowStep, samples)) return;
  // The full height above zero counts, base elevation and stilt floor included: 0.5 + 2.5 + 1 + 16
  // = 20, which at an m_shdwdist of 0.5 gives a shadow 10 long.
  const double length = (m_elev + m_parkhgt + m_topwallhgt + totalFloorHeight()) * m_shdwdist;
  // The fill is the shadow's alone: what is drawn after it keeps the fill type it had.
  const AcGiFillType fill = draw->subEntityTraits().fillType();
  draw->subEntityTraits().setTrueColor(building::packedColour(m_shdwcolor));
  draw->subEntityTraits().setFillType(kAcGiFillAlways);
  // The band each edge sweeps along the shadow's direction.
  for (int i = 0; i < samples.length(); ++i) {
    const AcGePoint3d& p = samples[i];
    // The remainder joins the last sample back to the first, so the closing edge gets its band
    // too.
    const AcGePoint3d& q = samples[(i + 1) % samples.length()];
    // Corners 2 and 3 are placeholders that the next two calls overwrite. The order p, q, moved q,
    // moved p goes round the band; swapping the last two would make its sides cross.
    AcGePoint3d band[4] = {p, q, q, p};
    M_Polar(q, m_shdwang, length, band[2]);
    M_Polar(p, m_shdwang, length, band[3]);
    draw->subEntityTraits().setSelectionMarker(kShadowMarker);
    draw->geometry().polygon(4, band);
  }
  draw->subEntityTraits().setFillType(fill);
}

// The three lists run in parallel: entry w of each describes the same window, and the record
// number travels along for the marker.
void BuildingEntity::M_MakeWindowLine(AcGiWorldDraw* draw) const {
  if (!draw) return;
  AcGePoint3dArray starts, ends;
  AcGeIntArray records;
  M_GetWinPts(starts, ends, records);
  for (int w = 0; w < records.length(); ++w)
    M_MakePlanWinLine(draw, starts[w], ends[w], records[w]);
}

// Draws a rectangle around the window's line, half of m_linewidth to either side. From (0, 0) to
// (2, 0) with a width of 0.4 the corners are (0, 0.2), (2, 0.2), (2, -0.2) and (0, -0.2).
void BuildingEntity::M_MakePlanWinLine(AcGiWorldDraw* draw, const AcGePoint3d& start,
                                       const AcGePoint3d& end, int index) const {
  const double a = M_Angle(start, end);
  const double w = m_linewidth / 2;
  // The heights are dropped so that windows of different floors lie flat in the plan.
  const AcGePoint3d s(start.x, start.y, 0), e(end.x, end.y, 0);
  AcGePoint3d corners[5];
  M_Polar(s, a + M_PI / 2, w, corners[0]);
  M_Polar(e, a + M_PI / 2, w, corners[1]);
  M_Polar(e, a - M_PI / 2, w, corners[2]);
  M_Polar(s, a - M_PI / 2, w, corners[3]);
  // A polyline drawn this way does not close itself, so the first corner is repeated as the fifth
  // point.
  corners[4] = corners[0];
  // Record 12 gets marker 10012, far from the small numbers of the other plan parts, and the index
  // can be recovered by subtracting the base.
  draw->subEntityTraits().setSelectionMarker(kWindowMarkers + index);
  draw->subEntityTraits().setColor(kPlanLineRed);
  draw->geometry().polyline(5, corners);
}

void BuildingEntity::makeRoofFace(AcGiWorldDraw* draw, AcDbVoidPtrArray&) const {
  if (!draw) return;
  const AcGePoint3dArray& points = m_slopeFaces.points;
  const AcGeIntArray& faces = m_slopeFaces.faces;
  // For a list 3, 0, 1, 2 the visit gets first 1, count 3 and present 3. Holes have a negative
  // count and are skipped together with loops of a single vertex.
  building::forEachLoop(faces, [&](int first, int count, int present) {
    if (count <= 1) return;
    // An index outside the vertices is skipped rather than drawn at the origin.
    AcGePoint3dArray face;
    // Running to present rather than count keeps the reads inside the list when the last loop is
    // cut short.
    for (int j = 0; j < present; ++j)
      if (const int v = faces[first + j]; points.isValid(v))
        face.append(AcGePoint3d(points[v].x, points[v].y, 0));
    if (face.isEmpty()) return;
    // Closes the ring only if its ends do not already meet within m_tol, which avoids an extra
    // segment of no length.
    if (!face.last().isEqualTo(face.first(), m_tol)) face.append(face.first());
    draw->geometry().polyline(static_cast<std::uint32_t>(face.length()), face.asArrayPtr());
  });
}

}  // namespace plandb
