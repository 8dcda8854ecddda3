/*
 * Turns planar outlines into world-space drawing calls. drawOutline keeps arcs exact and gathers
 * neighbouring straight segments into polylines, while drawFaces samples arcs into points and
 * sends all faces with their holes as one shell.
 */
#include "host/db/outline_draw.h"

#include <cmath>
#include <cstdint>

#include "host/gi/geometry.h"

namespace {

// Arc chords stay within this fraction of the outline's size.
constexpr double kRelativeChordTolerance = 1e-4;

// Each segment adds its start and the inner points of its arc, but not its end, which the next
// segment adds as its start. A closed outline therefore repeats no point, and an open one needs
// its last point added after the loop.
void appendSampled(const Outline& outline, double chordTolerance, const CurvePlaneToWorld& toWorld,
                   std::vector<AcGePoint3d>& points) {
  for (int i = 0; i < outline.segmentCount(); ++i) {
    const AcGePoint2d& a = outline.points[i];
    points.push_back(toWorld(a));
    OutlineArc arc;
    if (!bulgeArc(a, outline.segmentEnd(i), outline.bulges[i], arc)) continue;
    const int pieces = arcPiecesForTolerance(arc.radius, arc.sweep, chordTolerance);
    // An arc cut into 4 pieces adds the points at 1/4, 1/2 and 3/4 of its sweep.
    for (int k = 1; k < pieces; ++k) points.push_back(toWorld(arc.pointAt(arc.sweep * k / pieces)));
  }
  if (!outline.closed && !outline.points.empty()) points.push_back(toWorld(outline.points.back()));
}

}  // namespace

void drawOutline(const AcGiGeometry& geometry, const Outline& outline, const CurvePlane& plane) {
  const CurvePlaneToWorld toWorld(plane);
  std::vector<AcGePoint3d> run;  // straight vertices waiting to be drawn as one polyline
  auto flush = [&] {
    if (run.size() > 1) geometry.polyline(static_cast<std::uint32_t>(run.size()), run.data());
    run.clear();
  };
  for (int i = 0; i < outline.segmentCount(); ++i) {
    const AcGePoint2d& a = outline.points[i];
    const AcGePoint2d& b = outline.segmentEnd(i);
    OutlineArc arc;
    if (bulgeArc(a, b, outline.bulges[i], arc)) {
      // Draws the lines before the arc first; the next straight segment finds the run empty and
      // starts it anew from its own first point.
      flush();
      geometry.circularArc(toWorld(a), toWorld(arc.pointAt(arc.sweep / 2)), toWorld(b));
      continue;
    }
    if (run.empty()) run.push_back(toWorld(a));
    run.push_back(toWorld(b));
  }
  flush();
}

void drawFaces(const AcGiGeometry& geometry, const std::vector<RegionFace>& faces,
               const CurvePlane& plane) {
  const CurvePlaneToWorld toWorld(plane);
  std::vector<AcGePoint3d> vertices;
  std::vector<std::int32_t> faceList;
  auto addLoop = [&](const Outline& loop, bool hole) {
    AcGePoint2d lo, hi;
    if (!outlineExtents(loop, lo, hi)) return;
    // A loop with a diagonal of 50 gets a tolerance of 0.005; the floor keeps it above zero for
    // tiny loops.
    const double tolerance = std::max(1e-9, kRelativeChordTolerance * lo.distanceTo(hi));
    const size_t first = vertices.size();
    appendSampled(loop, tolerance, toWorld, vertices);
    const auto count = static_cast<std::int32_t>(vertices.size() - first);
    if (count < 3) {
      // Takes the loop's points back out, so that no unused vertices go into the shell.
      vertices.resize(first);
      return;
    }
    // A negative count marks a hole in the face before it: a square with a triangular hole gives
    // 4, 0, 1, 2, 3, -3, 4, 5, 6.
    faceList.push_back(hole ? -count : count);
    for (std::int32_t k = 0; k < count; ++k)
      faceList.push_back(static_cast<std::int32_t>(first) + k);
  };
  for (const RegionFace& face : faces) {
    const size_t before = faceList.size();
    addLoop(face.outer, false);
    if (faceList.size() == before) continue;  // no outer loop: its holes have nothing to pierce
    for (const Outline& hole : face.holes) addLoop(hole, true);
  }
  if (!faceList.empty())
    geometry.shell(static_cast<std::uint32_t>(vertices.size()), vertices.data(),
                   static_cast<std::uint32_t>(faceList.size()), faceList.data());
}
