// The faces of a prism raised over a closed ring of plan points and tilted about a pivot, as a
// shell: points, and a face list of counts followed by point indices.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"

namespace plandb::prism {

// Turns about Y through the pivot first, then about X.
AcGeMatrix3d tiltMatrix(const AcGePoint3d& pivot, double angx, double angy);
// (mean x, mean y, z) of the ring.
AcGePoint3d pivotOf(const AcGePoint3dArray& ring, double z);
// A wall between each pair of consecutive ring points from `bottom` to `top`, transformed: two
// triangles, or one quadrilateral when `quads` is set.
void addWalls(const AcGePoint3dArray& ring, double bottom, double top, const AcGeMatrix3d& tilt,
              bool quads, AcGePoint3dArray& points, AcGeIntArray& faces);
// One face over the whole ring at height z, transformed.
void addCap(const AcGePoint3dArray& ring, double z, const AcGeMatrix3d& tilt,
            AcGePoint3dArray& points, AcGeIntArray& faces);

}  // namespace plandb::prism
