// The pergola's plan (beams as single or double lines, crossbars) and its 3D view (beam, crossbar
// and pillar boxes as shells).
#include <array>
#include <cmath>
#include <memory>
#include <set>

#include "host/gi/draw.h"
#include "plandb/entities/landscape/pergola.h"
#include "plandb/entities/landscape/pergola_layout.h"
#include "plandb/entities/landscape/polyline_sampling.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/points.h"

namespace {

// Markers passed along with the drawn pieces: beam lines, then crossbars and the caps of double
// beams, then the 3D shells. Beams, crossbars and pillars share the one 3D marker, so it does not
// tell them apart.
constexpr std::intptr_t kBeamMarker = 1, kBarMarker = 2, kSolidMarker = 10;
// Distance before and after a station at which planCrossbar samples the path; the two samples lie
// 0.002 apart along it.
constexpr double kProbe = 0.001;
// Sampling step for the beams in 3D: an arc becomes straight boxes about this long.
constexpr double kBeamStep = 1.0;

using Curves = std::vector<std::unique_ptr<AcDbEntity>>;

// The path's offset curves at the distance, owned; empty when the offset failed.
Curves offsetsOf(const AcDbPolyline& path, double distance) {
  // The call hands back raw pointers; wrapping them at once means that curves a caller skips are
  // still deleted. When the array stays empty the callers' loops simply draw nothing.
  AcDbVoidPtrArray made;
  M_GetOffsetCurves(&path, distance, made);
  Curves owned;
  for (void* c : made) owned.emplace_back(static_cast<AcDbEntity*>(c));
  return owned;
}

// A lightweight polyline through the points at elevation 0, closed or not.
AcDbPolyline* polylineThrough(std::initializer_list<AcGePoint3d> points, bool closed) {
  // The caller receives ownership and passes it to drawOrAppend, as it does with the released
  // offset curves.
  auto* p = new AcDbPolyline;
  for (const AcGePoint3d& v : points) p->addVertexAt(p->numVerts(), AcGePoint2d(v.x, v.y));
  p->setClosed(closed);
  return p;
}

AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  AcGePoint3d to;
  M_Polar(from, angle, distance, to);
  return to;
}

AcGePoint3d at(const AcGePoint3d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

}  // namespace

bool AcdbPxaxgFrame::pathLength(double& length) const {
  double end = 0;
  return m_path.getEndParam(end) == Acad::eOk && m_path.getDistAtParam(end, length) == Acad::eOk;
}

// Takes the direction from the chord between two points around the station, so at a corner the
// crossbar follows the mean of both segments. For a right angle at the origin from +x to +y the
// samples are (-0.001, 0) and (0, 0.001), the direction is 45 degrees and the middle (-0.0005,
// 0.0005). If one query fails, left and right stay unset.
bool AcdbPxaxgFrame::planCrossbar(double station, AcGePoint3d& left, AcGePoint3d& right) const {
  double before = 0, after = 0;
  AcGePoint3d p1, p2;
  if (m_path.getParamAtDist(station - kProbe, before) != Acad::eOk ||
      m_path.getParamAtDist(station + kProbe, after) != Acad::eOk ||
      m_path.getPointAtParam(before, p1) != Acad::eOk ||
      m_path.getPointAtParam(after, p2) != Acad::eOk)
    return false;
  const AcGePoint3d middle((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0);
  plandb::landscape::crossbarEnds(middle, M_Angle(p1, p2), m_width, left, right);
  return true;
}

// Uses the path's first derivative at the station itself instead of a chord, so at a corner its
// direction can differ from the one in plan.
bool AcdbPxaxgFrame::solidCrossbar(double station, AcGePoint3d& left, AcGePoint3d& right) const {
  double param = 0;
  AcGePoint3d p;
  AcGeVector3d along;
  if (m_path.getParamAtDist(station, param) != Acad::eOk ||
      m_path.getPointAtParam(param, p) != Acad::eOk ||
      m_path.getFirstDeriv(param, along) != Acad::eOk)
    return false;
  // M_Angle takes two points, so the derivative is added to p to make the second. The z is dropped
  // because the drawing methods set every height themselves.
  plandb::landscape::crossbarEnds(at(p, 0), M_Angle(p, p + along), m_width, left, right);
  return true;
}

int AcdbPxaxgFrame::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // The flag chooses only how the beams are drawn here; M_makeDubLine tests it again for each
  // crossbar.
  if (m_viewSingleFlg)
    M_mkFlowerFrameSingle(draw, entities);
  else
    M_mkFlowerFrameDub(draw, entities);
  double length = 0;
  // The beams are already out at this point, so a path that cannot be measured loses only its
  // crossbars.
  if (!pathLength(length)) return 1;
  // The 3D view calls crossbarLayout with the same arguments, which keeps the crossbars of both
  // views at the same stations.
  for (double station : plandb::landscape::crossbarLayout(length, m_outwid, m_dist).stations) {
    AcGePoint3d left, right;
    if (planCrossbar(station, left, right)) M_makeDubLine(left, right, m_hwid, draw, entities);
  }
  return 1;
}

