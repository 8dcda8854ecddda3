#include "host/ge/offset.h"

#include <algorithm>
#include <cmath>

#include "host/ge/arc_bulge.h"
#include "host/ge/curve3d.h"
#include "host/ge/offset_units.h"

using offset_units::Unit;

void offsetLine(const AcGePoint2d& start, const AcGePoint2d& end, double distance,
                AcGePoint2d& newStart, AcGePoint2d& newEnd) {
  const AcGeVector2d dir = (end - start).normal();
  const AcGeVector2d right(dir.y, -dir.x);
  newStart = start + right * distance;
  newEnd = end + right * distance;
}

Acad::ErrorStatus offsetRadius(double radius, double distance, double& newRadius) {
  const double r = radius + distance;
  if (!(r > 1e-12 * std::max(1.0, radius))) return Acad::eInvalidInput;
  newRadius = r;
  return Acad::eOk;
}

namespace {

// The outline as units relative to origin, without zero-length segments.
std::vector<Unit> localSegments(const Outline& outline, const AcGePoint2d& origin, double eps,
                                bool& closed) {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  for (size_t i = 0; i < outline.points.size(); ++i) {
    const AcGePoint2d p(outline.points[i].x - origin.x, outline.points[i].y - origin.y);
    const double bulge = i < outline.bulges.size() ? outline.bulges[i] : 0.0;
    if (!points.empty() && points.back().distanceTo(p) <= eps) {
      bulges.back() = bulge;  // the repeated vertex's segment replaces the empty one
      continue;
    }
    points.push_back(p);
    bulges.push_back(bulge);
  }
  closed = outline.closed;
  if (closed && points.size() > 1 && points.back().distanceTo(points.front()) <= eps) {
    points.pop_back();
    bulges.pop_back();
  }
  std::vector<Unit> segments;
  const size_t n = points.size();
  const size_t count = n < 2 ? 0 : (closed ? n : n - 1);
  for (size_t i = 0; i < count; ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[(i + 1) % n];
    OutlineArc arc;
    if (bulgeArc(a, b, bulges[i], arc)) {
      segments.push_back(
          Unit::circular(arc.center, arc.radius, a, b, arc.sweep, static_cast<int>(i)));
    } else {
      segments.push_back(Unit::line(a, b, static_cast<int>(i)));
    }
  }
  if (closed && n == 2 && segments.size() == 2 && !segments[0].arc && !segments[1].arc)
    segments.clear();
  return segments;
}

// Each segment moved sideways; an arc shrinking to its centre is dropped, one turned inside
// out keeps its sweep on the far side of the centre.
std::vector<Unit> rawOffsets(const std::vector<Unit>& segments, double d, double eps) {
  std::vector<Unit> raw;
  for (const Unit& s : segments) {
    if (!s.arc) {
      AcGePoint2d a, b;
      offsetLine(s.a, s.b, d, a, b);
      raw.push_back(Unit::line(a, b, s.source));
      continue;
    }
    const double r = s.radius + (s.sweep > 0 ? d : -d);
    if (std::fabs(r) <= eps) continue;
    const double k = r / s.radius;
    raw.push_back(Unit::circular(s.center, std::fabs(r), s.center + (s.a - s.center) * k,
                                 s.center + (s.b - s.center) * k, s.sweep, s.source));
  }
  return raw;
}

// An arc of radius |d| about the vertex v from p to q, turning the way of the offset's side.
Unit roundAbout(const AcGePoint2d& v, const AcGePoint2d& p, const AcGePoint2d& q, double d) {
  double sweep = offset_units::signedAngle(p - v, q - v);
  if (sweep * d < 0) sweep += std::copysign(2 * M_PI, d);
  return Unit::circular(v, std::fabs(d), p, q, sweep);
}

// Joins u to the next offset w at the input vertex v. Convex corners extend to meet, or are
// rounded when they cannot. Concave ones are trimmed where the two cross; when they do not
// cross (a swallowed segment) they are linked by the far way round the vertex on a closed
// outline (its valid parts bound what is left) or by a straight line on an open one; the
// trimming by distance removes what does not belong.
void join(Unit& u, Unit& w, const std::vector<Unit>& segments, double d, double eps, bool closed,
          std::vector<Unit>& connectors) {
  if (u.b.distanceTo(w.a) <= eps) {
    w.moveStart(u.b);
    return;
  }
  const AcGePoint2d v = segments[u.source].b;
  const AcGeVector2d tu = segments[u.source].endTangent();
  const AcGeVector2d tw = segments[w.source].startTangent();
  const double cross = tu.crossProduct(tw);
  const bool reversal = std::fabs(cross) < 1e-12 && tu.dotProduct(tw) < 0;
  const bool gap = cross * d > 0 || reversal;
  std::vector<AcGePoint2d> candidates;
  if (gap) {
    for (const AcGePoint2d& x : offset_units::carrierIntersections(u, w)) {
      const double pu = u.parameterOf(x), pw = w.parameterOf(x);
      constexpr double kSlack = 1e-9;
      if (pu < 1 - kSlack || pw > kSlack) continue;
      if (u.arc && (pu - 1) * std::fabs(u.sweep) > M_PI / 2) continue;
      if (w.arc && -pw * std::fabs(w.sweep) > M_PI / 2) continue;
      candidates.push_back(x);
    }
  } else {
    candidates = offset_units::intersections(u, w, eps);
  }
  if (candidates.empty()) {
    connectors.push_back(gap || closed ? roundAbout(v, u.b, w.a, d) : Unit::line(u.b, w.a));
    return;
  }
  const AcGePoint2d x = *std::min_element(candidates.begin(), candidates.end(),
                                          [&](const AcGePoint2d& p, const AcGePoint2d& q) {
                                            return p.distanceTo(v) < q.distanceTo(v);
                                          });
  u.moveEnd(x);
  w.moveStart(x);
}

std::vector<Unit> joinedOffsets(std::vector<Unit> raw, const std::vector<Unit>& segments,
                                bool closed, double d, double eps) {
  std::vector<Unit> units;
  for (Unit& r : raw) {
    if (!units.empty()) {
      std::vector<Unit> connectors;
      join(units.back(), r, segments, d, eps, closed, connectors);
      units.insert(units.end(), connectors.begin(), connectors.end());
    }
    units.push_back(r);
  }
  if (closed && units.size() > 1) {
    std::vector<Unit> connectors;
    Unit first = units.front();
    join(units.back(), first, segments, d, eps, closed, connectors);
    units.front() = first;
    units.insert(units.end(), connectors.begin(), connectors.end());
  }
  return units;
}

// Parameters at which each unit crosses another unit or a cutter (the offset to the other side,
// the circles about an open outline's ends): the places where being valid can change.
std::vector<std::vector<double>> crossings(const std::vector<Unit>& units,
                                           const std::vector<Unit>& cutters, double eps) {
  const size_t n = units.size();
  std::vector<const Unit*> all;
  for (const Unit& u : units) all.push_back(&u);
  for (const Unit& c : cutters) all.push_back(&c);
  struct Box {
    double x0, y0, x1, y1;
    size_t i;
  };
  std::vector<Box> boxes;
  for (size_t i = 0; i < all.size(); ++i) {
    Box b{0, 0, 0, 0, i};
    all[i]->extents(b.x0, b.y0, b.x1, b.y1);
    boxes.push_back(b);
  }
  std::sort(boxes.begin(), boxes.end(), [](const Box& p, const Box& q) { return p.x0 < q.x0; });
  std::vector<std::vector<double>> at(n);
  for (size_t k = 0; k < boxes.size(); ++k) {
    for (size_t m = k + 1; m < boxes.size() && boxes[m].x0 <= boxes[k].x1 + eps; ++m) {
      if (boxes[m].y0 > boxes[k].y1 + eps || boxes[k].y0 > boxes[m].y1 + eps) continue;
      const size_t i = boxes[k].i, j = boxes[m].i;
      if (i >= n && j >= n) continue;
      for (const AcGePoint2d& p : offset_units::intersections(*all[i], *all[j], eps)) {
        if (i < n) at[i].push_back(units[i].parameterOf(p));
        if (j < n) at[j].push_back(units[j].parameterOf(p));
      }
    }
  }
  return at;
}

struct Piece {
  Unit unit;
  size_t from;  // index of the unit it is a part of
  double t0, t1;
};

// Answers whether a point lies nearer than a distance to the outline, looking only at the
// segments whose boxes, widened by that distance, hold the point: a grid of cells keeps them.
class NearSegments {
 public:
  NearSegments(const std::vector<Unit>& segments, double reach) : segments_(segments) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Unit& s : segments) {
      double a, b, c, d;
      s.extents(a, b, c, d);
      boxes_.push_back({a - reach, b - reach, c + reach, d + reach});
      x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, d);
    }
    // About as many square cells as segments over the area they cover (a long thin outline gets
    // a long row of cells, not a few wide ones), none narrower than the reach; a segment is
    // entered in each cell its box covers.
    const double width = x1 - x0 + 2 * reach, height = y1 - y0 + 2 * reach;
    const double count = std::max(static_cast<double>(segments.size()), 1.0);
    cell_ =
        std::max({std::sqrt(width * height / count), std::max(width, height) / count, reach, 1e-9});
    x0_ = x0 - reach, y0_ = y0 - reach;
    columns_ = static_cast<size_t>(width / cell_) + 1;
    rows_ = static_cast<size_t>(height / cell_) + 1;
    // Long segments across many cells (a star of spokes) would fill the grid: then one cell.
    size_t entries = 0;
    for (const Box& b : boxes_)
      entries += (row(b.y1) - row(b.y0) + 1) * (column(b.x1) - column(b.x0) + 1);
    if (entries > 16 * boxes_.size() + 4096) {
      columns_ = rows_ = 1;
      entries = boxes_.size();
    }
    // The cells' entries in one array, cell after cell: first counted, then placed.
    firsts_.assign(columns_ * rows_ + 1, 0);
    forEachCell([&](size_t cell, size_t) { ++firsts_[cell + 1]; });
    for (size_t c = 1; c < firsts_.size(); ++c) firsts_[c] += firsts_[c - 1];
    entries_.resize(entries);
    std::vector<size_t> next(firsts_.begin(), firsts_.end() - 1);
    forEachCell([&](size_t cell, size_t i) { entries_[next[cell]++] = i; });
  }

  bool anyNearer(const AcGePoint2d& p, double distance) const {
    if (p.x < x0_ || p.y < y0_) return false;
    const size_t c = column(p.x), r = row(p.y);
    if (c >= columns_ || r >= rows_) return false;
    const size_t cell = r * columns_ + c;
    for (size_t k = firsts_[cell]; k < firsts_[cell + 1]; ++k) {
      const Box& b = boxes_[entries_[k]];
      if (p.x < b.x0 || p.x > b.x1 || p.y < b.y0 || p.y > b.y1) continue;
      if (segments_[entries_[k]].distanceTo(p) < distance) return true;
    }
    return false;
  }

 private:
  struct Box {
    double x0, y0, x1, y1;
  };
  size_t column(double x) const {
    return std::min(static_cast<size_t>(std::max(0.0, (x - x0_) / cell_)), columns_ - 1);
  }
  size_t row(double y) const {
    return std::min(static_cast<size_t>(std::max(0.0, (y - y0_) / cell_)), rows_ - 1);
  }
  // Calls visit(cell, segment) for each cell each segment's box covers, in the segments' order.
  template <class Visit>
  void forEachCell(Visit visit) const {
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const Box& b = boxes_[i];
      for (size_t r = row(b.y0); r <= row(b.y1); ++r)
        for (size_t c = column(b.x0); c <= column(b.x1); ++c) visit(r * columns_ + c, i);
    }
  }

  const std::vector<Unit>& segments_;
  std::vector<Box> boxes_;
  double cell_ = 1, x0_ = 0, y0_ = 0;
  size_t columns_ = 1, rows_ = 1;
  std::vector<size_t> firsts_;   // where each cell's entries start, and after the last the end
  std::vector<size_t> entries_;  // the segments entered, cell after cell
};

