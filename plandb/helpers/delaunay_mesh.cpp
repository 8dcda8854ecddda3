#include "plandb/helpers/delaunay_mesh.h"

#include <new>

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

// Sizes a pool of the run, counting its bytes against the limit; false when it cannot be had.
template <class T>
bool allocate(std::vector<T>& pool, std::size_t count, std::size_t& bytes) {
  bytes += count * sizeof(T);
  if (gMemoryLimit && bytes > gMemoryLimit) return false;
  try {
    pool.assign(count, T{});
  } catch (const std::bad_alloc&) { return false; }
  return true;
}

}  // namespace

double Mesh::cross(int a, int b, int c) const {
  const Vertex &p = vertices_[a], &q = vertices_[b], &r = vertices_[c];
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

// Sorts the points with their input indices and keeps each exact repeat once, under the lowest
// input index (repeats lie next to each other after the sort).
bool Mesh::loadSorted(const AcGePoint3dArray& points) {
  const int n = points.length();
  std::vector<SortItem> items, scratch;
  if (!allocate(items, n, bytes_) || !allocate(scratch, n, bytes_)) return false;
  for (int i = 0; i < n; ++i) items[i] = {points[i].x, points[i].y, i};
  mergeSortByXY(items.data(), scratch.data(), 0, n - 1);
  scratch = {};
  if (!allocate(vertices_, n, bytes_) || !allocate(heights_, n, bytes_) ||
      !allocate(inputIndex_, n, bytes_) || !allocate(vertexOf_, n, bytes_) ||
      !allocate(entry_, n, bytes_))
    return false;
  int m = 0;
  for (int k = 0; k < n; ++k) {
    const SortItem& item = items[k];
    if (m > 0 && vertices_[m - 1].x == item.x && vertices_[m - 1].y == item.y) {
      if (item.index < inputIndex_[m - 1]) {
        inputIndex_[m - 1] = item.index;
        heights_[m - 1] = points[item.index].z;
      }
    } else {
      vertices_[m] = {item.x, item.y};
      heights_[m] = points[item.index].z;
      inputIndex_[m] = item.index;
      ++m;
    }
    vertexOf_[item.index] = m - 1;
  }
  vertices_.resize(m);
  heights_.resize(m);
  inputIndex_.resize(m);
  entry_.assign(m, kNone);
  return true;
}

bool Mesh::build(const AcGePoint3dArray& points) {
  const int n = points.length();
  bytes_ = 0;
  bool built = false;
  try {
    built = loadSorted(points) && allocate(edges_, 3 * static_cast<std::size_t>(n), bytes_) &&
            allocate(freed_, 3 * static_cast<std::size_t>(n), bytes_);
    if (built) {
      freed_.clear();
      taken_ = 0;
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
  if (!freed_.empty()) {
    e = freed_.back();
    freed_.pop_back();
  } else if (taken_ < static_cast<int>(edges_.size())) {
    e = taken_++;
  } else {
    throw PoolExhausted{};
  }
  edges_[e] = {u, v, e, e, e, e};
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
  const int u = edge.origin, v = edge.destination;
  if (entry_[u] == e) entry_[u] = edge.onext;
  if (entry_[v] == e) entry_[v] = edge.dnext;
  setPrev(edge.onext, u, edge.oprev);
  setNext(edge.oprev, u, edge.onext);
  setPrev(edge.dnext, v, edge.dprev);
  setNext(edge.dprev, v, edge.dnext);
  freed_.push_back(e);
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
  if (edges_[tangent].origin == l) ll = tangent;
  if (edges_[tangent].destination == r) rr = tangent;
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
  const std::size_t bytes =
      n * (2 * sizeof(SortItem) + sizeof(delaunay::Vertex) + sizeof(double) + 3 * sizeof(int)) +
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
