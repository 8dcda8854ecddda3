// The runs of the engine: triangles as indices or points, and heights of query points.
#include "plandb/helpers/delaunay.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "host/base/side_by_side.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/delaunay_locate.h"
#include "plandb/helpers/delaunay_mesh.h"
#include "plandb/helpers/points.h"

using plandb::delaunay::kNone;
using plandb::delaunay::Mesh;
using plandb::delaunay::Vertex;

namespace {

constexpr double kNear = 0.0001;
constexpr int kQuietQueries = 5000;  // more than this show the meter

double planDistance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// A triangulation has fewer than two triangles per vertex.
std::size_t mostTriangles(const Mesh& mesh) {
  return 2 * static_cast<std::size_t>(mesh.vertexCount());
}

// Runs work(part, first, last) over [0, count) cut into 2^levels parts, side by side.
template <class Work>
void inParts(int count, int levels, Work work, int part = 0, int first = 0) {
  if (levels == 0) {
    work(part, first, first + count);
    return;
  }
  const int half = count / 2;
  pxaRunSideBySide([&] { inParts(half, levels - 1, work, 2 * part, first); },
                   [&] { inParts(count - half, levels - 1, work, 2 * part + 1, first + half); });
}

// The bounded triangles of a mesh, each once, from its lowest input index, as i < j < k: the
// triangles of each vertex in its ring's order, the vertices in input order. The rings are walked
// in sort order, where neighbours lie close in memory, in parts side by side; each part keeps what
// it found in a buffer of its own.
class Triangles {
 public:
  Triangles(const Mesh& mesh, int inputCount)
      : mesh_(mesh),
        levels_(plandb::delaunay::SplitLevels(mesh.vertexCount())),
        found_(std::size_t{1} << levels_),
        blockOf_(inputCount) {
    inParts(mesh.vertexCount(), levels_, [&](int part, int first, int last) {
      std::vector<int>& found = found_[part];
      found.reserve(3 * 2 * std::size_t(last - first));
      for (int u = first; u < last; ++u) walkRing(u, part, found);
    });
    for (const std::vector<int>& found : found_) count_ += static_cast<int>(found.size() / 3);
  }

  int count() const { return count_; }

  // Calls write(t, i, j, k) for every triangle, t its place in input order, in parts side by
  // side.
  template <class Write>
  void write(Write write) const {
    const int inputs = static_cast<int>(blockOf_.size());
    std::vector<int> partStart(std::size_t{1} << levels_, 0);
    inParts(inputs, levels_, [&](int part, int first, int last) {
      for (int i = first; i < last; ++i) partStart[part] += blockOf_[i].count;
    });
    for (int part = 0, start = 0; part < static_cast<int>(partStart.size()); ++part)
      start += std::exchange(partStart[part], start);
    inParts(inputs, levels_, [&](int part, int first, int last) {
      int t = partStart[part];
      for (int i = first; i < last; ++i) {
        const Block& block = blockOf_[i];
        const int* triple = block.count ? found_[block.part].data() + block.start : nullptr;
        for (int c = 0; c < block.count; ++c, ++t, triple += 3)
          write(t, triple[0], triple[1], triple[2]);
      }
    });
  }

  // What the buffers take for the mesh's triangles beside the output.
  static std::size_t bytesFor(const Mesh& mesh, int inputCount) {
    return 3 * mostTriangles(mesh) * sizeof(int) + inputCount * sizeof(Block);
  }

 private:
  // Where an input point's triangles stand: the part that found them and the place in its
  // buffer; none for a dropped repeat.
  struct Block {
    int part = 0, start = 0, count = 0;
  };

  void walkRing(int u, int part, std::vector<int>& found) {
    const int first = mesh_.entry(u);
    if (first == kNone) return;
    const int input = mesh_.inputIndex(u);
    const int start = static_cast<int>(found.size());
    int e = first;
    do {
      const int v = mesh_.other(e, u);
      const int nx = mesh_.next(e, u);
      if (input < mesh_.inputIndex(v)) {
        const int w = mesh_.other(nx, u);
        if (input < mesh_.inputIndex(w) && mesh_.next(nx, w) == mesh_.prev(e, v)) {
          const Vertex &a = mesh_.vertex(u), &b = mesh_.vertex(v), &c = mesh_.vertex(w);
          if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0) {
            const int iv = mesh_.inputIndex(v), iw = mesh_.inputIndex(w);
            found.push_back(input);
            found.push_back(std::min(iv, iw));
            found.push_back(std::max(iv, iw));
          }
        }
      }
      e = nx;
    } while (e != first);
    blockOf_[input] = {part, start, (static_cast<int>(found.size()) - start) / 3};
  }

