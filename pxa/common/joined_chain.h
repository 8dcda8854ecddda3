// A chain of curves joined into one polyline ends where it began when the chain went round:
// its last vertex then repeats the first and is dropped, so the line closes on the first vertex.
#pragma once

#include "host/db/polyline.h"

namespace pxa {

inline void dropRepeatedLastVertex(AcDbPolyline& line) {
  constexpr double kClosedGap = 0.0001;
  AcGePoint3d start, end;
  line.getStartPoint(start);
  line.getEndPoint(end);
  if (line.numVerts() > 1 && start.distanceTo(end) < kClosedGap)
    line.removeVertexAt(line.numVerts() - 1);
}

}  // namespace pxa
