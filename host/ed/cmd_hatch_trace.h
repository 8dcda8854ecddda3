// What HATCH and BOUNDARY share: closed areas traced among the current space's curves, and
// outlines turned into loops and entities.
#pragma once

#include "host/db/entity.h"
#include "host/ge/boundary.h"

class AcDbHatch;

// The smallest closed area around a point among the curves of the current space (seen from
// above); false when the point lies in none.
bool pxaTraceBoundary(const AcGePoint3d& point, bool detectIslands, BoundaryLoops& found);

// Appends the traced area to a hatch: the outer loop external, the islands as plain loops.
void pxaAppendTracedLoops(AcDbHatch* hatch, const BoundaryLoops& found);