// The parts of the units that keep at least the offset distance from the outline (and, for a
// closed outline, lie on the offset's side of it).
std::vector<Piece> validPieces(const std::vector<Unit>& units, const std::vector<Unit>& segments,
                               const std::vector<Unit>& cutters, double d, double eps, double slack,
                               const Outline& outline, const AcGePoint2d& origin, int wantInside) {
  const std::vector<std::vector<double>> at = crossings(units, cutters, eps);
  const double reach = std::fabs(d) - slack;
  const NearSegments near(segments, std::max(reach, 0.0));
  std::vector<Piece> pieces;
  for (size_t i = 0; i < units.size(); ++i) {
    const double len = std::max(units[i].length(), eps);
    std::vector<double> ts{0.0};
    std::vector<double> inner = at[i];
    std::sort(inner.begin(), inner.end());
    for (double t : inner) {
      if (t * len > eps && (1 - t) * len > eps && (t - ts.back()) * len > eps) ts.push_back(t);
    }
    ts.push_back(1.0);
    for (size_t k = 0; k + 1 < ts.size(); ++k) {
      const Unit part = units[i].part(ts[k], ts[k + 1]);
      if (part.length() <= eps) continue;
      const AcGePoint2d mid = part.pointAt(0.5);
      if (near.anyNearer(mid, reach)) continue;
      if (wantInside >= 0 &&
          (outlineWindingNumber(outline, origin + mid.asVector()) != 0) != (wantInside == 1)) {
        continue;
      }
      pieces.push_back({part, i, ts[k], ts[k + 1]});
    }
  }
  return pieces;
}

