#include "host/ge/hatch_evaluate.h"

#include <algorithm>
#include <cmath>

namespace {

// A boundary piece in the frame of one line family (lines run along x), monotone in y:
// a line segment, or a quarter-free arc piece lying wholly left or right of its centre.
struct Edge {
  double y0, y1;  // y0 < y1
  bool arc = false;
  double x0 = 0, x1 = 0;                   // line: x at y0 and at y1
  double cx = 0, cy = 0, r = 0, side = 1;  // arc: x = cx + side * sqrt(r^2 - (y - cy)^2)

  double xAt(double y) const {
    if (!arc) return x0 + (x1 - x0) * (y - y0) / (y1 - y0);
    const double h = y - cy;
    return cx + side * std::sqrt(std::max(0.0, r * r - h * h));
  }
};

struct Frame {
  AcGePoint2d base;   // world point of the frame origin
  AcGeVector2d u, n;  // along and across the lines
  AcGePoint2d local(const AcGePoint2d& p) const {
    const AcGeVector2d d = p - base;
    return {d.dotProduct(u), d.dotProduct(n)};
  }
  AcGePoint2d world(double x, double y) const { return base + u * x + n * y; }
};

void addLine(const AcGePoint2d& a, const AcGePoint2d& b, std::vector<Edge>& edges) {
  if (a.y == b.y) return;  // never crossed under the half-open rule
  Edge e;
  const bool up = a.y < b.y;
  e.y0 = up ? a.y : b.y;
  e.y1 = up ? b.y : a.y;
  e.x0 = up ? a.x : b.x;
  e.x1 = up ? b.x : a.x;
  edges.push_back(e);
}

// An arc split at its top and bottom points into pieces monotone in y.
void addArc(const OutlineArc& arc, std::vector<Edge>& edges) {
  std::vector<double> cuts{0.0};
  const double step = arc.sweep > 0 ? 1 : -1;
  for (int k = -4; k <= 4; ++k) {
    const double at = M_PI / 2 + k * M_PI;  // angles of the top and bottom points
    const double from = (at - arc.startAngle) * step;
    for (double f = from; f < std::fabs(arc.sweep); f += 2 * M_PI) {
      if (f > 0) cuts.push_back(f);
    }
  }
  cuts.push_back(std::fabs(arc.sweep));
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const AcGePoint2d a = arc.pointAt(step * cuts[i]);
    const AcGePoint2d b = arc.pointAt(step * cuts[i + 1]);
    const AcGePoint2d m = arc.pointAt(step * (cuts[i] + cuts[i + 1]) / 2);
    if (a.y == b.y) continue;
    Edge e;
    e.arc = true;
    e.y0 = std::min(a.y, b.y);
    e.y1 = std::max(a.y, b.y);
    e.cx = arc.center.x;
    e.cy = arc.center.y;
    e.r = arc.radius;
    e.side = m.x >= arc.center.x ? 1 : -1;
    edges.push_back(e);
  }
}

// The loops' edges in the frame into edges, sorted by their lower end.
void edgesInFrame(const std::vector<Outline>& loops, const Frame& frame, std::vector<Edge>& edges) {
  edges.clear();
  std::size_t sides = 0;
  for (const Outline& loop : loops) sides += loop.points.size();
  edges.reserve(sides);
  for (const Outline& loop : loops) {
    const int n = static_cast<int>(loop.points.size());
    for (int i = 0; i < n; ++i) {
      const AcGePoint2d a = frame.local(loop.points[i]);
      const AcGePoint2d b = frame.local(loop.points[(i + 1) % n]);
      const double bulge = i < static_cast<int>(loop.bulges.size()) ? loop.bulges[i] : 0.0;
      OutlineArc arc;
      if (bulgeArc(a, b, bulge, arc)) {
        addArc(arc, edges);
      } else {
        addLine(a, b, edges);
      }
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) { return p.y0 < q.y0; });
}

