// The styled line's drawing: samples along the path, the dash quads, shadows under figures, and
// the shared polygon, polyline, shadow and hatch routines that draw or hand out each figure.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/points.h"

namespace {

// The colour word in its red-green-blue form.
AcCmEntityColor rgbOf(DWORD word) {
  // Rebuilding the colour from its three components gives a true colour, whatever colour method
  // the word itself carries.
  AcCmEntityColor c;
  c.setColor(word);
  return AcCmEntityColor(c.red(), c.green(), c.blue());
}

// Sample points every step of the cycle along the path, and the side points w/2 to the right (a)
// and the left (b) of each.
struct Samples {
  // The same index in the three arrays means the same sample. With fewer than two samples, a and b
  // stay empty, so check the size of `at` before indexing them.
  std::vector<AcGePoint3d> at, a, b;
};

// The point at the distance along the path, found from the segment that holds it: the distances
// only grow, so the walk goes once along the path. A parameter is proportional to the length
// along its segment, straight or arc.
class PathWalk {
 public:
  // The outline is held by reference and must outlive the walk. If reading a distance fails, the
  // constructor stops early and length() covers just the vertices read so far, or is 0.
  explicit PathWalk(const AcDbPolyline& outline) : outline_(outline) {
    double endParam = 0;
    if (outline.getEndParam(endParam) != Acad::eOk) return;
    const int segments = static_cast<int>(std::lround(endParam));
    for (int i = 0; i <= segments; ++i) {
      double d = 0;
      if (outline.getDistAtParam(i, d) != Acad::eOk) return;
      ends_.push_back(d);
    }
  }
  double length() const { return ends_.empty() ? 0 : ends_.back(); }
  // Calls must come with distances that do not decrease, because segment_ is not moved back. With
  // vertex distances 0, 10 and 25, a distance of 16 moves to segment 1, gives t = (16 - 10) / 15 =
  // 0.4 and asks the outline for parameter 1.4.
  bool pointAt(double distance, AcGePoint3d& p) {
    while (segment_ + 2 < ends_.size() && ends_[segment_ + 1] < distance) ++segment_;
    if (segment_ + 1 >= ends_.size()) return false;
    const double length = ends_[segment_ + 1] - ends_[segment_];
    // A zero-length segment takes its start point instead of dividing by zero, and the clamp keeps
    // the parameter inside the segment.
    const double t = length > 0 ? std::clamp((distance - ends_[segment_]) / length, 0.0, 1.0) : 0;
    return outline_.getPointAtParam(static_cast<double>(segment_) + t, p) == Acad::eOk;
  }

 private:
  const AcDbPolyline& outline_;
  std::vector<double> ends_;  // the distance at each vertex
  std::size_t segment_ = 0;
};

// Steps of 4, 1, 2, 1 on a path of length 10 sample the distances 0, 4, 5, 7 and 8; the next, 12,
// lies past the end. The path's own end is therefore sampled only when a step lands on it.
Samples sample(const AcDbPolyline& outline, const double (&cycle)[4], double halfWidth) {
  Samples s;
  PathWalk walk(outline);
  const double total = walk.length();
  double distance = 0;
  // The sample limit also ends the loop when all four steps are zero and the distance stands
  // still.
  for (int i = 0; distance <= total && i < AcdbPxaLine::kMaxSamples; ++i) {
    AcGePoint3d p;
    if (walk.pointAt(distance, p)) s.at.emplace_back(p.x, p.y, 0);
    // The absolute value keeps the distances from decreasing, as pointAt needs, even if a stored
    // length is negative.
    distance += std::fabs(cycle[i % 4]);
  }
  const std::size_t n = s.at.size();
  if (n < 2) return s;
  s.a.resize(n);
  s.b.resize(n);
  constexpr double kQuarter = std::numbers::pi / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint3d& p = s.at[i];
    // The first and last samples have one neighbour each, so their sides are square to the
    // direction to or from that neighbour.
    if (i == 0 || i + 1 == n) {
      const double theta = i == 0 ? M_Angle(p, s.at[1]) : M_Angle(s.at[n - 2], p);
      M_Polar(p, theta - kQuarter, halfWidth, s.a[i]);
      M_Polar(p, theta + kQuarter, halfWidth, s.b[i]);
      continue;
    }
    const double back = M_Angle(p, s.at[i - 1]);
    double ahead = M_Angle(p, s.at[i + 1]);
    // Adding a turn makes the bisector fall on the right of the path. On a straight path along +X,
    // back is pi and ahead is 0, which becomes 2 pi; the bisector is then 3 pi / 2, pointing to
    // -Y. Without this step it would be pi / 2 and sides a and b would swap.
    if (ahead < back) ahead += 2 * std::numbers::pi;
    const double bisector = (back + ahead) / 2;
    M_Polar(p, bisector, halfWidth, s.a[i]);
    M_Polar(p, bisector + std::numbers::pi, halfWidth, s.b[i]);
  }
  return s;
}

}  // namespace