// Two offsets can run along the same line (a swallowed notch): keep one copy of each piece.
std::vector<Piece> withoutDuplicates(const std::vector<Piece>& pieces, double eps) {
  // The pieces by the x of their start: a twin starts within eps of it.
  std::vector<size_t> byX(pieces.size());
  for (size_t i = 0; i < byX.size(); ++i) byX[i] = i;
  auto x = [&](size_t i) { return pieces[i].unit.a.x; };
  std::sort(byX.begin(), byX.end(), [&](size_t p, size_t q) { return x(p) < x(q); });
  std::vector<bool> kept(pieces.size(), false);
  std::vector<Piece> out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Unit& p = pieces[i].unit;
    auto first = std::lower_bound(byX.begin(), byX.end(), p.a.x - eps,
                                  [&](size_t k, double value) { return x(k) < value; });
    bool twin = false;
    for (auto it = first; it != byX.end() && x(*it) <= p.a.x + eps && !twin; ++it) {
      const Unit& k = pieces[*it].unit;
      twin = kept[*it] && k.arc == p.arc && k.a.distanceTo(p.a) <= eps &&
             k.b.distanceTo(p.b) <= eps && std::fabs(k.sweep - p.sweep) <= 1e-9;
    }
    if (twin) continue;
    kept[i] = true;
    out.push_back(pieces[i]);
  }
  return out;
}