struct Family {
  Frame frame;
  double firstY = 0, step = 0;  // line k lies at y = firstY + k * step
  double dashOrigin = 0;        // x where line 0's dashes start
  double shift = 0;             // and how far each next line's start moves along x
  long first = 0, last = -1;    // line numbers crossing the loops
  std::vector<double> dashes;
  double period = 0;
  const std::vector<Edge>* edges = nullptr;  // the loops' edges in the frame, by their lower end
};

// Dashes of one line over the inside interval [xa, xb].
bool addDashes(const Family& f, double y, double start, double xa, double xb, long& budget,
               std::vector<HatchSegment>& out) {
  auto emit = [&](double a, double b) {
    if (--budget < 0) return false;
    out.push_back({f.frame.world(a, y), f.frame.world(b, y)});
    return true;
  };
  if (f.dashes.empty()) return emit(xa, xb);
  double pos = start + std::floor((xa - start) / f.period) * f.period;
  while (pos <= xb) {
    for (double dash : f.dashes) {
      const double len = std::fabs(dash);
      if (dash > 0 && pos < xb && pos + len > xa) {
        if (!emit(std::max(pos, xa), std::min(pos + len, xb))) return false;
      } else if (dash == 0 && pos >= xa && pos <= xb) {
        if (!emit(pos, pos)) return false;
      }
      pos += len;
    }
  }
  return true;
}

// A buffer grown for a large hatch is let go rather than kept for the thread's life.
template <class T>
void releaseLargeBuffer(std::vector<T>& buffer) {
  constexpr std::size_t kMostKeptBytes = 2 << 20;
  if (buffer.capacity() * sizeof(T) > kMostKeptBytes) std::vector<T>().swap(buffer);
}

}  // namespace