// Dashes are the sample intervals from even samples; each gets the selection marker of its
// number from 1, the arrowheads 0.
int AcdbPxaLine::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  const double w = m_width;
  // The stored lengths are multiples of the width: with w = 2, d1 = 3, d2 = 1 and d3 = 0.5 the
  // cycle is a dash of 6, a gap of 2, a dash of 1 and a gap of 2.
  const double cycle[4] = {m_d1 * w, m_d2 * w, m_d3 * w, m_d2 * w};
  const Samples s = sample(m_outline, cycle, w / 2);
  const std::size_t n = s.at.size();
  if (n < 2) return 1;
  // The current colour is read before anything is drawn, because fills and shadows overwrite the
  // trait and drawPolyline sets this colour again for outlines. Without a mode the value has no
  // effect: drawPolyline then takes the entity's own colour.
  AcCmEntityColor colour;
  if (mode)
    colour = mode->subEntityTraits().trueColor();
  else
    colour.setColorIndex(7);
  // Both angles run from the neighbouring sample towards the end sample, so they lead away from
  // the path at either end.
  const double startAngle = M_Angle(s.at[1], s.at[0]);
  const double endAngle = M_Angle(s.at[n - 2], s.at[n - 1]);
  AcGePoint3dArray quad;
  quad.setLogicalLength(4);
  // The whole path's shadows are drawn before the first figure; with both passes inside the dash
  // loop, a later dash's shadow could cover an earlier dash.
  for (int pass : {1, 0}) {
    // With five samples, k takes 0 and 2, giving markers 1 and 2; the intervals 1-2 and 3-4 are
    // gaps, and the last sample starts no dash.
    for (std::size_t k = 0; k + 1 < n; k += 2) {
      quad[0] = s.a[k];
      quad[1] = s.b[k];
      quad[2] = s.b[k + 1];
      quad[3] = s.a[k + 1];
      if (mode) mode->subEntityTraits().setSelectionMarker(static_cast<std::intptr_t>(k / 2 + 1));
      DrawSegs(mode, quad, colour, entities, pass);
    }
    if (mode) mode->subEntityTraits().setSelectionMarker(0);
    DrawArrows(mode, s.at.front(), s.at.back(), startAngle, endAngle, colour, entities, pass);
  }
  return 1;
}

void AcdbPxaLine::DrawRegion(AcGiWorldDraw* mode, const AcGePoint3dArray& points, int fill,
                             const AcCmEntityColor& colour, AcDbVoidPtrArray& entities) const {
  if (fill == 1) {
    if (mode) {
      AcGiSubEntityTraits& traits = mode->subEntityTraits();
      traits.setFillType(kAcGiFillAlways);
      traits.setTrueColor(rgbOf(m_fillcolr));
      mode->geometry().polygon(static_cast<std::uint32_t>(points.length()), points.asArrayPtr());
    } else {
      MakeHatch(points, m_fillcolr, entities);
    }
  }
  // An unfilled polygon is outlined whatever lnflg says, since otherwise nothing of it would show.
  if (m_lnflg != 1 && fill == 1) return;
  AcGePoint2dArray corners;
  AcGeDoubleArray bulges;
  for (const AcGePoint3d& p : points) {
    corners.append(AcGePoint2d(p.x, p.y));
    bulges.append(0.0);
  }
  drawPolyline(mode, corners, bulges, true, colour, entities);
}

