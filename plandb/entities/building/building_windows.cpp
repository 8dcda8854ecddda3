// Window panes and frames in the walls' openings, and where the windows lie in plan.
#include <cmath>

#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/entities/building/building_walls.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

constexpr double kPaneRecess = 0.12;  // how far a framed pane sits behind the wall
constexpr double kTileWidth = 2.0;    // a window's texture repeats across every 2 units
constexpr std::intptr_t kWindowMarkers = 10000;

// The four reveals joining the pane (0 to 3) to the opening (4 to 7): a side, the sill, the
// other side and the head.
constexpr int kFrameFaces[] = {4, 4, 7, 3, 0, 4, 4, 5, 1, 0, 4, 5, 6, 2, 1, 4, 6, 7, 3, 2};

}  // namespace

namespace building {

Span windowSpan(double start, double width, double length) {
  Span span{start, start + width};
  if (span.b > length) {
    span.b = length;
    span.a = length - width;
    if (span.a < 0) span.a = 0;
  }
  if (span.a < 0) {
    span.a = 0;
    span.b = width;
    if (span.b > length) span.b = length;
  }
  return span;
}

}  // namespace building

void BuildingEntity::M_DrawLineWinTexture(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                                          const AcGeIntArray& faces, const AcGeIntArray& windows,
                                          const AcGeDoubleArray& directions, int inward) const {
  drawPanes(draw, vertices, faces, windows, &directions, inward);
}

void BuildingEntity::M_DrawArcWinTexture(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                                         const AcGeIntArray& faces,
                                         const AcGeIntArray& windows) const {
  // Curved walls get their panes flush, without frames.
  drawPanes(draw, vertices, faces, windows, nullptr, 0);
}

void BuildingEntity::drawPanes(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                               const AcGeIntArray& faces, const AcGeIntArray& windows,
                               const AcGeDoubleArray* directions, int inward) const {
  const bool framed = directions && m_winFrameFlg != 0;
  int w = 0;  // the hole loops met so far
  building::forEachLoop(faces, [&](int first, int count, int present) {
    if (count >= 0) return;
    const int window = w++;
    if (count != -4 || present != 4 || window >= windows.length()) return;
    AcGePoint3d opening[4];
    for (int j = 0; j < 4; ++j) {
      if (!vertices.isValid(faces[first + j])) return;
      opening[j] = vertices[faces[first + j]];
    }
    AcGePoint3dArray pane;
    for (const AcGePoint3d& corner : opening) pane.append(corner);
    if (framed && window < directions->length()) {
      const double theta = (*directions)[window] + (inward ? -M_PI / 2 : M_PI / 2);
      for (AcGePoint3d& corner : pane) M_Polar(AcGePoint3d(corner), theta, kPaneRecess, corner);
    }
    const double tiles = std::trunc(opening[0].distanceTo(opening[1]) / kTileWidth) + 1;
    const AcGePoint3d texture[4] = {{0, 0, 0}, {tiles, 0, 0}, {tiles, 1, 0}, {0, 1, 0}};
    const std::intptr_t marker = kWindowMarkers + windows[window];
    building::drawShell(*this, draw, pane, AcGeIntArray{4, 0, 1, 2, 3}, m_winMatId, marker,
                        m_winTextureFlg ? texture : nullptr);
    if (!framed) return;
    AcGePoint3dArray frame = pane;
    for (const AcGePoint3d& corner : opening) frame.append(corner);
    AcGeIntArray frameFaces;
    for (int entry : kFrameFaces) frameFaces.append(entry);
    building::drawShell(*this, draw, frame, frameFaces, m_materialId, marker, nullptr);
  });
}

// --- where the windows lie in plan ---

void BuildingEntity::M_GetWinPts(AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                                 AcGeIntArray& indices) const {
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    const AcDbPolyline& pline = *m_plines[i];
    for (unsigned k = 0; k < pline.numSegments(); ++k) {
      if (pline.segType(k) == AcDbPolyline::kLine) {
        AcGeLineSeg3d line;
        pline.getLineSegAt(k, line);
        M_GetWinPointbyLine(line, static_cast<int>(i), static_cast<int>(k), starts, ends, indices);
      } else if (pline.segType(k) == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        pline.getArcSegAt(k, arc);
        M_GetWinPointbyArc(arc, static_cast<int>(i), static_cast<int>(k), starts, ends, indices);
      }
    }
  }
}

void BuildingEntity::M_GetWinPointbyLine(const AcGeLineSeg3d& segment, int outline,
                                         int segmentIndex, AcGePoint3dArray& starts,
                                         AcGePoint3dArray& ends, AcGeIntArray& indices) const {
  const AcGePoint3d p = segment.startPoint(), q = segment.endPoint();
  if (p.isEqualTo(q, m_tol)) return;
  const double alpha = M_Angle(p, q);
  const double length = p.distanceTo(q);
  const AcGePoint3d base(p.x, p.y, 0);
  for (std::size_t r = 0; r < m_holes.size(); ++r) {
    if (!wallMatches(m_holes[r], outline, segmentIndex)) continue;
    const building::Span span = building::windowSpan(m_holes[r].start, m_holes[r].width, length);
    AcGePoint3d start, end;
    M_Polar(base, alpha, span.a, start);
    M_Polar(base, alpha, span.b, end);
    starts.append(start);
    ends.append(end);
    indices.append(static_cast<int>(r));
  }
}

void BuildingEntity::M_GetWinPointbyArc(const AcGeCircArc3d& arc, int outline, int segmentIndex,
                                        AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                                        AcGeIntArray& indices) const {
  if (arc.startPoint().isEqualTo(arc.endPoint(), m_tol)) return;
  const double length = arc.length(arc.startAng(), arc.endAng());
  auto atLength = [&](double s) {
    const AcGePoint3d p = arc.evalPoint(arc.paramAtLength(arc.startAng(), s));
    return AcGePoint3d(p.x, p.y, 0);
  };
  for (std::size_t r = 0; r < m_holes.size(); ++r) {
    if (!wallMatches(m_holes[r], outline, segmentIndex)) continue;
    const building::Span span = building::windowSpan(m_holes[r].start, m_holes[r].width, length);
    starts.append(atLength(span.a));
    ends.append(atLength(span.b));
    indices.append(static_cast<int>(r));
  }
}

}  // namespace plandb