// True when q continues p on the same line or circle, in the same direction.
bool continues(const Unit& p, const Unit& q, double eps) {
  if (p.arc != q.arc) return false;
  if (p.arc) {
    return p.center.distanceTo(q.center) <= eps && std::fabs(p.radius - q.radius) <= eps &&
           (p.sweep > 0) == (q.sweep > 0) && std::fabs(p.sweep + q.sweep) < 2 * M_PI;
  }
  const AcGeVector2d u = p.b - p.a, v = q.b - q.a;
  return std::fabs(u.crossProduct(v)) <= eps * (u.length() + v.length()) && u.dotProduct(v) > 0;
}

// Chains the valid pieces end to start: open chains from pieces nothing leads into, then loops.
std::vector<std::vector<Piece>> chains(const std::vector<Piece>& pieces, double eps) {
  const size_t n = pieces.size();
  std::vector<size_t> byStart(n);
  for (size_t i = 0; i < n; ++i) byStart[i] = i;
  std::sort(byStart.begin(), byStart.end(),
            [&](size_t p, size_t q) { return pieces[p].unit.a.x < pieces[q].unit.a.x; });
  // Pieces starting at p, the next in order first.
  auto startingAt = [&](const AcGePoint2d& p, size_t after, const std::vector<bool>& used) -> long {
    auto it = std::lower_bound(byStart.begin(), byStart.end(), p.x - eps,
                               [&](size_t k, double x) { return pieces[k].unit.a.x < x; });
    long best = -1;
    for (; it != byStart.end() && pieces[*it].unit.a.x <= p.x + eps; ++it) {
      if (used[*it] || pieces[*it].unit.a.distanceTo(p) > eps) continue;
      const size_t rank = (*it + n - after - 1) % n;
      if (best < 0 || rank < (static_cast<size_t>(best) + n - after - 1) % n)
        best = static_cast<long>(*it);
    }
    return best;
  };
  std::vector<bool> none(n, false), hasBefore(n, false);
  for (size_t i = 0; i < n; ++i) {
    const long next = startingAt(pieces[i].unit.b, i, none);
    if (next >= 0 && static_cast<size_t>(next) != i) hasBefore[next] = true;
  }
  std::vector<bool> used(n, false);
  std::vector<std::vector<Piece>> result;
  auto follow = [&](size_t first) {
    std::vector<Piece> chain;
    for (long k = static_cast<long>(first); k >= 0;) {
      used[k] = true;
      chain.push_back(pieces[k]);
      k = startingAt(pieces[k].unit.b, static_cast<size_t>(k), used);
    }
    result.push_back(std::move(chain));
  };
  for (size_t i = 0; i < n; ++i)
    if (!used[i] && !hasBefore[i]) follow(i);
  for (size_t i = 0; i < n; ++i)
    if (!used[i]) follow(i);
  return result;
}

