// Point location in a triangulation: a walk from triangle to triangle, started at a vertex near
// the query taken from a coarse grid of the vertices, or where the last walk ended when that
// lies nearer.
#pragma once

#include <vector>

#include "host/ge/point3d.h"
#include "plandb/helpers/delaunay_mesh.h"

namespace plandb::delaunay {

class PointLocator {
 public:
  explicit PointLocator(const Mesh& mesh);

  // The height of the mesh at q (plan): 1 and z, or 0 when q has none.
  int heightAt(const AcGePoint3d& q, double& z);

 private:
  // An edge of the mesh seen from one of its ends.
  struct DirectedEdge {
    int edge = kNone;
    int from = kNone;
  };

  int cellOf(double x, double y) const;
  void fillEmptyCells(std::vector<int> filledCells);
  DirectedEdge startFor(const AcGePoint3d& q) const;
  int thirdVertex(const DirectedEdge& d) const;
  int heightAtEnd(int a, int b, const AcGePoint3d& q, double& z) const;
  double heightOnEdge(int a, int b, const AcGePoint3d& q) const;
  double heightInTriangle(int a, int b, int c, const AcGePoint3d& q) const;
  int walk(DirectedEdge d, const AcGePoint3d& q, double& z);

  const Mesh& mesh_;
  double left_ = 0, bottom_ = 0, cellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<int> cellVertex_;  // a vertex in or near each cell
  DirectedEdge last_;            // where the last walk ended
};

}  // namespace plandb::delaunay
