/*
 * Converts outlines with arcs into GEOS geometry and reads GEOS results back with the arcs
 * restored. GEOS sees only straight segments in coordinates relative to the codec's origin, so
 * coordinates() samples each arc and records every vertex in vertices_: its world point, the
 * circle it samples and the circles on which an arc ends there. ring() looks result vertices up by
 * exact key, returns the recorded world points and joins runs of samples into single bulges.
 * Encoding must therefore come before decoding, on the same Codec. Arcs on one circle share an
 * entry in circles_ and hence their sample positions.
 */
#include "host/ge/region_geos.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <geos_c.h>

namespace region_geos {

// GEOS keeps this object's address for error messages, so the object must stay in place while the
// handle is in use. A failed start leaves handle_ null, which callers test.
Context::Context() : handle_(GEOS_init_r()) {
  if (handle_) GEOSContext_setErrorMessageHandler_r(handle_, &Context::onError, this);
}

Context::~Context() {
  if (handle_) GEOS_finish_r(handle_);
}

// Each message replaces the one before, and a null message becomes an empty one.
void Context::onError(const char* message, void* self) {
  static_cast<Context*>(self)->error_ = message ? message : "";
}

// The geometry is freed through the handle it was made with, so it must go before its Context
// does.
void GeometryDeleter::operator()(GEOSGeometry* g) const {
  if (g) GEOSGeom_destroy_r(handle, g);
}

// A null result from GEOS becomes a null Geometry, so callers can wrap first and test for failure
// once.
Geometry own(const Context& context, GEOSGeometry* g) {
  return Geometry(g, GeometryDeleter{context.handle()});
}

size_t Codec::KeyHash::operator()(const Key& k) const {
  // Bit patterns: equal keys are bitwise equal (no negative zero arises from subtraction of equal
  // values).
  uint64_t a, b;
  std::memcpy(&a, &k.x, sizeof a);
  std::memcpy(&b, &k.y, sizeof b);
  // Multiplying one side first keeps the mix from being symmetric; a plain xor would send every
  // point with x equal to y to 0.
  return std::hash<uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
}

Codec::Codec(const Context& context, const AcGePoint2d& origin, double chordTolerance)
    : context_(context), origin_(origin), chordTolerance_(chordTolerance) {}

// The first world point recorded for a key wins. A vertex becomes a sample only if it is not yet a
// sample or an arc end, while it may end arcs on several circles, each listed once. Pass -1 for a
// role that does not apply.
void Codec::remember(const Key& key, const AcGePoint2d& world, int sampleOf, int endOf) {
  auto [it, inserted] = vertices_.try_emplace(key);
  Vertex& v = it->second;
  if (inserted) v.world = world;
  if (sampleOf >= 0 && v.sampleOf < 0 && v.endOf.empty()) v.sampleOf = sampleOf;
  if (endOf >= 0 && std::find(v.endOf.begin(), v.endOf.end(), endOf) == v.endOf.end()) {
    v.endOf.push_back(endOf);
  }
}

namespace {

// Circles whose centres and radii differ by less than this share their samples (local units,
// relative to the radius); cells of the circle index are this wide.
constexpr double kSameCircle = 1e-9;
constexpr double kCircleCell = 1e-6;
// Grid samples nearer an arc end than this share of a grid step give way to the end.
constexpr double kNearEnd = 1e-3;

double angleOf(const AcGePoint2d& center, double x, double y) {
  return std::atan2(y - center.y, x - center.x);
}

}  // namespace

// Returns the index of the arc's circle, adding it if it is new, or -1 if the bulge gives no arc.
// The sweep is set whether the circle was known or not.
int Codec::circleOf(const Key& from, const Key& to, double bulge, double& sweep) {
  OutlineArc arc;
  if (!bulgeArc({from.x, from.y}, {to.x, to.y}, bulge, arc)) return -1;
  sweep = arc.sweep;
  // Rounding can part nearly equal values: 0.00000149999 falls in cell 1 and 0.00000150001 in cell
  // 2. That is why the search also visits the neighbouring cells in x, y and radius.
  const long long cx = std::llround(arc.center.x / kCircleCell),
                  cy = std::llround(arc.center.y / kCircleCell),
                  cr = std::llround(arc.radius / kCircleCell);
  // The limit grows with the size of the circle: radius 9 gives 1e-9 * 10 = 1e-8.
  const double tol = kSameCircle * (1 + arc.radius);
  for (long long dx = -1; dx <= 1; ++dx)
    for (long long dy = -1; dy <= 1; ++dy)
      for (long long dr = -1; dr <= 1; ++dr) {
        const auto cell = circleCells_.find({cx + dx, cy + dy, cr + dr});
        if (cell == circleCells_.end()) continue;
        for (int id : cell->second) {
          const Circle& c = circles_[id];
          if (c.center.distanceTo(arc.center) <= tol && std::fabs(c.radius - arc.radius) <= tol)
            return id;
        }
      }
  const int id = static_cast<int>(circles_.size());
  // The count is for the full circle, not for this arc, so all arcs on it use one grid. At least 8
  // pieces keep each grid step to 45 degrees or less.
  const int pieces = std::max(8, arcPiecesForTolerance(arc.radius, 2 * M_PI, chordTolerance_));
  circles_.push_back({arc.center, arc.radius, pieces, {}});
  circleCells_[{cx, cy, cr}].push_back(id);
  return id;
}

// Gives the points strictly between the two ends, in the direction of the sweep. They are the ends
// of other arcs known on this circle, the grid points, and a middle point where two ends would
// otherwise be neighbours.
std::vector<Codec::Key> Codec::arcSamples(int circle, const Key& from, const Key& to,
                                          double sweep) const {
  const Circle& c = circles_[circle];
  const double step = 2 * M_PI / c.pieces;
  const double start = angleOf(c.center, from.x, from.y);
  const double span = std::fabs(sweep);
  // How far along the arc an angle lies.
  auto along = [&](double angle) {
    // Adding two full turns keeps the argument of fmod positive, so the result lies from 0 up to a
    // full turn. From 170 degrees to -170 with a positive sweep: -340 + 720 = 380, which leaves
    // 20.
    const double t = std::fmod((sweep > 0 ? angle - start : start - angle) + 4 * M_PI, 2 * M_PI);
    return t;
  };
  struct Inner {
    double t;
    Key key;
    bool end;
  };
  std::vector<Inner> inner;
  // Taking in the ends of other arcs gives overlapping arcs a common vertex with identical
  // coordinates.
  for (const Key& e : c.ends) {
    if (e == from || e == to) continue;
    const double t = along(angleOf(c.center, e.x, e.y));
    if (t > 0 && t < span) inner.push_back({t, e, true});
  }
  const double lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (long long k = static_cast<long long>(std::ceil(lo / step)); k * step <= hi; ++k) {
    // The index is wrapped before the angle is taken, so one grid point always gets the same bits:
    // with 8 pieces, k = -1 becomes 7 and is computed at 315 degrees, as k = 7 is.
    const long long index = ((k % c.pieces) + c.pieces) % c.pieces;
    const double angle = static_cast<double>(index) * step;
    const double t = along(angle);
    // Grid points almost on the arc's own ends would make tiny segments, so they are left out.
    if (t < kNearEnd * step || t > span - kNearEnd * step) continue;
    inner.push_back(
        {t,
         {c.center.x + c.radius * std::cos(angle), c.center.y + c.radius * std::sin(angle)},
         false});
  }
  // Sorting by distance along the arc also puts the samples of a clockwise arc in running order.
  std::sort(inner.begin(), inner.end(), [](const Inner& a, const Inner& b) { return a.t < b.t; });
  // Grid samples give way to ends near them; between two ends with nothing between, the middle.
  std::vector<Key> samples;
  Key last = from;
  bool lastIsEnd = true;
  auto middle = [&](const Key& a, const Key& b) {
    // Ordering the two points first makes the middle come out with the same bits whichever way the
    // arc runs, so two loops sharing the arc still match.
    const bool ordered = a.x < b.x || (a.x == b.x && a.y < b.y);
    const Key& p = ordered ? a : b;
    const Key& q = ordered ? b : a;
    const AcGeVector2d u(p.x - c.center.x, p.y - c.center.y), v(q.x - c.center.x, q.y - c.center.y);
    // Half the signed angle between the two radii leads to the middle of the shorter way round,
    // which is right here because such gaps are about one grid step at most.
    const double angle = std::atan2(u.y, u.x) + std::atan2(u.crossProduct(v), u.dotProduct(v)) / 2;
    return Key{c.center.x + c.radius * std::cos(angle), c.center.y + c.radius * std::sin(angle)};
  };
  for (size_t i = 0; i < inner.size(); ++i) {
    const Inner& p = inner[i];
    if (!p.end) {
      const bool nearEnd =
          (i > 0 && inner[i - 1].end && p.t - inner[i - 1].t < kNearEnd * step) ||
          (i + 1 < inner.size() && inner[i + 1].end && inner[i + 1].t - p.t < kNearEnd * step);
      // The skipped point does not change lastIsEnd, so a middle point can still be put in the
      // gap.
      if (nearEnd) continue;
    } else if (lastIsEnd) {
      // onSameArc() needs a sample at one end of a segment; two arc ends side by side would be
      // read back as a straight line.
      samples.push_back(middle(last, p.key));
    }
    samples.push_back(p.key);
    last = p.key;
    lastIsEnd = p.end;
  }
  // Also covers an arc that meets no grid point: from 10 to 40 degrees with a 45 degree step, the
  // only sample is at 25. Every arc thus gets at least one sample.
  if (lastIsEnd) samples.push_back(middle(last, to));
  return samples;
}

// Records arc ends without encoding anything. Called for all outlines before the first is encoded,
// it lets earlier arcs be broken at the ends of later ones on the same circle; otherwise an arc
// knows only the ends seen so far.
void Codec::noteArcEnds(const Outline& outline) {
  auto local = [&](const AcGePoint2d& p) { return Key{p.x - origin_.x, p.y - origin_.y}; };
  for (int i = 0; i < outline.segmentCount(); ++i) {
    // The bulge list may be shorter than the point list; a missing bulge means a straight segment.
    const double bulge = i < static_cast<int>(outline.bulges.size()) ? outline.bulges[i] : 0.0;
    if (bulge == 0.0) continue;
    const AcGePoint2d& from = outline.points[i];
    const AcGePoint2d& to = outline.segmentEnd(i);
    const Key a = local(from), b = local(to);
    double sweep = 0;
    const int id = circleOf(a, b, bulge, sweep);
    if (id < 0) continue;
    for (const auto& [key, world] : {std::pair{a, from}, std::pair{b, to}}) {
      // An end already listed for this circle must not enter its list of ends again.
      if (endsArcOn(key, id)) continue;
      remember(key, world, -1, id);
      circles_[id].ends.push_back(key);
    }
  }
}

bool Codec::endsArcOn(const Key& key, int circle) const {
  const auto v = vertices_.find(key);
  return v != vertices_.end() &&
         std::find(v->second.endOf.begin(), v->second.endOf.end(), circle) != v->second.endOf.end();
}

// Returns x and y alternately in local coordinates and records each vertex as it goes, so even a
// call whose result is dropped adds to the codec.
std::vector<double> Codec::coordinates(const Outline& outline, bool closeRing) {
  std::vector<double> xy;
  const int n = static_cast<int>(outline.points.size());
  auto local = [&](const AcGePoint2d& p) { return Key{p.x - origin_.x, p.y - origin_.y}; };
  auto push = [&](const Key& k) {
    const size_t m = xy.size();
    // Consecutive equal points are merged, so a segment of zero length adds nothing.
    if (m >= 2 && xy[m - 2] == k.x && xy[m - 1] == k.y) return;
    xy.push_back(k.x);
    xy.push_back(k.y);
  };
  const int segments = outline.segmentCount();
  for (int i = 0; i < segments; ++i) {
    const AcGePoint2d& from = outline.points[i];
    const AcGePoint2d& to = outline.segmentEnd(i);
    const Key a = local(from), b = local(to);
    const double bulge = i < static_cast<int>(outline.bulges.size()) ? outline.bulges[i] : 0.0;
    remember(a, from, -1, -1);
    push(a);
    double sweep = 0;
    const int id = bulge == 0.0 ? -1 : circleOf(a, b, bulge, sweep);
    if (id < 0) continue;
    for (const auto& [key, world] : {std::pair{a, from}, std::pair{b, to}}) {
      // The test must come before remember(), which marks the key as an end; in the other order
      // the end would never reach the circle's list.
      if (!endsArcOn(key, id)) circles_[id].ends.push_back(key);
      remember(key, world, -1, id);
    }
    for (const Key& s : arcSamples(id, a, b, sweep)) {
      // Where a sample is itself an arc end or an input vertex, remember() keeps the world point
      // recorded earlier.
      remember(s, origin_ + AcGeVector2d(s.x, s.y), id, -1);
      push(s);
    }
  }
  // For a closed outline the last segment ends at the first point, so its last point has already
  // been pushed as a segment start.
  if (n > 0 && !(outline.closed && segments > 0)) {
    const Key last = local(outline.points.back());
    remember(last, outline.points.back(), -1, -1);
    push(last);
  }
  if (closeRing && xy.size() >= 2) push(Key{xy[0], xy[1]});
  if (closeRing && xy.size() >= 4 && (xy[xy.size() - 2] != xy[0] || xy.back() != xy[1])) {
    xy.push_back(xy[0]);
    xy.push_back(xy[1]);
  }
  return xy;
}

namespace {

GEOSCoordSequence* sequence(GEOSContextHandle_t h, const std::vector<double>& xy) {
  // Two numbers make a point; the zeros say that the buffer has no z or m values.
  return GEOSCoordSeq_copyFromBuffer_r(h, xy.data(), static_cast<unsigned>(xy.size() / 2), 0, 0);
}

Geometry linearRing(const Context& context, const std::vector<double>& xy) {
  // A ring needs four points, the closing one included: a triangle gives 3 + 1 points, or 8
  // numbers.
  if (xy.size() < 8) return own(context, nullptr);
  GEOSCoordSequence* seq = sequence(context.handle(), xy);
  if (!seq) return own(context, nullptr);
  // The ring takes over the sequence, so it is not freed here.
  return own(context, GEOSGeom_createLinearRing_r(context.handle(), seq));
}

}  // namespace

Geometry Codec::lineString(const Outline& outline) {
  const std::vector<double> xy = coordinates(outline, outline.closed);
  // A line needs two distinct points, which is four numbers.
  if (xy.size() < 4) return own(context_, nullptr);
  GEOSCoordSequence* seq = sequence(context_.handle(), xy);
  if (!seq) return own(context_, nullptr);
  return own(context_, GEOSGeom_createLineString_r(context_.handle(), seq));
}

// A hole with too few points is left out, but an outer loop with too few gives a null Geometry for
// the whole polygon.
Geometry Codec::polygon(const Outline& outer, const std::vector<Outline>& holes) {
  Geometry shell = linearRing(context_, coordinates(outer, true));
  if (!shell) return own(context_, nullptr);
  std::vector<Geometry> rings;
  for (const Outline& hole : holes) {
    Geometry ring = linearRing(context_, coordinates(hole, true));
    if (ring) rings.push_back(std::move(ring));
  }
  std::vector<GEOSGeometry*> raw;
  for (Geometry& r : rings) raw.push_back(r.get());
  GEOSGeometry* made = GEOSGeom_createPolygon_r(context_.handle(), shell.get(), raw.data(),
                                                static_cast<unsigned>(raw.size()));
  if (made) {  // the polygon owns the rings now
    shell.release();
    for (Geometry& r : rings) r.release();
  }
  return own(context_, made);
}

namespace {

// Drops vertices where a straight run goes on in the same direction (nodes left by touching
// curves).
void withoutStraightThroughVertices(Outline& loop) {
  // At least three points are kept. After an erase the next vertex has moved to index i, so i
  // advances only when nothing was removed.
  for (size_t i = 0; loop.points.size() > 3 && i < loop.points.size();) {
    const size_t n = loop.points.size();
    const size_t before = (i + n - 1) % n;
    const AcGeVector2d u = loop.points[i] - loop.points[before];
    const AcGeVector2d v = loop.points[(i + 1) % n] - loop.points[i];
    // Bulge i belongs to the segment from point i to the next, so both the segment into the vertex
    // and the one out of it must be straight.
    const bool straight = loop.bulges[before] == 0.0 && loop.bulges[i] == 0.0;
    // The limit is relative to both lengths, so scale does not matter. For (0,0), (5,0), (10,0)
    // the cross product is 0 and the dot product 25, so (5,0) goes; a run that turns back has a
    // negative dot product and stays.
    if (straight && std::fabs(u.crossProduct(v)) <= 1e-12 * u.length() * v.length() &&
        u.dotProduct(v) > 0) {
      loop.points.erase(loop.points.begin() + i);
      loop.bulges.erase(loop.bulges.begin() + i);
      continue;
    }
    ++i;
  }
}

}  // namespace

// Holds if one vertex is a sample of a circle and the other is a sample of it or an arc end on it.
// Two arc ends alone do not count, since a straight chord may join them. Vertices not recorded
// while encoding never match, so their segments stay straight. If the answer is false, arc is left
// unchanged.
bool Codec::onSameArc(const Key& a, const Key& b, int& arc) const {
  const auto va = vertices_.find(a), vb = vertices_.find(b);
  if (va == vertices_.end() || vb == vertices_.end()) return false;
  auto shares = [](const Vertex& sample, const Vertex& other) {
    return other.sampleOf == sample.sampleOf ||
           std::find(other.endOf.begin(), other.endOf.end(), sample.sampleOf) != other.endOf.end();
  };
  if (va->second.sampleOf >= 0 && shares(va->second, vb->second)) {
    arc = va->second.sampleOf;
    return true;
  }
  if (vb->second.sampleOf >= 0 && shares(vb->second, va->second)) {
    arc = vb->second.sampleOf;
    return true;
  }
  return false;
}

// Rebuilds a closed outline from a GEOS ring. If the coordinates cannot be read or fewer than two
// distinct points remain, the outline comes back without points.
Outline Codec::ring(const GEOSGeometry* ringGeometry) const {
  Outline out;
  out.closed = true;
  const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(context_.handle(), ringGeometry);
  unsigned size = 0;
  if (!seq || !GEOSCoordSeq_getSize_r(context_.handle(), seq, &size) || size < 2) return out;
  std::vector<double> xy(size * 2);
  if (!GEOSCoordSeq_copyToBuffer_r(context_.handle(), seq, xy.data(), 0, 0)) return out;
  std::vector<Key> keys;
  for (unsigned i = 0; i < size; ++i) keys.push_back({xy[2 * i], xy[2 * i + 1]});
  // GEOS repeats the first point at the end of a ring, while a closed Outline does not.
  if (keys.size() > 1 && keys.front() == keys.back()) keys.pop_back();
  const int n = static_cast<int>(keys.size());
  if (n < 2) return out;

  std::vector<int> arcOf(n, -1);  // arc of segment i (from point i to point i + 1), or -1
  for (int i = 0; i < n; ++i) onSameArc(keys[i], keys[(i + 1) % n], arcOf[i]);
  // Start where no arc run passes through, so that every run is walked whole.
  int start = 0;
  // With arcs 0, 0, -1, -1, 0 on five segments, starting at point 0 would split the run that wraps
  // round. The search stops at point 2, so segments 4, 0 and 1 are walked as one run.
  for (int i = 0; i < n; ++i) {
    const int before = arcOf[(i + n - 1) % n];
    if (before < 0 || before != arcOf[i] || endsArcOn(keys[i], before)) {
      start = i;
      break;
    }
  }
  auto world = [&](const Key& k) {
    const auto v = vertices_.find(k);
    // A recorded vertex returns its stored world point, free of rounding from the shift to local
    // coordinates; only new vertices are computed.
    return v != vertices_.end() ? v->second.world : origin_ + AcGeVector2d(k.x, k.y);
  };
  for (int done = 0; done < n;) {
    const int i = (start + done) % n;
    const int arc = arcOf[i];
    if (arc < 0) {
      out.append(world(keys[i]));
      ++done;
      continue;
    }
    const AcGePoint2d c = circles_[arc].center;
    double sweep = 0;
    int steps = 0;
    // A run along one circle ends where an input arc ends: its vertices stay.
    while (done + steps < n && arcOf[(i + steps) % n] == arc) {
      const Key& p = keys[(i + steps) % n];
      const Key& q = keys[(i + steps + 1) % n];
      const AcGeVector2d u(p.x - c.x, p.y - c.y), v(q.x - c.x, q.y - c.y);
      // Each step turns through a small signed angle, so the sum can pass a half turn, as six
      // steps of 45 degrees give 270, and it is negative when the ring runs clockwise round the
      // centre.
      sweep += std::atan2(u.crossProduct(v), u.dotProduct(v));
      ++steps;
      if (endsArcOn(q, arc)) break;
    }
    // One point with the bulge of the whole run replaces its samples; the run's end point is
    // written by the next pass, or is the first point of the closed outline.
    out.append(world(keys[i]), pxaBulgeOfSweep(sweep));
    done += steps;
  }
  withoutStraightThroughVertices(out);
  return out;
}

std::vector<Face> Codec::faces(const GEOSGeometry* g) const {
  std::vector<Face> result;
  // Null and empty geometry both give no faces, which is how an empty Boolean result becomes an
  // empty region.
  if (!g || GEOSisEmpty_r(context_.handle(), g)) return result;
  const int type = GEOSGeomTypeId_r(context_.handle(), g);
  if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
    const int parts = GEOSGetNumGeometries_r(context_.handle(), g);
    for (int i = 0; i < parts; ++i) {
      // Nested collections are flattened by recursion, in the order GEOS lists the parts.
      std::vector<Face> more = faces(GEOSGetGeometryN_r(context_.handle(), g, i));
      for (Face& f : more) result.push_back(std::move(f));
    }
    return result;
  }
  // Points and lines, left where shapes merely touch, enclose no area and are dropped.
  if (type != GEOS_POLYGON) return result;
  Face face;
  face.outer = ring(GEOSGetExteriorRing_r(context_.handle(), g));
  // The direction is set from the signed area, so nothing depends on how GEOS orders ring points.
  if (outlineSignedArea(face.outer) < 0) reverseOutline(face.outer);
  const int holes = GEOSGetNumInteriorRings_r(context_.handle(), g);
  for (int i = 0; i < holes; ++i) {
    Outline hole = ring(GEOSGetInteriorRingN_r(context_.handle(), g, i));
    if (outlineSignedArea(hole) > 0) reverseOutline(hole);
    face.holes.push_back(std::move(hole));
  }
  result.push_back(std::move(face));
  return result;
}

}  // namespace region_geos