  const Mesh& mesh_;
  int levels_;
  std::vector<std::vector<int>> found_;
  std::vector<Block> blockOf_;  // by input index
  int count_ = 0;
};

// Triangulates the points and appends what write(slot, i, j, k) makes of each triangle at the
// `perTriangle` elements of out from slot. The buffers and the output count against the run's
// memory like its pools: when they cannot be had, out is left as it was, with the message, and 0.
template <class Out, class Write>
int appendTriangles(const AcGePoint3dArray& points, Out& out, int perTriangle, Write write) {
  if (points.length() < 3) return 0;
  Mesh mesh;
  if (!mesh.build(points)) return 0;
  const int kept = out.length();
  const std::size_t bytes = Triangles::bytesFor(mesh, points.length()) +
                            mostTriangles(mesh) * perTriangle * sizeof(out[0]);
  int found = 0;
  try {
    if (!mesh.canTake(bytes)) throw std::bad_alloc();
    const Triangles triangles(mesh, points.length());
    found = triangles.count();
    out.setLogicalLength(kept + found * perTriangle);
    auto* slots = out.asArrayPtr() + kept;
    triangles.write([&](int t, int i, int j, int k) { write(slots + t * perTriangle, i, j, k); });
  } catch (const std::bad_alloc&) {
    out.setLogicalLength(kept);
    acutPrintf(L"\n内存不够!");
    return 0;
  }
  return found > 0 ? 1 : 0;
}

int runHeights(const AcGePoint3dArray& points, AcGePoint3dArray& queries, bool withMeter) {
  if (points.length() < 3) return 0;
  Mesh mesh;
  if (!mesh.build(points)) return 0;
  plandb::delaunay::PointLocator locator(mesh);
  const int count = queries.length();
  const bool meter = withMeter && count > kQuietQueries;
  const int step = std::max(count / 200, 2);
  if (meter) acedSetStatusBarProgressMeter(L"正在处理", 0, count);
  int result = 0;
  for (int i = 0; i < count; ++i) {
    if (meter && i % step == 0) {
      if (acedUsrBrk()) break;
      acedSetStatusBarProgressMeterPos(i);
    }
    AcGePoint3d& query = queries[i];
    double z = 0;
    if (locator.heightAt(AcGePoint3d(query.x, query.y, 0), z)) {
      query.z = z;
      result = 1;
    } else {
      query.z = -1.0;
    }
  }
  if (meter) acedRestoreStatusBar();
  return result;
}

}  // namespace

int M_DelaunayTriangles(const AcGePoint3dArray& points, AcGeIntArray& faces) {
  return appendTriangles(points, faces, 4, [](int* slot, int i, int j, int k) {
    slot[0] = 3;
    slot[1] = i;
    slot[2] = j;
    slot[3] = k;
  });
}

int M_DelaunayTrianglePts(const AcGePoint3dArray& points, AcGePoint3dArray& triangles) {
  return appendTriangles(points, triangles, 3, [&](AcGePoint3d* slot, int i, int j, int k) {
    slot[0] = points[i];
    slot[1] = points[j];
    slot[2] = points[k];
  });
}

int M_DelaunayHeights(const AcGePoint3dArray& points, AcGePoint3dArray& queries) {
  return runHeights(points, queries, true);
}

int M_DelaunayHeightsNoBar(const AcGePoint3dArray& points, AcGePoint3dArray& queries) {
  return runHeights(points, queries, false);
}

int M_HeightInTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                       const AcGePoint3d& q, double& z) {
  auto plan = [](const AcGePoint3d& p1, const AcGePoint3d& p2) {
    return planDistance(p1.x, p1.y, p2.x, p2.y);
  };
  const double toA = plan(a, q);
  double reach = std::max(plan(a, b), plan(a, c));
  if (toA > reach) return 0;
  if (toA < kNear) {
    z = a.z;
    return 1;
  }
  reach = std::max(reach, plan(b, c));
  if (plan(b, q) < kNear) {
    z = b.z;
    return 1;
  }
  if (plan(c, q) < kNear) {
    z = c.z;
    return 1;
  }
  AcGePoint3d beyondA, beyondB, onBC, onAC;
  M_Polar(a, M_Angle(a, q), 1.5 * reach, beyondA);
  M_Polar(b, M_Angle(b, q), 1.5 * reach, beyondB);
  if (!M_Inters(b, c, a, beyondA, 1, onBC) || !M_Inters(a, c, b, beyondB, 1, onAC)) return 0;
  const double bc = plan(b, c), aToI = plan(a, onBC);
  if (bc == 0 || aToI == 0) return 0;
  const double zI = b.z + (c.z - b.z) * plan(b, onBC) / bc;
  z = a.z + (zI - a.z) * toA / aToI;
  return 1;
}
