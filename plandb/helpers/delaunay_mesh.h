// The triangulation of one run: vertices renumbered in sort order, edges in a pool allocated
// once and recycled, rings walked counterclockwise and clockwise around each end of an edge.
// The halves of the top divisions are triangulated side by side on their own threads, each with
// its own share of the pool: a vertex's ring sees the same operations in the same order as in one
// thread, so the result does not depend on the number of threads.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "host/ge/gearrays.h"

namespace plandb::delaunay {

struct Vertex {
  double x, y;
};

// An undirected edge: its ends (origin first) and, around each end, the next edge
// counterclockwise and the next clockwise. Side 0 is the origin's, side 1 the destination's.
struct Edge {
  int end[2];
  int link[2][2];  // [side][0] counterclockwise, [side][1] clockwise
};

constexpr int kNone = -1;

// The edge records one part of a run takes from: fresh ones from [next, end) of the pool, freed
// ones from a stack of its own, reused first.
struct EdgeSupply {
  int next = 0, end = 0;
  int* freed = nullptr;
  int freedCount = 0;
};

// How many levels at the top of a division of `count` records run their halves side by side.
int SplitLevels(int count);

// Memory for a pool (freed with std::free); null when it cannot be had.
void* allocateRecords(std::size_t bytes);

// An array of plain records for one run, left unfilled: only what the run writes is touched.
// Large ones ask for huge pages, which spare the run most of its page faults.
template <class T>
class Pool {
 public:
  // False when the memory cannot be had.
  bool allocate(std::size_t count) {
    data_.reset(static_cast<T*>(allocateRecords(count * sizeof(T))));
    return data_ != nullptr;
  }
  T* data() { return data_.get(); }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  struct Free {
    void operator()(T* records) const { std::free(records); }
  };
  std::unique_ptr<T[], Free> data_;
};

class Mesh {
 public:
  // Loads, sorts and triangulates the points (at least 3), which must outlive the mesh. False when
  // the pools cannot be had, with "\n内存不够!" printed and nothing kept.
  bool build(const AcGePoint3dArray& points);

  // Vertices in sort order; exact repeats are kept once, under the lowest input index.
  int vertexCount() const { return vertexCount_; }
  const Vertex& vertex(int v) const { return vertices_[v]; }
  double height(int v) const { return (*points_)[inputIndex_[v]].z; }
  int inputIndex(int v) const { return inputIndex_[v]; }
  // The vertex that stands for an input point (its twin's for a dropped repeat).
  int vertexOf(int input) const { return vertexOf_[input]; }
  int entry(int v) const { return entry_[v]; }
  // True when `bytes` more fit beside the run's pools under the memory limit.
  bool canTake(std::size_t bytes) const;

  // Without branches: the ring walks cannot predict which end they stand at.
  int other(int e, int v) const { return edges_[e].end[0] ^ edges_[e].end[1] ^ v; }
  int next(int e, int v) const { return edges_[e].link[side(e, v)][0]; }
  int prev(int e, int v) const { return edges_[e].link[side(e, v)][1]; }

 private:
  enum class Side { Left, Right };

  int side(int e, int v) const { return edges_[e].end[0] != v; }
  void setNext(int e, int v, int to) { edges_[e].link[side(e, v)][0] = to; }
  void setPrev(int e, int v, int to) { edges_[e].link[side(e, v)][1] = to; }
  double cross(int a, int b, int c) const;
  int makeEdge(EdgeSupply& supply, int u, int v);
  void splice(int a, int b, int v);
  int join(EdgeSupply& supply, int a, int u, int b, int v, Side side);
  void deleteEdge(EdgeSupply& supply, int e);
  void divide(int l, int r, int& lccw, int& rcw, EdgeSupply& supply, int splits);
  void divideSideBySide(int l, int m, int r, int& ll, int& lr, int& rl, int& rr, EdgeSupply& supply,
                        int splits);
  int merge(EdgeSupply& supply, int lr, int leftEnd, int rl, int rightStart);
  EdgeSupply supplyFor(int l, int r);
  bool loadSorted(const AcGePoint3dArray& points);
  template <class T>
  bool allocate(Pool<T>& pool, std::size_t count);

  int vertexCount_ = 0;
  Pool<Vertex> vertices_;
  const AcGePoint3dArray* points_ = nullptr;
  Pool<int> inputIndex_, vertexOf_, entry_;
  Pool<Edge> edges_;       // 3 per vertex: vertices l..r take records 3l..3r+2
  Pool<int> freed_;        // the stacks of deleted edges, each beside its records
  std::size_t bytes_ = 0;  // taken by the pools of this run
};

}  // namespace plandb::delaunay