void AcdbPxaxgFrame::M_mkFlowerFrameSingle(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  // Distance from the path to each beam's axis. With a width of 2.0 and an overhang of 0.2 it is
  // (2.0 - 0.4) / 2 = 0.8, so crossbars reaching 1.0 to each side stick out 0.2 beyond the axes.
  const double d = (m_width - 2 * m_outwid) / 2;
  for (double side : {d, -d})
    for (auto& curve : offsetsOf(m_path, side))
      drawOrAppend(draw, entities, curve.release(), kBeamMarker, Takes::kLayer);
}

void AcdbPxaxgFrame::M_mkFlowerFrameDub(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  const double d = (m_width - 2 * m_outwid) / 2;
  for (double side : {d, -d}) {
    // Outer means the larger signed distance, not the one farther from the path. With d = 0.8 and
    // a beam 0.15 wide the pairs are 0.875 and 0.725 on one side, -0.725 and -0.875 on the other.
    Curves outer = offsetsOf(m_path, side + m_zwid / 2);
    if (outer.empty()) continue;
    Curves inner = offsetsOf(m_path, side - m_zwid / 2);
    // An offset may yield several curves; they are paired by index up to the shorter list, and
    // those left over get no caps.
    for (std::size_t k = 0; k < std::min(outer.size(), inner.size()); ++k) {
      auto* a = AcDbCurve::cast(outer[k].get());
      auto* b = AcDbCurve::cast(inner[k].get());
      AcGePoint3d aStart, aEnd, bStart, bEnd;
      if (!a || !b || a->getStartPoint(aStart) != Acad::eOk ||
          b->getStartPoint(bStart) != Acad::eOk || a->getEndPoint(aEnd) != Acad::eOk ||
          b->getEndPoint(bEnd) != Acad::eOk)
        continue;
      // Short lines across both ends close the two edges of the beam.
      drawOrAppend(draw, entities, polylineThrough({aStart, bStart}, false), kBarMarker,
                   Takes::kLayer);
      drawOrAppend(draw, entities, polylineThrough({aEnd, bEnd}, false), kBarMarker, Takes::kLayer);
    }
    // Release comes last because it empties the slots that the cap loop reads. Curves whose caps
    // were skipped are still drawn here.
    for (Curves* curves : {&inner, &outer})
      for (auto& curve : *curves)
        drawOrAppend(draw, entities, curve.release(), kBeamMarker, Takes::kLayer);
  }
}

void AcdbPxaxgFrame::M_makeDubLine(const AcGePoint3d& p1, const AcGePoint3d& p2, double width,
                                   AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  AcDbPolyline* bar = nullptr;
  // In single-line mode the crossbar is its centre line and the width plays no part.
  if (m_viewSingleFlg) {
    bar = polylineThrough({p1, p2}, false);
  } else {
    const double a = M_Angle(p1, p2), half = width / 2;
    // The corners go round the rectangle; another order would cross its sides. From (0, 0) to (2,
    // 0) with width 0.07 they are (0, 0.035), (0, -0.035), (2, -0.035) and (2, 0.035).
    bar = polylineThrough({polar(p1, a + M_PI / 2, half), polar(p1, a - M_PI / 2, half),
                           polar(p2, a - M_PI / 2, half), polar(p2, a + M_PI / 2, half)},
                          true);
  }
  drawOrAppend(draw, entities, bar, kBarMarker, Takes::kLayer);
}

int AcdbPxaxgFrame::M_GetArcPlineVertex(const AcDbPolyline* polyline, double step,
                                        AcGePoint3dArray& points) const {
  return plandb::landscape::samplePolyline(polyline, step, points,
                                           plandb::landscape::Samples::kAppend);
}