Outline toOutline(const std::vector<Piece>& chain, const AcGePoint2d& origin, double eps) {
  std::vector<Piece> merged;
  for (const Piece& p : chain) {
    if (!merged.empty() && continues(merged.back().unit, p.unit, eps)) {
      Piece& m = merged.back();
      m.unit.b = p.unit.b;
      m.unit.sweep += p.unit.sweep;
      m.t1 = p.t1;
      continue;
    }
    merged.push_back(p);
  }
  Outline out;
  for (const Piece& p : merged) out.append(origin + p.unit.a.asVector(), p.unit.bulge());
  const AcGePoint2d end = merged.back().unit.b;
  out.closed = end.distanceTo(merged.front().unit.a) <= eps && merged.size() > 1;
  if (!out.closed) out.append(origin + end.asVector());
  return out;
}

// An outline's segments relative to its first point and its offsets joined at the corners: what
// both ways of finishing an offset start from.
struct JoinedOffset {
  const Outline& outline;
  double distance;
  AcGePoint2d origin;
  double scale = 1, eps = 1e-10;
  bool closed = false;
  std::vector<Unit> segments, units;

  JoinedOffset(const Outline& input, double d) : outline(input), distance(d) {
    if (outline.points.empty()) return;
    origin = outline.points.front();
    double extent = 0;
    for (const AcGePoint2d& p : outline.points) extent = std::max(extent, p.distanceTo(origin));
    scale = std::max({1.0, extent, std::fabs(distance)});
    eps = 1e-10 * scale;
    segments = localSegments(outline, origin, eps, closed);
    if (!segments.empty() && distance != 0)
      units = joinedOffsets(rawOffsets(segments, distance, eps), segments, closed, distance, eps);
  }