Acad::ErrorStatus evaluateHatchPattern(const std::vector<Outline>& loops,
                                       const HatchPattern& pattern, double scale, double angle,
                                       const AcGePoint2d& origin,
                                       std::vector<HatchSegment>& segments) {
  segments.clear();
  if (!(scale > 0) || !std::isfinite(angle)) return Acad::eInvalidInput;
  if (pattern.isSolid() || loops.empty()) return Acad::eOk;
  // Work near the loops: survey coordinates would cost the lines their digits.
  const AcGePoint2d* anchor = nullptr;
  for (const Outline& l : loops)
    if (!l.points.empty()) {
      anchor = &l.points.front();
      break;
    }
  if (!anchor) return Acad::eOk;

  std::vector<Family> families;
  // The families' edges and the segments are made in buffers kept for the next evaluation, so
  // that hatch after hatch does not ask for fresh memory; the segments are handed out at their
  // size (room made for the estimate would stay with the caller, mostly empty).
  thread_local std::vector<std::vector<Edge>> edgeBuffers;
  thread_local std::vector<HatchSegment> made;
  const struct ReleaseLarge {
    ~ReleaseLarge() {
      releaseLargeBuffer(made);
      for (std::vector<Edge>& edges : edgeBuffers) releaseLargeBuffer(edges);
    }
  } releaseLarge;
  if (edgeBuffers.size() < pattern.lines.size()) edgeBuffers.resize(pattern.lines.size());
  double lines = 0;  // estimate of the segments to be made
  for (const HatchPatternLine& line : pattern.lines) {
    Family f;
    const double a = line.angle + angle;
    f.frame.u.set(std::cos(a), std::sin(a));
    f.frame.n = f.frame.u.perpVector();
    f.frame.base = *anchor;
    AcGeVector2d start(line.origin.x * scale, line.origin.y * scale);
    start.rotateBy(angle);
    const AcGePoint2d through = f.frame.local(origin + start);
    f.step = line.offset.y * scale;
    f.shift = line.offset.x * scale;
    f.firstY = through.y;
    f.dashOrigin = through.x;
    for (double d : line.dashes) f.dashes.push_back(d * scale);
    for (double d : f.dashes) f.period += std::fabs(d);
    if (f.step == 0 || (!f.dashes.empty() && f.period == 0)) return Acad::eHatchTooDense;
    if (f.step < 0) {
      f.step = -f.step;
      f.shift = -f.shift;
    }
    double ymin = INFINITY, ymax = -INFINITY, xmin = INFINITY, xmax = -INFINITY;
    edgesInFrame(loops, f.frame, edgeBuffers[families.size()]);
    f.edges = &edgeBuffers[families.size()];
    for (const Edge& e : *f.edges) {
      ymin = std::min(ymin, e.y0);
      ymax = std::max(ymax, e.y1);
      xmin = std::min(xmin, e.arc ? e.cx - e.r : std::min(e.x0, e.x1));
      xmax = std::max(xmax, e.arc ? e.cx + e.r : std::max(e.x0, e.x1));
    }
    if (ymin > ymax) return Acad::eOk;  // no area
    const double first = std::ceil((ymin - f.firstY) / f.step),
                 last = std::floor((ymax - f.firstY) / f.step);
    // Line numbers a long cannot hold (an origin far away in a damaged drawing) are beyond any
    // budget of lines too.
    constexpr double kFarthestLine = 1e15;
    if (!(std::fabs(first) < kFarthestLine && std::fabs(last) < kFarthestLine))
      return Acad::eHatchTooDense;
    f.first = static_cast<long>(first);
    f.last = static_cast<long>(last);
    const double count = static_cast<double>(f.last - f.first + 1);
    const double perLine = f.dashes.empty() ? 1 : (xmax - xmin) / f.period * f.dashes.size();
    lines += count * std::max(1.0, perLine / 4);  // a floor on what will be made
    if (lines > kHatchMaxSegments) return Acad::eHatchTooDense;
    families.push_back(std::move(f));
  }

  made.clear();
  made.reserve(static_cast<std::size_t>(lines));
  long budget = kHatchMaxSegments;
  for (const Family& f : families) {
    const std::vector<Edge>& edges = *f.edges;
    std::vector<const Edge*> active;
    size_t next = 0;
    std::vector<double> xs;
    for (long k = f.first; k <= f.last; ++k) {
      const double y = f.firstY + k * f.step;
      // Keep the edges with y0 <= y < y1 (half-open, so a vertex on the line counts once).
      while (next < edges.size() && edges[next].y0 <= y) active.push_back(&edges[next++]);
      active.erase(
          std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= y; }),
          active.end());
      xs.clear();
      for (const Edge* e : active) xs.push_back(e->xAt(y));
      std::sort(xs.begin(), xs.end());
      const double dashStart = f.dashOrigin + k * f.shift;
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        if (xs[i + 1] <= xs[i]) continue;
        if (!addDashes(f, y, dashStart, xs[i], xs[i + 1], budget, made))
          return Acad::eHatchTooDense;
      }
    }
  }
  segments.assign(made.begin(), made.end());
  return Acad::eOk;
}

double hatchLoopsArea(const std::vector<Outline>& loops) {
  double area = 0;
  for (size_t i = 0; i < loops.size(); ++i) {
    const Outline& loop = loops[i];
    if (loop.points.size() < 2) continue;
    // A point of the loop away from its vertices: the middle of its first segment.
    const AcGePoint2d& a = loop.points[0];
    const AcGePoint2d& b = loop.points[1];
    OutlineArc arc;
    const AcGePoint2d probe = bulgeArc(a, b, loop.bulges.empty() ? 0.0 : loop.bulges[0], arc)
                                  ? arc.pointAt(arc.sweep / 2)
                                  : a + (b - a) * 0.5;
    int depth = 0;
    for (size_t j = 0; j < loops.size(); ++j) {
      if (j != i && outlineWindingNumber(loops[j], probe) != 0) ++depth;
    }
    const double own = std::fabs(outlineSignedArea(loop));
    area += depth % 2 == 0 ? own : -own;
  }
  return area;
}