void AcdbPxaxgFrame::M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                const AcGePoint3d& p4, AcGePoint3dArray& points,
                                AcGeIntArray& faces) const {
  // The corners must come in order round the quadrilateral, since the cut runs from p1 to p3. Each
  // triangle adds its corner count and then the indices that append returns: the first call on
  // empty lists gives 3, 0, 1, 2, 3, 3, 4, 5 and six points.
  for (const auto& triangle : {std::array<AcGePoint3d, 3>{p1, p2, p3}, {p1, p3, p4}}) {
    faces.append(3);
    for (const AcGePoint3d& p : triangle) faces.append(points.append(p));
  }
}

void AcdbPxaxgFrame::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawFlowerFrame(mode);
}

void AcdbPxaxgFrame::M_DrawFlowerFrame(AcGiViewportDraw* draw) const {
  const double d = (m_width - 2 * m_outwid) / 2;
  // One beam is always drawn; the second depends on the same flag that gives M_DrawPillar its
  // second pillar, so beams and pillar rows appear together.
  M_DrawFrame(draw, -d);
  if (!m_viewSpolarFlg) M_DrawFrame(draw, d);
  double length = 0;
  if (!pathLength(length)) return;
  const plandb::landscape::CrossbarLayout layout =
      plandb::landscape::crossbarLayout(length, m_outwid, m_dist);
  const std::vector<int> rows = plandb::landscape::pillarCrossbars(layout.intervals, m_pillarNum);
  const std::set<int> pillared(rows.begin(), rows.end());
  // Heights stack up from the elevation: with the defaults the pillars end at 2.8, the beams fill
  // 2.8 to 3.0 and level crossbars rest on 3.0.
  const double beamTop = m_elev + m_height + m_zhgt;
  for (std::size_t i = 0; i < layout.stations.size(); ++i) {
    AcGePoint3d left, right;
    // A crossbar that cannot be placed takes its pillars with it, but i still counts it, so the
    // later pillars keep their positions.
    if (!solidCrossbar(layout.stations[i], left, right)) continue;
    M_DrawBorderbyTwoPt(draw, left, right, beamTop);
    if (pillared.count(static_cast<int>(i))) M_DrawPillar(draw, left, right);
  }
}

// The base passed on is the beam's underside, level with the pillar tops. Offset curves that are
// not lightweight polylines are passed over.
void AcdbPxaxgFrame::M_DrawFrame(AcGiViewportDraw* draw, double offset) const {
  for (const auto& curve : offsetsOf(m_path, offset))
    if (const auto* beam = AcDbPolyline::cast(curve.get()))
      M_DrawBorderbyPLine(draw, beam, m_elev + m_height);
}

void AcdbPxaxgFrame::M_DrawBorderbyPLine(AcGiViewportDraw* draw, const AcDbPolyline* curve,
                                         double base) const {
  AcGePoint3dArray samples;
  M_GetArcPlineVertex(curve, kBeamStep, samples);
  AcGePoint3dArray points;
  AcGeIntArray faces;
  const double top = base + m_zhgt, half = m_zwid / 2;
  // Each pair of neighbouring samples makes one closed box, so n samples give n - 1 boxes, all
  // collected in one shell.
  for (int i = 1; i < samples.length(); ++i) {
    const AcGePoint3d q0 = at(samples[i - 1], 0), q1 = at(samples[i], 0);
    const double a = M_Angle(q0, q1);
    // The u points lie to the left of the direction of travel and the d points to the right, each
    // half the beam width from the axis.
    const AcGePoint3d u0 = polar(q0, a + M_PI / 2, half), u1 = polar(q1, a + M_PI / 2, half);
    const AcGePoint3d d0 = polar(q0, a - M_PI / 2, half), d1 = polar(q1, a - M_PI / 2, half);
    M_AddPoint(at(u0, top), at(d0, top), at(d1, top), at(u1, top), points, faces);
    M_AddPoint(at(u0, top), at(u1, top), at(u1, base), at(u0, base), points, faces);
    M_AddPoint(at(d1, top), at(d0, top), at(d0, base), at(d1, base), points, faces);
    M_AddPoint(at(u0, base), at(u1, base), at(d1, base), at(d0, base), points, faces);
    M_AddPoint(at(d0, top), at(u0, top), at(u0, base), at(d0, base), points, faces);
    M_AddPoint(at(u1, top), at(d1, top), at(d1, base), at(u1, base), points, faces);
  }
  drawHiddenEdgeShell(draw, points, faces, m_materialId, kSolidMarker);
}

