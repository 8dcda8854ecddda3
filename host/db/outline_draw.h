// Drawing of planar outlines: as curves (regions, hatch boundaries) and as filled faces with
// holes (solid and gradient hatches).
#pragma once

#include <vector>

#include "host/db/curve_outline.h"
#include "host/ge/region.h"

class AcGiGeometry;

// Lines as polylines and arcs as arcs, in world coordinates.
void drawOutline(const AcGiGeometry& geometry, const Outline& outline, const CurvePlane& plane);

// One shell of faces, each followed by its holes (arcs sampled finely enough for the eye);
// drawn filled when the traits' fill type says so.
void drawFaces(const AcGiGeometry& geometry, const std::vector<RegionFace>& faces,
               const CurvePlane& plane);
