// The triangulation of one run: vertices renumbered in sort order, edges in a pool allocated
// once and recycled, rings walked counterclockwise and clockwise around each end of an edge.
#pragma once

#include <cstddef>
#include <vector>

#include "host/ge/gearrays.h"

namespace plandb::delaunay {

struct Vertex {
  double x, y;
};

struct Edge {
  int origin, destination;
  int onext, oprev;  // counterclockwise and clockwise around the origin
  int dnext, dprev;  // the same around the destination
};

constexpr int kNone = -1;

class Mesh {
 public:
  // Loads, sorts and triangulates the points (at least 3). False when the pools cannot be had,
  // with "\n内存不够!" printed and nothing kept.
  bool build(const AcGePoint3dArray& points);

  // Vertices in sort order; exact repeats are kept once, under the lowest input index.
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const Vertex& vertex(int v) const { return vertices_[v]; }
  double height(int v) const { return heights_[v]; }
  int inputIndex(int v) const { return inputIndex_[v]; }
  // The vertex that stands for an input point (its twin's for a dropped repeat).
  int vertexOf(int input) const { return vertexOf_[input]; }
  int entry(int v) const { return entry_[v]; }

  int other(int e, int v) const {
    const Edge& edge = edges_[e];
    return edge.origin == v ? edge.destination : edge.origin;
  }
  int next(int e, int v) const {
    const Edge& edge = edges_[e];
    return edge.origin == v ? edge.onext : edge.dnext;
  }
  int prev(int e, int v) const {
    const Edge& edge = edges_[e];
    return edge.origin == v ? edge.oprev : edge.dprev;
  }

 private:
  enum class Side { Left, Right };

  void setNext(int e, int v, int to) {
    (edges_[e].origin == v ? edges_[e].onext : edges_[e].dnext) = to;
  }
  void setPrev(int e, int v, int to) {
    (edges_[e].origin == v ? edges_[e].oprev : edges_[e].dprev) = to;
  }
  double cross(int a, int b, int c) const;
  int makeEdge(int u, int v);
  void splice(int a, int b, int v);
  int join(int a, int u, int b, int v, Side side);
  void deleteEdge(int e);
  void divide(int l, int r, int& lccw, int& rcw);
  int merge(int lr, int leftEnd, int rl, int rightStart);
  bool loadSorted(const AcGePoint3dArray& points);

  std::vector<Vertex> vertices_;
  std::vector<double> heights_;
  std::vector<int> inputIndex_, vertexOf_, entry_;
  std::vector<Edge> edges_;
  std::vector<int> freed_;  // deleted edges, reused first
  int taken_ = 0;           // edges taken from the pool so far
  bool exhausted_ = false;  // an edge was needed with none left
  std::size_t bytes_ = 0;   // taken by the pools of this run
};

}  // namespace plandb::delaunay
