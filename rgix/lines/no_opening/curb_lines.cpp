/*
 * Turns curb entities into vertex lists, chains the lists end to end and samples stretches of them
 * as points. CurbLineOf reads one entity; JoinCurbLines finds meeting ends through an EndIndex and
 * splices with JoinPlines, which uses ReversePline when a piece runs the wrong way. SampleStretch
 * then walks a line segment by segment. A vertex's bulge belongs to the segment that starts there.
 */
#include "rgix/lines/no_opening/curb_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/arc_bulge.h"
#include "host/ge/line2d.h"

namespace rgix {
namespace {

constexpr double kJoinTolerance = 0.001;
constexpr int kMostArcSamples = 50;

bool near(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < kJoinTolerance; }

// The bulge of an arc entity's counter-clockwise sweep.
double arcBulge(const AcDbArc* arc) {
  double end = arc->endAngle();
  // An arc that crosses angle 0 ends at a smaller angle than it starts: from 350 to 10 degrees the
  // end becomes 370, the sweep 20 and the bulge tan(5 degrees), about 0.087.
  if (end < arc->startAngle()) end += 2 * M_PI;
  return std::tan((end - arc->startAngle()) / 4);
}

// The points of segment i after its start point.
void sampleSegment(const CurbLine& line, int i, AcGePoint2dArray& points) {
  const CurbVertex& start = line.vertices[i];
  const AcGePoint2d& end = line.vertices[i + 1].point;
  AcGeCircArc2d arc;
  if (!line.arcAt(i, arc)) {
    points.append(end);
    return;
  }
  const double sweep = pxaSweepOfBulge(start.bulge);
  const double length = arc.radius() * std::fabs(sweep);
  // The length is cut to whole units: 7.8 gives 7 points at sevenths of the sweep, the last being
  // the segment's end, and 200 is held to 50.
  const int m = std::min(static_cast<int>(length), kMostArcSamples);
  for (int k = 1; k <= m; ++k) points.append(pxaTurned(start.point, arc.center(), sweep * k / m));
}

// The lines' end points by grid cells of the join tolerance: the lines whose start or end lies
// near a point are found in the cells around it.
class EndIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  explicit EndIndex(const std::vector<CurbLine>& lines) : lines_(lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].vertices.empty()) continue;
      add(lines[i].vertices.front().point, i);
      add(lines[i].vertices.back().point, i);
    }
  }
  // The smallest j after i, not taken, whose original start or end lies near line's start or end.
  size_t firstMeeting(const CurbLine& line, size_t i, const std::vector<bool>& taken) const {
    // A cell is as wide as the tolerance, so two points closer than that lie in the same or in
    // adjoining cells: 0.0009 falls in cell 0 and 0.0011 in cell 1. Searching the 3 by 3 cells
    // around each end therefore misses no match. The line must have vertices.
    size_t best = kNone;
    for (const AcGePoint2d& end : {line.vertices.front().point, line.vertices.back().point})
      for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          const auto found = cells_.find(key(cell(end.x) + dx, cell(end.y) + dy));
          if (found == cells_.end()) continue;
          for (size_t j : found->second)
            if (j > i && j < best && !taken[j] && meets(lines_[j], end)) best = j;
        }
    return best;
  }

 private:
  static std::int64_t cell(double v) {
    return static_cast<std::int64_t>(std::floor(v / kJoinTolerance));
  }
  static std::uint64_t key(std::int64_t x, std::int64_t y) {
    // Different cells may share a key. That costs only time, since meets checks the real distance
    // for each candidate.
    return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(y);
  }
  static bool meets(const CurbLine& line, const AcGePoint2d& p) {
    return near(line.vertices.front().point, p) || near(line.vertices.back().point, p);
  }
  void add(const AcGePoint2d& p, size_t i) { cells_[key(cell(p.x), cell(p.y))].push_back(i); }

  // A reference, so the vector must outlive the index and must not be resized while the index is
  // in use.
  const std::vector<CurbLine>& lines_;
  std::unordered_map<std::uint64_t, std::vector<size_t>> cells_;
};

}  // namespace

bool CurbLine::arcAt(int i, AcGeCircArc2d& arc) const {
  if (i < 0 || i + 1 >= count() || vertices[i].bulge == 0) return false;
  arc.set(vertices[i].point, vertices[i + 1].point, vertices[i].bulge);
  return arc.radius() > 0;
}

bool CurbLineOf(const AcDbEntity* entity, CurbLine& line) {
  line = CurbLine{};
  if (auto* pline = AcDbPolyline::cast(entity)) {
    for (unsigned i = 0; i < pline->numVerts(); ++i) {
      CurbVertex v;
      pline->getPointAt(i, v.point);
      pline->getBulgeAt(i, v.bulge);
      pline->getWidthsAt(i, v.startWidth, v.endWidth);
      line.vertices.push_back(v);
    }
    line.closed = pline->isClosed();
    return true;
  }
  if (auto* segment = AcDbLine::cast(entity)) {
    line.vertices = {{segment->startPoint().convert2d()}, {segment->endPoint().convert2d()}};
    return true;
  }
  if (auto* arc = AcDbArc::cast(entity)) {
    AcGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    line.vertices = {{start.convert2d(), arcBulge(arc)}, {end.convert2d()}};
    return true;
  }
  return false;
}

