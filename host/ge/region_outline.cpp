/*
 * Measures, reverses and chains polylines whose segments may be arcs, each given by the bulge of
 * its start vertex. Area, extents and winding number are taken from the vertices first, then
 * corrected for each arc: bulgeArc turns the bulge into a centre, radius, start angle and signed
 * sweep to work from. Chaining sets closed pieces aside, then grows each loop from its last
 * vertex, turning round the pieces that meet it backwards. No state is kept between calls.
 */
#include "host/ge/region_outline.h"

#include <algorithm>
#include <cmath>

int Outline::segmentCount() const {
  const int n = static_cast<int>(points.size());
  if (n < 2) return 0;
  return closed ? n : n - 1;
}

// The modulo takes the closing segment back to vertex 0. It needs at least one point, so i has to
// stay below segmentCount().
const AcGePoint2d& Outline::segmentEnd(int i) const { return points[(i + 1) % points.size()]; }

void Outline::append(const AcGePoint2d& p, double bulge) {
  points.push_back(p);
  bulges.push_back(bulge);
}

AcGePoint2d OutlineArc::pointAt(double angleFromStart) const {
  const double a = startAngle + angleFromStart;
  return {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
}

// The centre lies on the chord's perpendicular bisector, offset along the left normal. From (-1,
// 0) to (1, 0) with bulge 1 the radius is 1, the centre (0, 0), the start angle pi and the sweep
// pi, so the arc runs through (0, -1). On false, arc is left as it was.
bool bulgeArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, OutlineArc& arc) {
  const AcGeVector2d chord = to - from;
  const double c = std::hypot(chord.x, chord.y);
  if (bulge == 0.0 || c == 0.0) return false;
  const PxaBulgeBend bend = pxaBulgeBend(c, bulge);
  const AcGeVector2d left(-chord.y / c, chord.x / c);
  const AcGePoint2d mid(from.x + chord.x / 2, from.y + chord.y / 2);
  arc.center = mid + left * bend.centreOffset;
  arc.radius = bend.radius;
  arc.startAngle = std::atan2(from.y - arc.center.y, from.x - arc.center.x);
  arc.sweep = pxaSweepOfBulge(bulge);
  return true;
}

Outline outlineFromCircle(const AcGePoint2d& center, double radius) {
  Outline circle;
  circle.closed = true;
  circle.append({center.x - radius, center.y}, 1.0);
  circle.append({center.x + radius, center.y}, 1.0);
  return circle;
}

// Shoelace sum over the chords plus the signed area between each arc and its chord. For a unit
// circle made of two halves the chords cancel to 0 and the arcs give pi / 2 each. An open outline
// is measured as if a straight segment closed it.
double outlineSignedArea(const Outline& outline) {
  double twice = 0;
  double arcs = 0;
  const int n = outline.segmentCount();
  if (n == 0) return 0;
  // Relative to the first vertex: survey coordinates would cancel out the digits otherwise.
  const AcGePoint2d o = outline.points.front();
  for (int i = 0; i < n; ++i) {
    const AcGeVector2d a = outline.points[i] - o;
    const AcGeVector2d b = outline.segmentEnd(i) - o;
    twice += a.x * b.y - b.x * a.y;
    OutlineArc arc;
    if (i < static_cast<int>(outline.bulges.size()) &&
        bulgeArc(outline.points[i], outline.segmentEnd(i), outline.bulges[i], arc)) {
      arcs += pxaArcSegmentArea(arc.radius, arc.sweep);
    }
  }
  return twice / 2 + arcs;
}

// Reads a bulge for every segment without a size check, so bulges must be at least segmentCount()
// long.
double outlineLength(const Outline& outline) {
  double length = 0;
  for (int i = 0; i < outline.segmentCount(); ++i) {
    const AcGePoint2d& a = outline.points[i];
    const AcGePoint2d& b = outline.segmentEnd(i);
    OutlineArc arc;
    length += bulgeArc(a, b, outline.bulges[i], arc) ? arc.radius * std::fabs(arc.sweep)
                                                     : a.distanceTo(b);
  }
  return length;
}

// Open points A, B, C with bulges p, q, 0 become C, B, A with -q, -p, 0. The spare bulge on the
// last vertex of an open outline belongs to no segment and is reset to 0.
void reverseOutline(Outline& outline) {
  const int n = static_cast<int>(outline.points.size());
  outline.bulges.resize(n, 0.0);
  std::reverse(outline.points.begin(), outline.points.end());
  std::vector<double> bulges(n, 0.0);
  // Old segment i (from old vertex i) runs from new vertex n-1-(i+1) for an inner segment.
  const int segments = outline.segmentCount();
  for (int i = 0; i < segments; ++i) {
    // For the closing segment i + 1 wraps to 0, which gives n - 1: it stays in the last slot.
    const int from = (n - 1 - ((i + 1) % n));
    bulges[from] = -outline.bulges[i];
  }
  outline.bulges = bulges;
}

int arcPiecesForTolerance(double radius, double sweep, double chordTolerance) {
  const double t = std::fabs(sweep);
  int pieces = 2;
  if (chordTolerance > 0 && radius > chordTolerance) {
    // A chord spanning angle s strays radius * (1 - cos(s / 2)) from its arc; this solves for s.
    // With radius 10 and tolerance 0.1 the step is about 0.283, so a quarter circle needs 6
    // pieces.
    const double step = 2 * std::acos(1 - chordTolerance / radius);
    pieces = std::max(pieces, static_cast<int>(std::ceil(t / step)));
  } else {
    // Without a usable tolerance, or with one as large as the radius, steps of at most 45 degrees
    // are used, which also keeps acos within its domain.
    pieces = std::max(pieces, static_cast<int>(std::ceil(t / (M_PI / 4))));
  }
  // The cap of 65536 pieces wins over the tolerance.
  return std::min(pieces, 1 << 16);
}