  // The joined offsets trimmed to the parts that keep the distance.
  Acad::ErrorStatus trimmed(std::vector<Outline>& result) const {
    if (segments.empty()) return Acad::eInvalidInput;
    if (distance == 0) {
      result.push_back(outline);
      return Acad::eOk;
    }
    if (units.empty()) return Acad::eInvalidInput;
    std::vector<Unit> cutters =
        joinedOffsets(rawOffsets(segments, -distance, eps), segments, closed, -distance, eps);
    // The offsets as they were before joining: a join may trim away a part that still bounds.
    const std::vector<Unit> unjoined = rawOffsets(segments, distance, eps);
    cutters.insert(cutters.end(), unjoined.begin(), unjoined.end());
    // Circles about the vertices complete the curve of points at the distance (round corners
    // where the offsets were extended, the ends of an open outline).
    for (const Unit& s : segments) {
      const double r = std::fabs(distance);
      for (const AcGePoint2d& v : {s.a, s.b}) {
        const AcGePoint2d start(v.x + r, v.y);
        cutters.push_back(Unit::circular(v, r, start, start, 2 * M_PI));
      }
    }
    // On a closed outline the right side is inside when it runs clockwise.
    int wantInside = -1;
    if (closed) {
      double area = 0;
      for (const Unit& s : segments) {
        area += s.a.x * s.b.y - s.b.x * s.a.y;
        if (s.arc) area += s.radius * s.radius * (s.sweep - std::sin(s.sweep));
      }
      wantInside = (distance > 0) != (area > 0) ? 1 : 0;
    }
    const std::vector<Piece> pieces = validPieces(units, segments, cutters, distance, eps * 10,
                                                  1e-9 * scale, outline, origin, wantInside);
    for (const std::vector<Piece>& chain : chains(withoutDuplicates(pieces, eps * 100), eps * 100))
      result.push_back(toOutline(chain, origin, eps * 100));
    return result.empty() ? Acad::eInvalidInput : Acad::eOk;
  }

  // True when the joined offsets are the whole result as they stand: a closed convex outline of
  // lines whose offsets, joined at the corners, each keep their direction and some length. Then
  // every offset keeps the distance from the outline and none crosses another, so trimming would
  // keep each of them whole.
  bool standsJoined() const {
    const size_t n = segments.size();
    if (!closed || n < 3 || units.size() != n) return false;
    double turning = 0, side = 0;
    for (size_t i = 0; i < n; ++i) {
      const Unit& s = segments[i];
      const Unit& next = segments[(i + 1) % n];
      const Unit& u = units[i];
      if (s.arc || u.arc || u.source != static_cast<int>(i)) return false;
      const AcGeVector2d along = s.b - s.a, onward = next.b - next.a, moved = u.b - u.a;
      if (moved.dotProduct(along) <= 0 || moved.length() <= 1000 * eps) return false;
      const double sine = along.crossProduct(onward) / (along.length() * onward.length());
      if (std::fabs(sine) <= 1e-6 || sine * side < 0) return false;
      side = sine;
      turning += offset_units::signedAngle(along, onward);
    }
    return std::fabs(std::fabs(turning) - 2 * M_PI) <= 1e-6;
  }

  // The joined offsets as one closed outline, as trimming would give them.
  void asJoined(std::vector<Outline>& result) const {
    std::vector<Piece> whole;
    for (size_t i = 0; i < units.size(); ++i) whole.push_back({units[i], i, 0.0, 1.0});
    result.push_back(toOutline(whole, origin, eps * 100));
  }
};

}  // namespace

Acad::ErrorStatus offsetOutline(const Outline& outline, double distance,
                                std::vector<Outline>& result) {
  result.clear();
  const JoinedOffset offset(outline, distance);
  if (!offset.standsJoined()) return offset.trimmed(result);
  offset.asJoined(result);
  return Acad::eOk;
}

Acad::ErrorStatus offset_units::trimmedOffset(const Outline& outline, double distance,
                                              std::vector<Outline>& result) {
  result.clear();
  return JoinedOffset(outline, distance).trimmed(result);
}

