// Junction widening: a corner moved into the block with the ends of its edges, the moved part
// joined back to the unchanged edge by a straight taper.
#pragma once

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

namespace object {

// The lengths of a widening: the widened section along the edge and the taper after it.
struct WidenLengths {
  double section, taper;
};

// The index of a vertex at the point (within 0.001 of a vertex, or inserted into the first
// segment that holds it, an arc keeping its circle and sense): true, or false when no segment
// holds the point. `inserted` tells whether a vertex was added.
bool M_InsertVertexAtPoint(AcDbPolyline* line, const AcGePoint3d& point, unsigned& index,
                           bool& inserted);
// Widens one corner by w and its two edges found at its ends: 1 when the corner qualified.
int M_WidenCornerAuto(AcDbObjectId corner, const WidenLengths& lengths, double w);
// One selection of corners, each widened: 0 when the selection failed.
int M_WidenCornersAuto(const WidenLengths& lengths, double w);
// Moves the edge part at the corner end A by v (P - C of the corner) and makes the taper.
void M_WidenEdgeAuto(AcDbObjectId edge, const AcGePoint3d& A, const AcGeVector3d& v, double slide,
                     const WidenLengths& lengths);
// Moves the corner by the vector.
void M_MoveCorner(AcDbEntity* corner, const AcGeVector3d& v);

// The manual mode: an arc, its two lines and their widths picked; always 0.
int M_WidenCornerManual(const WidenLengths& lengths);
// The arc's ends counter-clockwise and the shift of the corner for the widths at the lines:
// true, or false (with a message when the lines do not touch the arc's ends).
bool M_GetCornerShift(const AcDbCurve* arc, const AcDbCurve* first, const AcDbCurve* second,
                      double firstWidth, double secondWidth, AcGePoint3d& p1, AcGePoint3d& p2,
                      AcGeVector3d& shift);
// Replaces the line by its moved, kept and taper pieces: true when something was appended (the
// caller then erases the line).
bool M_RebuildEdgeManual(const AcDbCurve* line, const AcGePoint3d& p1, const AcGePoint3d& p2,
                         const AcGeVector3d& shift, const WidenLengths& lengths);

// The centre, start and end point of the polyline's first segment when it is an arc.
bool M_GetFirstArcSeg(const AcDbPolyline* line, AcGePoint3d& centre, AcGePoint3d& start,
                      AcGePoint3d& end);
// The square-by-kerb form of the selected red-line corners.
void M_SquareCornersByKerb(const AcDbObjectIdArray& redLines);
// One red-line corner turned: to square by radius (toSquare) or back to its arc.
void convertCorner(AcDbPolyline* corner, bool toSquare);

}  // namespace object
