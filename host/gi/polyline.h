// What the pline primitive reads of a lightweight polyline.
#pragma once

#include <vector>

// The vertices of a lightweight polyline in its own plane (x, y at the elevation, along the
// normal) with bulges and widths.
struct AcGiPolylineData {
  struct Vertex {
    double x = 0, y = 0;
    double bulge = 0;  // tan of a quarter of the arc's sweep; > 0 turns left
    double startWidth = 0, endWidth = 0;
  };
  std::vector<Vertex> vertices;
  bool closed = false;
  double elevation = 0;
  double thickness = 0;
  double normal[3] = {0, 0, 1};
  bool linetypeBySegment = false;  // the linetype starts afresh at each vertex
};

// A lightweight polyline as the drawing contexts see it; the database's polyline implements it.
class AcGiPolyline {
 public:
  virtual ~AcGiPolyline() = default;
  // Fills data with the polyline's vertices, closure, elevation, thickness and normal.
  virtual void getPlineData(AcGiPolylineData& data) const = 0;
};