namespace {

// Adds points of the curve on (ta, tb], subdivided until chords keep within the tolerance and
// turn little enough for the offset's corners to keep within it too.
void sample(const std::function<AcGePoint2d(double)>& pointAt, double ta, const AcGePoint2d& pa,
            double tb, const AcGePoint2d& pb, double tolerance, double maxTurn, int depth,
            std::vector<AcGePoint2d>& out) {
  const double tm = (ta + tb) / 2;
  const AcGePoint2d pm = pointAt(tm);
  const AcGeVector2d chord = pb - pa;
  const double len = chord.length();
  const double deviation =
      len > 0 ? std::fabs(chord.crossProduct(pm - pa)) / len : pm.distanceTo(pa);
  const AcGeVector2d first = pm - pa, second = pb - pm;
  const double turn = first.isZeroLength() || second.isZeroLength()
                          ? 0.0
                          : std::fabs(offset_units::signedAngle(first, second));
  if (depth < 24 && (deviation > tolerance / 4 || turn > maxTurn)) {
    sample(pointAt, ta, pa, tm, pm, tolerance, maxTurn, depth + 1, out);
    sample(pointAt, tm, pm, tb, pb, tolerance, maxTurn, depth + 1, out);
    return;
  }
  out.push_back(pb);
}

}  // namespace

Acad::ErrorStatus offsetSampledCurve(const std::function<AcGePoint2d(double)>& pointAt, double t0,
                                     double t1, bool closed, double distance, double tolerance,
                                     std::vector<Outline>& result) {
  result.clear();
  if (!(t1 > t0) || !(tolerance > 0)) return Acad::eInvalidInput;
  const double maxTurn =
      std::min(0.25, std::sqrt(2 * tolerance / std::max(std::fabs(distance), tolerance)));
  constexpr int kStartPieces = 16;
  std::vector<AcGePoint2d> points{pointAt(t0)};
  for (int i = 0; i < kStartPieces; ++i) {
    const double ta = t0 + (t1 - t0) * i / kStartPieces;
    const double tb = i + 1 == kStartPieces ? t1 : t0 + (t1 - t0) * (i + 1) / kStartPieces;
    const AcGePoint2d pa = points.back();
    sample(pointAt, ta, pa, tb, pointAt(tb), tolerance, maxTurn, 0, points);
  }
  Outline polyline;
  polyline.closed = closed;
  if (closed) points.pop_back();
  for (const AcGePoint2d& p : points) polyline.append(p);
  return offsetOutline(polyline, distance, result);
}

Acad::ErrorStatus offsetEllipse(const AcGePoint2d& center, const AcGeVector2d& majorAxis,
                                double radiusRatio, double startAngle, double endAngle,
                                double distance, double tolerance, std::vector<Outline>& result) {
  result.clear();
  if (majorAxis.isZeroLength() || !(radiusRatio > 0)) return Acad::eInvalidInput;
  const AcGeVector2d minorAxis = majorAxis.perpVector() * radiusRatio;
  double end = pxaSweepEnd(startAngle, endAngle);
  if (end <= startAngle) end += 2 * M_PI;
  const bool full = end - startAngle >= 2 * M_PI - 1e-12;
  auto pointAt = [&](double t) {
    return center + majorAxis * std::cos(t) + minorAxis * std::sin(t);
  };
  return offsetSampledCurve(pointAt, startAngle, full ? startAngle + 2 * M_PI : end, full, distance,
                            tolerance, result);
}

Acad::ErrorStatus offsetPlaneCurve(const AcGeCurve3d& curve, double distance, double tolerance,
                                   std::vector<Outline>& result) {
  result.clear();
  AcGeInterval range;
  curve.getInterval(range);
  if (!range.isBounded()) return Acad::eInvalidInput;
  auto pointAt = [&](double t) {
    const AcGePoint3d p = curve.evalPoint(t);
    return AcGePoint2d(p.x, p.y);
  };
  return offsetSampledCurve(pointAt, range.lowerBound(), range.upperBound(), curve.isClosed(),
                            distance, tolerance, result);
}
