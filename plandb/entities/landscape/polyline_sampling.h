// Sampling a lightweight polyline into points for picture clips and 3D views: line segments
// give their end points, arcs are cut into pieces of about the step.
#pragma once

#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

namespace plandb::landscape {

// Whether the samples replace the output's content or are appended to it.
enum class Samples { kReplace, kAppend };

// Vertex 0 (at the polyline's elevation), then each segment's points (the closing one too when
// the polyline is closed): a line its end point, an arc the points at len·j/m along it, the piece
// being the step (at least 0.2), or len/10 for an arc shorter than ten steps, and m at most 50.
// 1 when a segment gave a point; otherwise 0 and the output untouched.
int samplePolyline(const AcDbPolyline* polyline, double step, AcGePoint3dArray& points,
                   Samples how);

}  // namespace plandb::landscape
