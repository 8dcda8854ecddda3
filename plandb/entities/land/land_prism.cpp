// The parcel in shaded views: a prism raised from its outline to a height its indexes give.
#include <algorithm>
#include <vector>

#include "host/ge/region_outline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_texts.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

constexpr double kClosingGap = 1e-4;
constexpr double kPrismStep = 2.0;
constexpr double kShortestStep = 0.2;
constexpr int kMostChords = 50;
constexpr double kLowestPrism = 0.1;

void appendClosing(AcGePoint2dArray& points) {
  if (points.first().distanceTo(points.last()) > kClosingGap) points.append(points.first());
}

AcGePoint2dArray reversed(AcGePoint2dArray ring) {
  ring.reverse();
  return ring;
}

// The faces of a prism as one shell; no vertex is shared between faces.
struct PrismShell {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;

  // One face through the corners in their order.
  void addFace(std::initializer_list<AcGePoint3d> corners) {
    faces.append(static_cast<int>(corners.size()));
    for (const AcGePoint3d& corner : corners) {
      faces.append(vertices.length());
      vertices.append(corner);
    }
  }
  // A side from each edge of the closed ring up to the height, facing right of the ring's run.
  void addSides(const AcGePoint2dArray& ring, double height) {
    for (int i = 1; i < ring.length(); ++i) {
      const AcGePoint2d& a = ring[i - 1];
      const AcGePoint2d& b = ring[i];
      addFace({{a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, b.y, height}, {a.x, a.y, height}});
    }
  }
  // The ring at the height as a face of the top, or as a hole in the face before it (a negative
  // count).
  void addLoop(const AcGePoint2dArray& ring, double height, bool hole) {
    faces.append(hole ? -ring.length() : ring.length());
    for (const AcGePoint2d& p : ring) {
      faces.append(vertices.length());
      vertices.append(AcGePoint3d(p.x, p.y, height));
    }
  }
};

}  // namespace

double AcdbPxaLand::prismHeight() const {
  assertReadEnabled();
  const double s = m_zaxesScale;
  double height = 0;
  switch (m_viewType) {
    case 7: height = m_maxHeight * s; break;
    case 19: {
      double rate = 0;
      peopleRate(rate);
      height = rate * 0.1 * s;
      break;
    }
    case 20: height = m_greenRate * 0.1 * s; break;
    case 21: height = m_buldRate * 0.1 * s; break;
    default: height = m_buldRate > 0 ? m_caseRate * 100 * 3 * s / m_buldRate : 0;
  }
  return height < kLowestPrism ? kLowestPrism : height;
}

int AcdbPxaLand::M_GetVertexs(AcGePoint2dArray points, AcGeDoubleArray bulges, double step,
                              AcGePoint2dArray& ring) const {
  if (points.length() != bulges.length() || points.length() < 2) return 0;
  if (points.first().distanceTo(points.last()) > kClosingGap) {
    points.append(points.first());
    bulges.append(0.0);
  }
  AcGePoint2dArray samples;
  for (int i = 1; i < points.length(); ++i) {
    OutlineArc arc;
    if (!bulgeArc(points[i - 1], points[i], bulges[i - 1], arc)) {
      samples.append(points[i - 1]);
      samples.append(points[i]);
      continue;
    }
    const int chords =
        std::clamp(static_cast<int>(arc.length() / std::max(step, kShortestStep)), 1, kMostChords);
    for (int k = 0; k <= chords; ++k) samples.append(arc.pointAt(arc.sweep * k / chords));
  }
  M_DelPLineRepeatPts(samples);
  if (samples.length() < 2) return 0;
  appendClosing(samples);
  ring.append(samples);
  return 1;
}

void AcdbPxaLand::M_ViewbyHeight(AcGiViewportDraw* draw, double height) const {
  assertReadEnabled();
  AcGePoint2dArray ring;
  if (!M_GetVertexs(m_outpts, m_outbulges, kPrismStep, ring) || ring.length() < 3) return;
  // The outline runs counter-clockwise and the holes clockwise, so that every side faces away
  // from the parcel's land and the top faces up.
  if (M_PolyIsClockWise(ring)) ring.reverse();
  std::vector<AcGePoint2dArray> holes;
  std::vector<plandb::land::HatchLoop> loops;
  holeLoops(loops);
  for (const plandb::land::HatchLoop& loop : loops) {
    AcGePoint2dArray hole;
    if (!M_GetVertexs(loop.points, loop.bulges, kPrismStep, hole) || hole.length() < 4) continue;
    if (!M_PolyIsClockWise(hole)) hole.reverse();
    holes.push_back(std::move(hole));
  }
  PrismShell prism;
  prism.addSides(ring, height);
  for (const AcGePoint2dArray& hole : holes) prism.addSides(hole, height);
  prism.addLoop(ring, height, false);
  for (const AcGePoint2dArray& hole : holes) prism.addLoop(hole, height, true);
  // The bottom faces down and closes the prism, so that shaded views hide its far side.
  prism.addLoop(reversed(ring), 0, false);
  for (const AcGePoint2dArray& hole : holes) prism.addLoop(reversed(hole), 0, true);
  M_DrawMesh(draw, prism.vertices, prism.faces);
}

void AcdbPxaLand::M_DrawMesh(AcGiViewportDraw* draw, AcGePoint3dArray vertices,
                             AcGeIntArray faces) const {
  if (!draw || vertices.isEmpty() || faces.isEmpty()) return;
  const std::vector<AcGePoint3d> points(vertices.begin(), vertices.end());
  const std::vector<std::int32_t> list(faces.begin(), faces.end());
  draw->geometry().shell(static_cast<std::uint32_t>(points.size()), points.data(),
                         static_cast<std::uint32_t>(list.size()), list.data(), nullptr, nullptr,
                         nullptr, true);
}
