// What HATCH and BOUNDARY share: closed areas traced among the current space's curves, and
// outlines turned into loops and entities.
#pragma once

#include <memory>

#include "host/db/entity.h"
#include "host/ge/boundary.h"

class AcDbHatch;

// The curves of the current space (seen from above), indexed on the first trace and kept for the
// picks of one command.
class PxaSpaceTracer {
 public:
  // The smallest closed area around a point; false when the point lies in none.
  bool trace(const AcGePoint3d& point, bool detectIslands, BoundaryLoops& found);

 private:
  std::unique_ptr<BoundaryTracer> tracer_;
};

// Appends the traced area to a hatch: the outer loop external, the islands as plain loops.
void pxaAppendTracedLoops(AcDbHatch* hatch, const BoundaryLoops& found);