bool outlineExtents(const Outline& outline, AcGePoint2d& min, AcGePoint2d& max) {
  if (outline.points.empty()) return false;
  min = max = outline.points.front();
  auto include = [&](const AcGePoint2d& p) {
    min.set(std::min(min.x, p.x), std::min(min.y, p.y));
    max.set(std::max(max.x, p.x), std::max(max.y, p.y));
  };
  for (const AcGePoint2d& p : outline.points) include(p);
  const int n = outline.segmentCount();
  for (int i = 0; i < n && i < static_cast<int>(outline.bulges.size()); ++i) {
    OutlineArc arc;
    if (!bulgeArc(outline.points[i], outline.segmentEnd(i), outline.bulges[i], arc)) continue;
    // The quadrant points the arc passes.
    for (int q = -8; q <= 8; ++q) {
      // Angle from the arc's start to the quadrant direction, measured along the direction of
      // travel. The start angle is within pi of 0 and a sweep is below a full turn, so q from -8
      // to 8 covers every direction reached. With start 0 and sweep pi, q = 1 is included, while q
      // = 2 is the end vertex, already counted.
      const double along = (q * M_PI / 2 - arc.startAngle) * (arc.sweep > 0 ? 1 : -1);
      if (along > 0 && along < std::fabs(arc.sweep))
        include(arc.pointAt(arc.sweep > 0 ? along : -along));
    }
  }
  return true;
}

// Adds the signed angles the chords subtend at p, then corrects for arcs. The last vertex is
// joined to the first whatever the closed flag says.
int outlineWindingNumber(const Outline& outline, const AcGePoint2d& p) {
  auto angle = [](const AcGeVector2d& u, const AcGeVector2d& v) {
    return std::atan2(u.crossProduct(v), u.dotProduct(v));
  };
  double total = 0;
  const int n = static_cast<int>(outline.points.size());
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = outline.points[i];
    const AcGePoint2d& b = outline.points[(i + 1) % n];
    total += angle(a - p, b - p);
    OutlineArc arc;
    const double bulge = i < static_cast<int>(outline.bulges.size()) ? outline.bulges[i] : 0.0;
    if (!bulgeArc(a, b, bulge, arc)) continue;
    // Between an arc and its chord the arc turns a whole turn more than the chord.
    const double side = (b - a).crossProduct(p - a);
    // A counter-clockwise arc lies to the right of its chord, where side is negative. For the unit
    // circle and p = (0, -0.5) the chord angles cancel and the lower arc adds 2 pi, giving 1.
    if (p.distanceTo(arc.center) < arc.radius && (arc.sweep > 0 ? side < 0 : side > 0)) {
      total += std::copysign(2 * M_PI, arc.sweep);
    }
  }
  return static_cast<int>(std::lround(total / (2 * M_PI)));
}

namespace {

// Drops the repeated end vertex of a loop whose ends meet.
Outline closedLoop(Outline loop, double tolerance) {
  if (loop.points.size() > 1 && loop.points.back().distanceTo(loop.points.front()) <= tolerance) {
    // The last segment's bulge sits on the vertex before, so only the repeated vertex's own bulge
    // goes.
    loop.points.pop_back();
    loop.bulges.pop_back();
  }
  loop.closed = true;
  return loop;
}

// Appends a piece after the loop's last vertex (which the piece starts on).
void appendPiece(Outline& loop, const Outline& piece) {
  // The loop's last vertex now starts a segment, so it takes the piece's first bulge. The loop's
  // own point is kept, which absorbs a gap within the tolerance.
  loop.bulges.back() = piece.bulges.front();
  for (size_t i = 1; i < piece.points.size(); ++i) loop.append(piece.points[i], piece.bulges[i]);
}

}  // namespace

// Pieces P-Q, R-Q and R-P give one loop: the second is turned to Q-R and the third ends back on P.
// Results are collected in made first, so loops is unchanged on failure and otherwise added to.
Acad::ErrorStatus chainIntoLoops(std::vector<Outline> pieces, double tolerance,
                                 std::vector<Outline>& loops) {
  std::vector<Outline> open;
  std::vector<Outline> made;
  for (Outline& piece : pieces) {
    if (piece.points.size() < 2) return Acad::eInvalidInput;
    piece.bulges.resize(piece.points.size(), 0.0);
    if (piece.closed || piece.points.back().distanceTo(piece.points.front()) <= tolerance)
      made.push_back(closedLoop(std::move(piece), tolerance));
    else
      open.push_back(std::move(piece));
  }
  std::vector<bool> used(open.size(), false);
  for (size_t first = 0; first < open.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    Outline loop = open[first];
    bool closed = false;
    while (!closed) {
      bool extended = false;
      // The search restarts from the lowest index after each join because the loop's end has
      // moved. Where several pieces fit, the first unused one is taken.
      for (size_t k = 0; k < open.size() && !extended; ++k) {
        if (used[k]) continue;
        Outline piece = open[k];
        if (piece.points.back().distanceTo(loop.points.back()) <= tolerance) reverseOutline(piece);
        if (piece.points.front().distanceTo(loop.points.back()) > tolerance) continue;
        used[k] = true;
        appendPiece(loop, piece);
        extended = true;
      }
      closed = loop.points.back().distanceTo(loop.points.front()) <= tolerance;
      if (!extended && !closed) return Acad::eInvalidInput;
    }
    made.push_back(closedLoop(std::move(loop), tolerance));
  }
  loops.insert(loops.end(), made.begin(), made.end());
  return Acad::eOk;
}
