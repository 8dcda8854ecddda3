#include "plandb/helpers/delaunay_mesh.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <sched.h>
#include <sys/mman.h>

#include "host/base/side_by_side.h"
#include "host/rx/print.h"
#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/point_sort.h"

namespace plandb {
namespace {

std::size_t gMemoryLimit = 0;

// Levels of the division whose halves run side by side: as many as the cores allow, up to 8
// threads; halves below the fewest vertices stay on the thread that divides them.
int levelsForCores() {
  cpu_set_t cores;
  unsigned threads = sched_getaffinity(0, sizeof cores, &cores) == 0
                         ? static_cast<unsigned>(CPU_COUNT(&cores))
                         : std::thread::hardware_concurrency();
  int levels = 0;
  for (; threads >= 2 && levels < 3; threads /= 2) ++levels;
  return levels;
}
int gThreadLevels = levelsForCores();
int gFewestForThread = 20000;

// A point of the sort with its input index.
struct SortItem {
  double x, y;
  int index;
};

// An edge was needed with the pool used up.
struct PoolExhausted {};

}  // namespace

void SetTriangulationMemoryLimit(std::size_t bytes) { gMemoryLimit = bytes; }

void SetTriangulationThreads(int levels, int fewestVertices) {
  gThreadLevels = levels < 0 ? levelsForCores() : levels;
  gFewestForThread = fewestVertices;
}

namespace delaunay {
namespace {

// Sorted by x, then y, then input index: exact repeats lie together, the lowest index first.
bool byXY(const SortItem& a, const SortItem& b) {
  if (a.x != b.x) return a.x < b.x;
  if (a.y != b.y) return a.y < b.y;
  return a.index < b.index;
}

// Sorts items[0..n) by x, y and input index; the top `levels` sort their halves side by side and
// merge them through the scratch.
void sortItems(SortItem* items, SortItem* scratch, int n, int levels) {
  if (levels == 0) {
    std::sort(items, items + n, byXY);
    return;
  }
  const int half = n / 2;
  pxaRunSideBySide([&] { sortItems(items, scratch, half, levels - 1); },
                   [&] { sortItems(items + half, scratch + half, n - half, levels - 1); });
  std::merge(items, items + half, items + half, items + n, scratch, byXY);
  std::copy(scratch, scratch + n, items);
}

}  // namespace

int SplitLevels(int count) {
  int levels = 0;
  while (levels < gThreadLevels && (count >> (levels + 1)) >= gFewestForThread) ++levels;
  return levels;
}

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
  const int levels = SplitLevels(n);
  Pool<SortItem> scratch;
  if (levels > 0 && !allocate(scratch, n)) return false;
  sortItems(items.data(), scratch.data(), n, levels);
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
    built = loadSorted(points) && allocate(edges_, 3 * std::size_t(n)) &&
            allocate(freed_, 3 * std::size_t(n));
    if (built && vertexCount() >= 2) {
      int lccw = kNone, rcw = kNone;
      EdgeSupply supply = supplyFor(0, vertexCount() - 1);
      divide(0, vertexCount() - 1, lccw, rcw, supply, SplitLevels(vertexCount()));
    }
  } catch (const PoolExhausted&) { built = false; }
  if (built) return true;
  *this = Mesh{};
  acutPrintf(L"\n内存不够!");
  return false;
}

// The records of vertices l..r: a triangulation of k vertices never holds more than 3k edges.
EdgeSupply Mesh::supplyFor(int l, int r) { return {3 * l, 3 * (r + 1), &freed_[3 * l], 0}; }

int Mesh::makeEdge(EdgeSupply& supply, int u, int v) {
  int e;
  if (supply.freedCount > 0) {
    e = supply.freed[--supply.freedCount];
  } else if (supply.next < supply.end) {
    e = supply.next++;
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

int Mesh::join(EdgeSupply& supply, int a, int u, int b, int v, Side side) {
  const int e = makeEdge(supply, u, v);
  if (side == Side::Right) {
    splice(a, e, u);
    splice(prev(b, v), e, v);
  } else {
    splice(prev(a, u), e, u);
    splice(b, e, v);
  }
  return e;
}

void Mesh::deleteEdge(EdgeSupply& supply, int e) {
  const Edge edge = edges_[e];
  for (int s = 0; s < 2; ++s) {
    const int v = edge.end[s], ccw = edge.link[s][0], cw = edge.link[s][1];
    if (entry_[v] == e) entry_[v] = ccw;
    setPrev(ccw, v, cw);
    setNext(cw, v, ccw);
  }
  supply.freed[supply.freedCount++] = e;
}

// Triangulates the vertices l..r (in sort order) from the supply; lccw is the
// counterclockwise-most edge at the left end, rcw the clockwise-most at the right end. The top
// `splits` levels triangulate their halves side by side when both are large enough.
void Mesh::divide(int l, int r, int& lccw, int& rcw, EdgeSupply& supply, int splits) {
  const int k = r - l + 1;
  if (k == 2) {
    lccw = rcw = makeEdge(supply, l, r);
    return;
  }
  if (k == 3) {
    const int a = makeEdge(supply, l, l + 1), b = makeEdge(supply, l + 1, r);
    splice(a, b, l + 1);
    const double turn = cross(l, l + 1, r);
    if (turn > 0) {
      join(supply, a, l, b, r, Side::Right);
      lccw = a;
      rcw = b;
    } else if (turn < 0) {
      lccw = rcw = join(supply, a, l, b, r, Side::Left);
    } else {
      lccw = a;
      rcw = b;
    }
    return;
  }
  const int m = l + (r - l) / 2;
  int ll, lr, rl, rr;
  if (splits > 0) {
    divideSideBySide(l, m, r, ll, lr, rl, rr, supply, splits - 1);
  } else {
    divide(l, m, ll, lr, supply, 0);
    divide(m + 1, r, rl, rr, supply, 0);
  }
  const int tangent = merge(supply, lr, m, rl, m + 1);
  if (edges_[tangent].end[0] == l) ll = tangent;
  if (edges_[tangent].end[1] == r) rr = tangent;
  lccw = ll;
  rcw = rr;
}

// Triangulates l..m on a thread of its own and m+1..r on this one, each from its share of the
// records; then gathers every record they left unused onto the supply's stack for the merge.
// The supply must be the untouched one of l..r.
void Mesh::divideSideBySide(int l, int m, int r, int& ll, int& lr, int& rl, int& rr,
                            EdgeSupply& supply, int splits) {
  EdgeSupply left = supplyFor(l, m), right = supplyFor(m + 1, r);
  pxaRunSideBySide([&] { divide(l, m, ll, lr, left, splits); },
                   [&] { divide(m + 1, r, rl, rr, right, splits); });
  // The left stack already stands at the start of the supply's; the right one follows it down.
  int* stack = supply.freed;
  int count = left.freedCount;
  for (int e = left.next; e < left.end; ++e) stack[count++] = e;
  std::memmove(stack + count, right.freed, right.freedCount * sizeof(int));
  count += right.freedCount;
  for (int e = right.next; e < right.end; ++e) stack[count++] = e;
  supply = {supply.end, supply.end, stack, count};
}

// Joins the two halves from their lower common tangent upwards; answers that tangent.
int Mesh::merge(EdgeSupply& supply, int lr, int leftEnd, int rl, int rightStart) {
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
  int base = join(supply, el, ol, er, orr, Side::Right);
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
        deleteEdge(supply, edge);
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
      base = join(supply, base, ob, rc, candR, Side::Right);
      db = candR;
    } else {
      base = join(supply, lc, candL, base, db, Side::Right);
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