CurbLine ReversePline(const CurbLine& line) {
  CurbLine reversed;
  reversed.closed = line.closed;
  const int n = line.count();
  for (int j = 0; j < n; ++j) {
    CurbVertex v = line.vertices[n - 1 - j];
    // The segment that now starts at this vertex is the one that ended there before, run
    // backwards. Bulges 0.5, 0.2, 0 on A, B, C become -0.2, -0.5, 0 on C, B, A.
    v.bulge = n - 2 - j >= 0 ? -line.vertices[n - 2 - j].bulge : 0;
    reversed.vertices.push_back(v);
  }
  return reversed;
}

bool JoinPlines(CurbLine& first, const CurbLine& second) {
  if (first.vertices.empty() || second.vertices.empty()) return false;
  const AcGePoint2d s1 = first.vertices.front().point, e1 = first.vertices.back().point;
  const AcGePoint2d s2 = second.vertices.front().point, e2 = second.vertices.back().point;
  auto& v = first.vertices;
  // The first matching pair of ends decides. Here both lines leave the same point, so the second
  // is reversed and put in front: 0 to 5 and 0 to -3 give -3, 0, 0, 5, and the first line keeps
  // its direction.
  if (near(s1, s2)) {
    const CurbLine r = ReversePline(second);
    v.insert(v.begin(), r.vertices.begin(), r.vertices.end());
  } else if (near(s1, e2)) {
    v.insert(v.begin(), second.vertices.begin(), second.vertices.end());
  } else if (near(e1, s2)) {
    v.insert(v.end(), second.vertices.begin(), second.vertices.end());
  } else if (near(e1, e2)) {
    const CurbLine r = ReversePline(second);
    v.insert(v.end(), r.vertices.begin(), r.vertices.end());
  } else {
    return false;
  }
  return true;
}

void JoinCurbLines(std::vector<CurbLine>& lines) {
  // Built once and not updated by joins. That works because only lines[i] grows, while the search
  // looks at later lines, whose ends are still the indexed ones.
  const EndIndex ends(lines);
  std::vector<bool> taken(lines.size(), false);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (taken[i] || lines[i].vertices.empty()) continue;
    // The first later line that meets either end joins, again and again, as a scan from i + 1
    // would take them.
    for (;;) {
      // Each join moves an end of lines[i], so the search starts over with the new ends. Each pass
      // takes one more line, so the loop ends.
      const size_t j = ends.firstMeeting(lines[i], i, taken);
      if (j == EndIndex::kNone || !JoinPlines(lines[i], lines[j])) break;
      taken[j] = true;
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (taken[i]) continue;
    // The surviving lines move down in their original order; the test keeps a line from being
    // moved onto itself.
    if (kept != i) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  lines.resize(kept);
}

bool IsPlineClosed(const CurbLine& line) {
  if (line.closed) return true;
  return line.count() > 0 && near(line.vertices.front().point, line.vertices.back().point);
}

bool ArcTangentPoint(const AcGeCircArc2d& arc, AcGePoint2d& point) {
  const AcGePoint2d s = arc.startPoint(), e = arc.endPoint(), c = arc.center();
  // A tangent is perpendicular to the radius at its end. For a half circle the two are parallel
  // and there is no point.
  const AcGeLine2d atStart(s, (s - c).perpVector()), atEnd(e, (e - c).perpVector());
  return atStart.intersectWith(atEnd, point);
}

bool ArcMiddleTowardsTangents(const AcGeCircArc2d& arc, AcGePoint2d& middle) {
  AcGePoint2d p;
  if (!ArcTangentPoint(arc, p)) return false;
  // A quarter arc of radius 10 about the origin, from (10, 0) to (0, 10), has its tangent point at
  // (10, 10); one radius in that direction gives about (7.07, 7.07).
  AcGeVector2d towards = p - arc.center();
  if (towards.length() == 0) return false;
  middle = arc.center() + towards.normalize() * arc.radius();
  return true;
}

bool SampleStretch(const CurbLine& line, int a, int b, AcGePoint2dArray& points) {
  const int n = line.count();
  if (n < 2 || a == b || a < 0 || b < 0 || a >= n || b >= n) return false;
  // With 5 vertices, 3 to 1 is sampled as 3 to 4 and then 0 to 1. A half of a single vertex
  // returns false and adds nothing, so one half is enough for success.
  if (a > b) {
    const bool head = SampleStretch(line, a, n - 1, points);
    const bool tail = SampleStretch(line, 0, b, points);
    return head || tail;
  }
  points.append(line.vertices[a].point);
  for (int i = a; i < b; ++i) sampleSegment(line, i, points);
  return true;
}

double PointsLength(const AcGePoint2dArray& points) {
  double length = 0;
  for (int i = 1; i < points.length(); ++i) length += points[i - 1].distanceTo(points[i]);
  return length;
}

}  // namespace rgix