// The crossbar pivots about the beam under its first end by the tilt.
void AcdbPxaxgFrame::M_DrawBorderbyTwoPt(AcGiViewportDraw* draw, const AcGePoint3d& p1,
                                         const AcGePoint3d& p2, double base) const {
  const double t = std::tan(m_hang), a = M_Angle(p1, p2), half = m_hwid / 2;
  const AcGePoint3d l1 = polar(p1, a + M_PI / 2, half), r1 = polar(p1, a - M_PI / 2, half);
  const AcGePoint3d l2 = polar(p2, a + M_PI / 2, half), r2 = polar(p2, a - M_PI / 2, half);
  // The underside passes through base at the distance m_outwid from p1, which is the beam's axis.
  // With a tilt of 0.1, an overhang of 0.2, a width of 2.0 and base 3.0, b1 is about 2.98 and b2
  // about 3.18. Both ends keep their place in plan, so tilting lengthens the bar along its slope.
  const double b1 = base - m_outwid * t, b2 = base + (m_width - m_outwid) * t;
  // The bar's height is added vertically at both ends, not at right angles to the slope.
  const double t1 = b1 + m_hhgt, t2 = b2 + m_hhgt;
  AcGePoint3dArray points;
  AcGeIntArray faces;
  M_AddPoint(at(l1, t1), at(r1, t1), at(r2, t2), at(l2, t2), points, faces);
  M_AddPoint(at(l1, t1), at(l2, t2), at(l2, b2), at(l1, b1), points, faces);
  M_AddPoint(at(r2, t2), at(r1, t1), at(r1, b1), at(r2, b2), points, faces);
  M_AddPoint(at(l1, b1), at(l2, b2), at(r2, b2), at(r1, b1), points, faces);
  M_AddPoint(at(r1, t1), at(l1, t1), at(l1, b1), at(r1, b1), points, faces);
  M_AddPoint(at(l2, t2), at(r2, t2), at(r2, b2), at(l2, b2), points, faces);
  drawHiddenEdgeShell(draw, points, faces, m_materialId, kSolidMarker);
}

void AcdbPxaxgFrame::M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3d& a,
                                  const AcGePoint3d& b) const {
  const double toward = M_Angle(a, b), half = m_zwid / 2;
  // The top is the base that M_DrawFrame gives the beams, so the two must change together.
  const double bottom = m_elev, top = m_elev + m_height;
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // Distances from the crossbar's first end to the pillar centres, the same as to the beam axes:
  // 0.2, and 1.8 for the second pillar with the default sizes.
  std::vector<double> centres = {m_outwid};
  if (!m_viewSpolarFlg) centres.push_back(m_width - m_outwid);
  for (double along : centres) {
    // c is the pillar's centre and s the middle of its side facing a. For a centre at 0.2 and a
    // side of 0.15 the near corners e1 and e2 lie at 0.125 along the crossbar, e3 and e4 at 0.275.
    const AcGePoint3d c = polar(a, toward, along), s = polar(c, toward + M_PI, half);
    const AcGePoint3d e1 = polar(s, toward + M_PI / 2, half),
                      e2 = polar(s, toward - M_PI / 2, half);
    const AcGePoint3d e3 = polar(e1, toward, m_zwid), e4 = polar(e2, toward, m_zwid);
    // Only the four upright sides are made; there is no face at the top, where the beam's
    // underside lies, or at the bottom.
    M_AddPoint(at(e1, top), at(e2, top), at(e2, bottom), at(e1, bottom), points, faces);
    M_AddPoint(at(e1, top), at(e3, top), at(e3, bottom), at(e1, bottom), points, faces);
    M_AddPoint(at(e2, top), at(e4, top), at(e4, bottom), at(e2, bottom), points, faces);
    M_AddPoint(at(e4, top), at(e3, top), at(e3, bottom), at(e4, bottom), points, faces);
  }
  // The pillars take m_borderId as their material, while beams and crossbars take m_materialId.
  drawHiddenEdgeShell(draw, points, faces, m_borderId, kSolidMarker);
}
