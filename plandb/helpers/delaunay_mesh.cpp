#include "plandb/helpers/delaunay_mesh.h"

#include <algorithm>

#include <sys/mman.h>

#include "host/rx/print.h"
#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/point_sort.h"

namespace plandb {
namespace {

std::size_t gMemoryLimit = 0;

// A point of the sort with its input index.
struct SortItem {
  double x, y;
  int index;
};

// An edge was needed with the pool used up.
struct PoolExhausted {};

}  // namespace

void SetTriangulationMemoryLimit(std::size_t bytes) { gMemoryLimit = bytes; }

namespace delaunay {
namespace {

// Sorted by x, then y, then input index: exact repeats lie together, the lowest index first.
bool byXY(const SortItem& a, const SortItem& b) {
  if (a.x != b.x) return a.x < b.x;
  if (a.y != b.y) return a.y < b.y;
  return a.index < b.index;
}

}  // namespace

void* allocateRecords(std::size_t bytes) {
  constexpr std::size_t kHugePage = std::size_t{1} << 21;
  if (bytes < kHugePage) return std::malloc(bytes);
  void* records = std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage);
#ifdef MADV_HUGEPAGE
  if (records) madvise(records, bytes, MADV_HUGEPAGE);
#endif
  return records;
}

// Sizes a pool of the run, counting its bytes against the limit; false when it cannot be had.
template <class T>
bool Mesh::allocate(Pool<T>& pool, std::size_t count) {
  bytes_ += count * sizeof(T);
  if (gMemoryLimit && bytes_ > gMemoryLimit) return false;
  return pool.allocate(count);
}

bool Mesh::canTake(std::size_t bytes) const {
  return !gMemoryLimit || bytes_ + bytes <= gMemoryLimit;
}

double Mesh::cross(int a, int b, int c) const {
  const Vertex &p = vertices_[a], &q = vertices_[b], &r = vertices_[c];
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

// Sorts the points with their input indices and keeps each exact repeat once, under the lowest
// input index (repeats lie next to each other after the sort).
bool Mesh::loadSorted(const AcGePoint3dArray& points) {
  const int n = points.length();
  Pool<SortItem> items;
  if (!allocate(items, n)) return false;
  for (int i = 0; i < n; ++i) items[i] = {points[i].x, points[i].y, i};
  std::sort(items.data(), items.data() + n,
            [](const SortItem& a, const SortItem& b) { return byXY(a, b); });
  if (!allocate(vertices_, n) || !allocate(inputIndex_, n) || !allocate(vertexOf_, n) ||
      !allocate(entry_, n))
    return false;
  int m = 0;
  for (int k = 0; k < n; ++k) {
    const SortItem& item = items[k];
    if (m == 0 || vertices_[m - 1].x != item.x || vertices_[m - 1].y != item.y) {
      vertices_[m] = {item.x, item.y};
      inputIndex_[m] = item.index;
      entry_[m] = kNone;
      ++m;
    }
    vertexOf_[item.index] = m - 1;
  }
  vertexCount_ = m;
  points_ = &points;
  return true;
}

bool Mesh::build(const AcGePoint3dArray& points) {
  const int n = points.length();
  bytes_ = 0;
  bool built = false;
  try {
    edgeCount_ = 3 * n;
    built = loadSorted(points) && allocate(edges_, edgeCount_) && allocate(freed_, edgeCount_);
    if (built) {
      taken_ = freedCount_ = 0;
      int lccw = kNone, rcw = kNone;
      if (vertexCount() >= 2) divide(0, vertexCount() - 1, lccw, rcw);
    }
  } catch (const PoolExhausted&) { built = false; }
  if (built) return true;
  *this = Mesh{};
  acutPrintf(L"\n内存不够!");
  return false;
}

int Mesh::makeEdge(int u, int v) {
  int e;
  if (freedCount_ > 0) {
    e = freed_[--freedCount_];
  } else if (taken_ < edgeCount_) {
    e = taken_++;
  } else {
    throw PoolExhausted{};
  }
  edges_[e] = {{u, v}, {{e, e}, {e, e}}};
  if (entry_[u] == kNone) entry_[u] = e;
  if (entry_[v] == kNone) entry_[v] = e;
  return e;
}

// Puts b (new at v) immediately counterclockwise after a in v's ring.
void Mesh::splice(int a, int b, int v) {
  const int after = next(a, v);
  setNext(a, v, b);
  setPrev(after, v, b);
  setNext(b, v, after);
  setPrev(b, v, a);
}

int Mesh::join(int a, int u, int b, int v, Side side) {
  const int e = makeEdge(u, v);
  if (side == Side::Right) {
    splice(a, e, u);
    splice(prev(b, v), e, v);
  } else {
    splice(prev(a, u), e, u);
    splice(b, e, v);
  }
  return e;
}

void Mesh::deleteEdge(int e) {
  const Edge edge = edges_[e];
  for (int s = 0; s < 2; ++s) {
    const int v = edge.end[s], ccw = edge.link[s][0], cw = edge.link[s][1];
    if (entry_[v] == e) entry_[v] = ccw;
    setPrev(ccw, v, cw);
    setNext(cw, v, ccw);
  }
  freed_[freedCount_++] = e;
}

// Triangulates the vertices l..r (in sort order); lccw is the counterclockwise-most edge at the
// left end, rcw the clockwise-most at the right end.
void Mesh::divide(int l, int r, int& lccw, int& rcw) {
  const int k = r - l + 1;
  if (k == 2) {
    lccw = rcw = makeEdge(l, r);
    return;
  }
  if (k == 3) {
    const int a = makeEdge(l, l + 1), b = makeEdge(l + 1, r);
    splice(a, b, l + 1);
    const double turn = cross(l, l + 1, r);
    if (turn > 0) {
      join(a, l, b, r, Side::Right);
      lccw = a;
      rcw = b;
    } else if (turn < 0) {
      lccw = rcw = join(a, l, b, r, Side::Left);
    } else {
      lccw = a;
      rcw = b;
    }
    return;
  }
  const int m = l + (r - l) / 2;
  int ll, lr, rl, rr;
  divide(l, m, ll, lr);
  divide(m + 1, r, rl, rr);
  const int tangent = merge(lr, m, rl, m + 1);
  if (edges_[tangent].end[0] == l) ll = tangent;
  if (edges_[tangent].end[1] == r) rr = tangent;
  lccw = ll;
  rcw = rr;
}

// Joins the two halves from their lower common tangent upwards; answers that tangent.
int Mesh::merge(int lr, int leftEnd, int rl, int rightStart) {
  int el = lr, ol = leftEnd, dl = other(el, ol);
  int er = rl, orr = rightStart, dr = other(er, orr);
  for (;;) {
    if (cross(ol, dl, orr) > 0) {
      el = prev(el, dl);
      ol = dl;
      dl = other(el, ol);
    } else if (cross(orr, dr, ol) < 0) {
      er = next(er, dr);
      orr = dr;
      dr = other(er, orr);
    } else {
      break;
    }
  }
  int base = join(el, ol, er, orr, Side::Right);
  const int tangent = base;
  int ob = ol, db = orr;
  for (;;) {
    int lc = next(base, ob), rc = prev(base, db);
    int candL = other(lc, ob), candR = other(rc, db);
    const Vertex o = vertices_[ob], d = vertices_[db];
    auto turnOf = [&](int c) {
      const Vertex& p = vertices_[c];
      return (o.x - p.x) * (d.y - p.y) - (o.y - p.y) * (d.x - p.x);
    };
    auto dotOf = [&](int c) {
      const Vertex& p = vertices_[c];
      return (o.x - p.x) * (d.x - p.x) + (o.y - p.y) * (d.y - p.y);
    };
    const double turnL = turnOf(candL), turnR = turnOf(candR);
    const bool validL = turnL > 0, validR = turnR > 0;
    if (!validL && !validR) break;
    // The candidate's cotangent, after deleting its edges while the next candidate's is not
    // greater.
    auto settle = [&](int& edge, int end, bool counterclockwise, int candidate, double turn) {
      double cot = dotOf(candidate) / turn;
      for (;;) {
        const int nx = counterclockwise ? next(edge, end) : prev(edge, end), dn = other(nx, end);
        const double nextTurn = turnOf(dn);
        if (nextTurn <= 0) break;
        const double nextCot = dotOf(dn) / nextTurn;
        if (nextCot > cot) break;
        deleteEdge(edge);
        edge = nx;
        cot = nextCot;
      }
      return cot;
    };
    const double cotL = validL ? settle(lc, ob, true, candL, turnL) : 0;
    const double cotR = validR ? settle(rc, db, false, candR, turnR) : 0;
    candL = other(lc, ob);
    candR = other(rc, db);
    if (!validL || (validR && cotR < cotL)) {
      base = join(base, ob, rc, candR, Side::Right);
      db = candR;
    } else {
      base = join(lc, candL, base, db, Side::Right);
      ob = candL;
    }
  }
  return tangent;
}

}  // namespace delaunay
}  // namespace plandb

namespace plandb {

// The bytes build() takes for n points: the sort, the vertices and the edge pool.
int SortLikeTriangulation(AcGePoint3dArray& points) {
  const std::size_t n = static_cast<std::size_t>(points.length());
  if (n < 3) return 1;
  const std::size_t bytes = n * (sizeof(SortItem) + sizeof(delaunay::Vertex) + 3 * sizeof(int)) +
                            3 * n * (sizeof(delaunay::Edge) + sizeof(int));
  bool sorted = false;
  if (!gMemoryLimit || bytes <= gMemoryLimit) {
    try {
      sortPoints(points);
      sorted = true;
    } catch (const std::bad_alloc&) {}
  }
  if (!sorted) acutPrintf(L"\n内存不够!");
  return sorted ? 1 : 0;
}

}  // namespace plandb
