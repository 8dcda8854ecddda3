#include "plandb/helpers/delaunay_locate.h"

#include <algorithm>
#include <cmath>

namespace plandb::delaunay {
namespace {

constexpr int kVerticesPerCell = 2;
constexpr double kLocateNear = 0.0001;

// Twice the signed area of a, b, q: above 0 when q lies left of a -> b.
double leftOf(const Vertex& a, const Vertex& b, double qx, double qy) {
  return (b.x - a.x) * (qy - a.y) - (b.y - a.y) * (qx - a.x);
}

// Whether q, on the line through a and b, lies between them.
bool between(const Vertex& a, const Vertex& b, double qx, double qy) {
  return (qx - a.x) * (b.x - a.x) + (qy - a.y) * (b.y - a.y) >= 0 &&
         (qx - b.x) * (a.x - b.x) + (qy - b.y) * (a.y - b.y) >= 0;
}

// The cell of a coordinate, clamped to the grid before it becomes an int.
int cellIndex(double at, double origin, double size, int cells) {
  return static_cast<int>(std::clamp(std::floor((at - origin) / size), 0.0, cells - 1.0));
}

}  // namespace

// The height at q in the triangle a, b, c (counterclockwise) that holds it: a vertex's own within
// kLocateNear of it, else the plane through the three.
double PointLocator::heightInTriangle(int a, int b, int c, const AcGePoint3d& q) const {
  for (int v : {a, b, c})
    if (std::hypot(q.x - mesh_.vertex(v).x, q.y - mesh_.vertex(v).y) < kLocateNear)
      return mesh_.height(v);
  const Vertex &pa = mesh_.vertex(a), &pb = mesh_.vertex(b), &pc = mesh_.vertex(c);
  const double area = leftOf(pa, pb, pc.x, pc.y);
  return (leftOf(pb, pc, q.x, q.y) * mesh_.height(a) + leftOf(pc, pa, q.x, q.y) * mesh_.height(b) +
          leftOf(pa, pb, q.x, q.y) * mesh_.height(c)) /
         area;
}

// Outside the triangulation and its edges q has a height only within kLocateNear of a vertex:
// here, an end of the edge where the walk left it.
int PointLocator::heightAtEnd(int a, int b, const AcGePoint3d& q, double& z) const {
  for (int v : {a, b})
    if (std::hypot(q.x - mesh_.vertex(v).x, q.y - mesh_.vertex(v).y) < kLocateNear) {
      z = mesh_.height(v);
      return 1;
    }
  return 0;
}

// The height at the point of the edge a-b nearest to q.
double PointLocator::heightOnEdge(int a, int b, const AcGePoint3d& q) const {
  const Vertex &pa = mesh_.vertex(a), &pb = mesh_.vertex(b);
  const double dx = pb.x - pa.x, dy = pb.y - pa.y, length2 = dx * dx + dy * dy;
  const double t =
      length2 > 0 ? std::clamp(((q.x - pa.x) * dx + (q.y - pa.y) * dy) / length2, 0.0, 1.0) : 0;
  return mesh_.height(a) + t * (mesh_.height(b) - mesh_.height(a));
}

// The triangle left of the directed edge: its third vertex, or kNone where the left is outside
// the triangulation.
int PointLocator::thirdVertex(const DirectedEdge& d) const {
  const int b = mesh_.other(d.edge, d.from);
  const int c = mesh_.other(mesh_.next(d.edge, d.from), d.from);
  if (mesh_.other(mesh_.prev(d.edge, b), b) != c) return kNone;
  const Vertex &pa = mesh_.vertex(d.from), &pb = mesh_.vertex(b);
  return leftOf(pa, pb, mesh_.vertex(c).x, mesh_.vertex(c).y) > 0 ? c : kNone;
}

// Walks from triangle to triangle towards q, across an edge that q lies beyond, until the
// triangle holds q or the walk leaves the triangulation. The walk starts at `d` with q left of
// it or on its line.
int PointLocator::walk(DirectedEdge d, const AcGePoint3d& q, double& z) {
  bool alternate = false;
  for (int step = 0; step < 4 * mesh_.vertexCount() + 16; ++step) {
    last_ = d;
    const int a = d.from, b = mesh_.other(d.edge, a);
    const int c = thirdVertex(d);
    const Vertex &pa = mesh_.vertex(a), &pb = mesh_.vertex(b);
    if (c == kNone) {
      // On an edge of the hull (a triangle on its other side), or within kLocateNear outside it
      // (a rounding off the outline): the height along the edge. On its line beyond its ends (a
      // side of the hull with many vertices in a row): the walk goes on from that triangle.
      const DirectedEdge back{d.edge, b};
      if (thirdVertex(back) != kNone &&
          leftOf(pa, pb, q.x, q.y) <= kLocateNear * std::hypot(pb.x - pa.x, pb.y - pa.y)) {
        if (between(pa, pb, q.x, q.y)) {
          z = heightOnEdge(a, b, q);
          return 1;
        }
        d = back;
        continue;
      }
      return heightAtEnd(a, b, q, z);
    }
    const Vertex& pc = mesh_.vertex(c);
    const bool beyondBC = leftOf(pb, pc, q.x, q.y) < 0, beyondCA = leftOf(pc, pa, q.x, q.y) < 0;
    if (!beyondBC && !beyondCA) {
      z = heightInTriangle(a, b, c, q);
      return 1;
    }
    alternate = !alternate;
    if (beyondBC && (!beyondCA || alternate))
      d = {mesh_.prev(d.edge, b), c};
    else
      d = {mesh_.next(d.edge, a), a};
  }
  return 0;
}

PointLocator::PointLocator(const Mesh& mesh) : mesh_(mesh) {
  const int count = mesh.vertexCount();
  if (count == 0) return;
  double right = mesh.vertex(0).x, top = mesh.vertex(0).y;
  left_ = right;
  bottom_ = top;
  for (int v = 1; v < count; ++v) {
    const Vertex& p = mesh.vertex(v);
    left_ = std::min(left_, p.x);
    right = std::max(right, p.x);
    bottom_ = std::min(bottom_, p.y);
    top = std::max(top, p.y);
  }
  const double width = std::max(right - left_, 1e-9), height = std::max(top - bottom_, 1e-9);
  cellSize_ = std::sqrt(width * height * kVerticesPerCell / count);
  columns_ = static_cast<int>(std::clamp(width / cellSize_ + 1, 1.0, double(count)));
  rows_ = static_cast<int>(std::clamp(height / cellSize_ + 1, 1.0, double(count)));
  cellVertex_.assign(static_cast<std::size_t>(columns_) * rows_, kNone);
  std::vector<int> filled;
  for (int v = 0; v < count; ++v) {
    if (mesh.entry(v) == kNone) continue;
    int& cell = cellVertex_[cellOf(mesh.vertex(v).x, mesh.vertex(v).y)];
    if (cell == kNone) filled.push_back(cellOf(mesh.vertex(v).x, mesh.vertex(v).y));
    cell = v;
  }
  fillEmptyCells(std::move(filled));
  const int first = mesh.vertexOf(0);
  last_ = {mesh.entry(first), first};
}

// Gives every empty cell the vertex of a filled one nearby, spreading out from the filled cells
// ring by ring, so that no walk starts far from its query.
void PointLocator::fillEmptyCells(std::vector<int> front) {
  std::vector<int> next;
  while (!front.empty()) {
    next.clear();
    for (int cell : front) {
      const int row = cell / columns_, column = cell % columns_;
      const int neighbours[4][2] = {{row, column - 1}, {row, column + 1}, {row - 1, column},
                                    {row + 1, column}};
      for (const auto& [r, c] : neighbours) {
        if (r < 0 || r >= rows_ || c < 0 || c >= columns_) continue;
        int& vertex = cellVertex_[static_cast<std::size_t>(r) * columns_ + c];
        if (vertex != kNone) continue;
        vertex = cellVertex_[cell];
        next.push_back(r * columns_ + c);
      }
    }
    front.swap(next);
  }
}

int PointLocator::cellOf(double x, double y) const {
  return cellIndex(y, bottom_, cellSize_, rows_) * columns_ +
         cellIndex(x, left_, cellSize_, columns_);
}

PointLocator::DirectedEdge PointLocator::startFor(const AcGePoint3d& q) const {
  DirectedEdge d = last_;
  if (!cellVertex_.empty() && std::isfinite(q.x) && std::isfinite(q.y)) {
    const int near = cellVertex_[cellOf(q.x, q.y)];
    const auto distance = [&](int v) {
      return std::hypot(q.x - mesh_.vertex(v).x, q.y - mesh_.vertex(v).y);
    };
    if (near != kNone && (d.edge == kNone || distance(near) < distance(d.from)))
      d = {mesh_.entry(near), near};
  }
  if (d.edge == kNone) return d;
  const int b = mesh_.other(d.edge, d.from);
  if (leftOf(mesh_.vertex(d.from), mesh_.vertex(b), q.x, q.y) < 0) d.from = b;
  return d;
}

int PointLocator::heightAt(const AcGePoint3d& q, double& z) {
  const DirectedEdge start = startFor(q);
  return start.edge == kNone ? 0 : walk(start, q, z);
}

}  // namespace plandb::delaunay