void AcdbPxaLine::drawPolyline(AcGiWorldDraw* mode, const AcGePoint2dArray& points,
                               const AcGeDoubleArray& bulges, bool closed,
                               const AcCmEntityColor& colour, AcDbVoidPtrArray& entities) const {
  // The polyline is freed on return after drawing; when handed out, release() passes ownership to
  // whoever holds the array. `bulges` needs an entry for each point.
  auto line = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.length()));
  for (int i = 0; i < points.length(); ++i)
    line->addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i]);
  line->setClosed(closed);
  line->setConstantWidth(outlineWidth());
  if (mode) {
    mode->subEntityTraits().setTrueColor(colour);
    mode->geometry().pline(*line);
    return;
  }
  line->setColor(color());
  line->setLayer(layerId());
  entities.append(line.release());
}

void AcdbPxaLine::DrawShodw(AcGiWorldDraw* mode, const AcGePoint3dArray& points,
                            AcDbVoidPtrArray& entities) const {
  // Shadows depend on the fill: the strips below can leave part of the polygon's inside open, and
  // the filled figure drawn in pass 0 covers it.
  if (m_sdwflg != 1 || m_fillflg != 1 || points.isEmpty()) return;
  // With sdwlen 0.2 and width 10 the offset is (2, 2). It is the same for every dash, so the
  // shadows do not turn with the path.
  const double along = m_sdwlen * m_width;
  const AcGeVector3d v(along, along, 0);
  if (mode) {
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
    mode->subEntityTraits().setTrueColor(rgbOf(m_shdwcolor));
  }
  AcGePoint3dArray edge;
  edge.setLogicalLength(4);
  // Each edge is swept along v into a parallelogram of its own; the modulo joins the last point to
  // the first.
  for (int i = 0; i < points.length(); ++i) {
    const AcGePoint3d& p = points[i];
    const AcGePoint3d& q = points[(i + 1) % points.length()];
    edge[0] = p;
    edge[1] = q;
    edge[2] = q + v;
    edge[3] = p + v;
    if (mode)
      mode->geometry().polygon(4, edge.asArrayPtr());
    else
      MakeHatch(edge, m_shdwcolor, entities);
  }
}

void AcdbPxaLine::MakeHatch(const AcGePoint3dArray& points, DWORD colour,
                            AcDbVoidPtrArray& entities) const {
  if (points.length() < 2) return;
  AcGePoint2dArray vertices;
  for (const AcGePoint3d& p : points) vertices.append(AcGePoint2d(p.x, p.y));
  // The hatch loop is closed by repeating the first vertex, and the bulge array is sized after
  // that so the two lengths match.
  vertices.append(vertices.first());
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(vertices.length());
  for (double& b : bulges) b = 0;
  MakeHatch(vertices, bulges, colour, entities);
}

void AcdbPxaLine::MakeHatch(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges,
                            DWORD colour, AcDbVoidPtrArray& entities) const {
  // The defaults come first because they would overwrite the colour and layer set below. The loop
  // must be in place before evaluateHatch() computes the fill, and the array's holder ends up
  // owning the hatch.
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setDatabaseDefaults();
  hatch->setPattern(AcDbHatch::kPreDefined, L"solid");
  hatch->appendLoop(AcDbHatch::kExternal, vertices, bulges);
  hatch->evaluateHatch();
  AcCmColor c;
  c.setColor(colour);
  hatch->setColor(c);
  hatch->setLayer(layerId());
  entities.append(hatch.release());
}
