// An open path of lines and arcs carried on beyond its two ends, as intersections with extension
// see it.
#pragma once

#include <memory>
#include <vector>

#include "host/ge/curve3d.h"

// The first piece goes on beyond the path's start and the last beyond its end: a segment becomes
// a ray from its other end (the whole line when it is the only piece), an arc its full circle.
// Other pieces, and pieces of other kinds, stay as they are.
void acgeExtendPathEnds(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces);
